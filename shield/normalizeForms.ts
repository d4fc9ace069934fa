import { homoglyphMap, leetMap } from './tables';
import { INVISIBLE_CONTROLS, WHITE_SPACE, trimWhiteSpace } from './textClasses';

/** The three normalised forms of a text, plus the words of `cleanSpaced`. */
export interface NormalizedForms {
  /** Latin letters a–z and digits in words separated by single spaces. */
  cleanSpaced: string;
  /** `cleanSpaced` without any separator. */
  collapsedCompact: string;
  /** Arabic-normalised text of Arabic letters, Latin letters, digits and single spaces. */
  arabicSpaced: string;
  tokens: string[];
}

const arabicMarks = /[\u064B-\u065F\u0670\u0640]/g;
const hamzaAlefs = /[\u0623\u0625\u0622]/g;

/** Folds the spelling variants of Arabic so that lists need one form per word. */
export function normalizeArabic(text: string): string {
  return text
    .replace(arabicMarks, '')
    .replace(hamzaAlefs, '\u0627')
    .replace(/\u0629/g, '\u0647')
    .replace(/\u0649/g, '\u064A')
    .toLowerCase();
}

const invisibleControls = new RegExp(`[${INVISIBLE_CONTROLS}]`, 'g');

/**
 * Removes zero-width and bidi controls before the Arabic folding: left in, each became a space
 * and split the word it hid in, so "جن<U+200C>س" escaped the lists.
 */
export function foldArabic(text: string): string {
  return normalizeArabic(text.replace(invisibleControls, ''));
}

/** Decodes every %XX escape as strict UTF-8; a malformed escape or invalid UTF-8 leaves the whole text as it was. */
export function percentDecode(text: string): string {
  if (!text.includes('%')) return text;
  try {
    return decodeURIComponent(text);
  } catch {
    return text;
  }
}

const notArabicSpacedChars = new RegExp(`[^\\u0600-\\u06FFa-zA-Z0-9${WHITE_SPACE}]+`, 'g');
const whiteSpaceRuns = new RegExp(`[${WHITE_SPACE}]+`, 'g');
const marksAndControls = new RegExp(`[\\u0300-\\u036F${INVISIBLE_CONTROLS}]`, 'g');
const classOf = (chars: Iterable<string>): RegExp =>
  new RegExp(`[${[...chars].map((c) => c.replace(/[\\\]^-]/g, '\\$&')).join('')}]`, 'g');
const homoglyphs = classOf(homoglyphMap.keys());
const leetChars = classOf(leetMap.keys());
const repeatedLetters = /([a-z])\1{2,}/g;
const notLatinWordChars = /[^a-z0-9]+/g;

export function arabicSpacedForm(decoded: string): string {
  return trimWhiteSpace(foldArabic(decoded).replace(notArabicSpacedChars, ' ').replace(whiteSpaceRuns, ' '));
}

/** The Latin path up to the repeat rule: what `cleanSpaced` and `collapsedCompact` are cut from. */
export function latinForm(decoded: string): string {
  // Lower-casing again after NFKD: compatibility capitals (mathematical bold, circled, squared
  // letters) decompose to upper-case Latin, which the later steps would otherwise drop.
  const folded = decoded
    .toLowerCase()
    .normalize('NFKD')
    .toLowerCase()
    .replace(marksAndControls, '')
    .replace(homoglyphs, (c) => homoglyphMap.get(c) ?? c);
  const unLeeted = folded
    .split(whiteSpaceRuns)
    .map((piece) => (/[a-z]/.test(piece) ? piece.replace(leetChars, (c) => leetMap.get(c) ?? c) : piece))
    .join(' ');
  return unLeeted.replace(repeatedLetters, '$1');
}

export function normalizeForms(text: string): NormalizedForms {
  const decoded = percentDecode(text);
  const latin = latinForm(decoded);
  const cleanSpaced = trimWhiteSpace(latin.replace(notLatinWordChars, ' '));
  return {
    cleanSpaced,
    collapsedCompact: latin.replace(notLatinWordChars, ''),
    arabicSpaced: arabicSpacedForm(decoded),
    tokens: cleanSpaced === '' ? [] : cleanSpaced.split(' '),
  };
}
