import { WHITE_SPACE, trimWhiteSpace } from './textClasses';

// Word boundaries at ASCII letters, digits and underscore; no `u` flag, so the case-insensitive
// match never folds a non-ASCII letter (long s, Kelvin sign) onto an ASCII one.
const before = '(?<![A-Za-z0-9_])';
const after = '(?![A-Za-z0-9_])';
const space = `[${WHITE_SPACE}]+`;

/** Innocent phrases whose words the lists would otherwise refuse. */
const rewrites: ReadonlyArray<readonly [RegExp, string]> = [
  [new RegExp(`${before}naked${space}eye${after}`, 'gi'), 'unaided eye'],
  [new RegExp(`${before}(?:radiocarbon|radiometric|carbon|isotopic)${space}dating${after}`, 'gi'), 'fossil age measurement'],
  [new RegExp(`${before}dating${space}(back|from|to)${after}`, 'gi'), 'originating $1'],
  [new RegExp(`${before}olympic${space}games${after}`, 'gi'), 'olympic athletics'],
];

/** The rewritten input: every later rule that speaks of the input reads this. */
export function rewritePhrases(raw: string): string {
  let text = raw;
  for (const [pattern, replacement] of rewrites) text = text.replace(pattern, replacement);
  return trimWhiteSpace(text);
}
