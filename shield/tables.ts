import charMaps from './data/charMaps.json';
import approvedDomainList from './data/approvedDomains.json';
import messageData from './data/messages.json';
import normalizedEntries from './data/normalizedEntries.json';
import wordLists from './data/wordLists.json';
import { arabicList, type ArabicList } from './matchers';
import { SHIELD_CATEGORIES, type ShieldCategory } from './verdict';

/** The constant tables of the check, built once from the shared data files. */

export type WordListName = keyof typeof wordLists;

export const lists: { readonly [name in WordListName]: readonly string[] } = wordLists;

/**
 * Token entries whose own spelling the normalisation rewrites (digits inside a word are read as
 * leet, runs of three letters fold to one) are also compared in their normalised form, where that
 * form is no ordinary word: "ak47" as "akat", but "xxx" ("x"), "ar15" ("aris") and "4chan"
 * ("achan") stay as written.
 */
export const normalizedTokenEntries: { readonly [name: string]: { readonly [entry: string]: string } } = normalizedEntries;

const tokenSet = (name: WordListName): ReadonlySet<string> =>
  new Set([...lists[name], ...Object.values(normalizedTokenEntries[name] ?? {})]);

/** Token lists as sets: a token test is one look-up per token. */
export const tokenSets = {
  adultTerms: tokenSet('adultTerms'),
  gameTerms: tokenSet('gameTerms'),
  violenceTerms: tokenSet('violenceTerms'),
  harmTerms: tokenSet('harmTerms'),
  socialTerms: tokenSet('socialTerms'),
  bypassTerms: tokenSet('bypassTerms'),
} as const;

export const arabicLists = {
  adult: arabicList(lists.adultArabicTerms),
  games: arabicList(lists.gameArabicTerms),
  violence: arabicList(lists.violenceArabicTerms),
  harm: arabicList(lists.harmArabicTerms),
  social: arabicList(lists.socialArabicTerms),
} as const satisfies { readonly [name: string]: ArabicList };

export const homoglyphMap: ReadonlyMap<string, string> = new Map(Object.entries(charMaps.homoglyphMap));
export const leetMap: ReadonlyMap<string, string> = new Map(Object.entries(charMaps.leetMap));

export const approvedDomains: readonly string[] = approvedDomainList;

export type ReasonKey = keyof typeof messageData.reasons;
export const reasons: { readonly [key in ReasonKey]: string } = messageData.reasons;

export type MessageRow = { readonly [category in ShieldCategory]: string };

/** Rows by language code; a Map so that codes such as "constructor" find nothing instead of a prototype member. */
export const messageRows: ReadonlyMap<string, MessageRow> = new Map(Object.entries(messageData.friendlyMessages));

export function messageRowFor(lang: unknown): MessageRow {
  const row = typeof lang === 'string' && lang !== '' ? messageRows.get(lang) : undefined;
  return row ?? (messageRows.get('en') as MessageRow);
}

export { SHIELD_CATEGORIES };
