import charMaps from './data/charMaps.json';
import approvedDomainList from './data/approvedDomains.json';
import messageData from './data/messages.json';
import wordLists from './data/wordLists.json';
import { SHIELD_CATEGORIES, type ShieldCategory } from './verdict';

/** The constant tables of the check, built once from the shared data files. */

export type WordListName = keyof typeof wordLists;

export const lists: { readonly [name in WordListName]: readonly string[] } = wordLists;

/** Token lists as sets: a token test is one look-up per token. */
export const tokenSets = {
  adultTerms: new Set(lists.adultTerms),
  gameTerms: new Set(lists.gameTerms),
  violenceTerms: new Set(lists.violenceTerms),
  harmTerms: new Set(lists.harmTerms),
  socialTerms: new Set(lists.socialTerms),
  bypassTerms: new Set(lists.bypassTerms),
} as const satisfies { [name: string]: ReadonlySet<string> };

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
