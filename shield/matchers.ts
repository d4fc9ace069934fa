import { WHITE_SPACE } from './textClasses';

/** The three list tests: whole tokens, compact substrings and Arabic words. */

export function findTokenInSet(tokens: readonly string[], set: ReadonlySet<string>): string | undefined {
  return tokens.find((token) => set.has(token));
}

export function findFragment(text: string, list: readonly string[]): string | undefined {
  return list.find((entry) => text.includes(entry));
}

const ARTICLE = '\u0627\u0644';
const whiteSpaceRuns = new RegExp(`[${WHITE_SPACE}]+`);

export function wordsOf(text: string): ReadonlySet<string> {
  return new Set(text.split(whiteSpaceRuns));
}

/**
 * Entries with a space match as substrings; single words match a whole word, bare or after the
 * article "ال". `words` may be passed in when one text is tested against several lists.
 */
export function matchesArabicTerm(text: string, list: readonly string[], words: ReadonlySet<string> = wordsOf(text)): boolean {
  if (text === '') return false;
  return list.some((entry) => (entry.includes(' ') ? text.includes(entry) : words.has(entry) || words.has(ARTICLE + entry)));
}
