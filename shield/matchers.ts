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

export function wordsOf(text: string): string[] {
  return text.split(whiteSpaceRuns);
}

/**
 * An Arabic list prepared for matching: entries with a space match as substrings of the text;
 * single words match a whole word, bare or after the article "ال" (both forms kept in one set,
 * so a test costs one look-up per word of the text).
 */
export interface ArabicList {
  words: ReadonlySet<string>;
  phrases: readonly string[];
}

export function arabicList(entries: readonly string[]): ArabicList {
  const single = entries.filter((e) => !e.includes(' '));
  return { words: new Set([...single, ...single.map((e) => ARTICLE + e)]), phrases: entries.filter((e) => e.includes(' ')) };
}

/** `words` are the words of `text`, split once when the text is tested against several lists. */
export function matchesArabicTerm(text: string, list: ArabicList, words: readonly string[] = wordsOf(text)): boolean {
  if (text === '') return false;
  return words.some((w) => list.words.has(w)) || list.phrases.some((p) => text.includes(p));
}
