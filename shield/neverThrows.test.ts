import { describe, expect, it } from 'vitest';
import { checkSafety, type ShieldOptions } from './checkSafety';
import { SHIELD_CATEGORIES, type ShieldVerdict } from './verdict';

// A small seeded generator, so that a failure can be replayed.
function generator(seed: number): () => number {
  let s = seed | 0;
  return () => {
    s = (s + 0x6d2b79f5) | 0;
    let t = Math.imul(s ^ (s >>> 15), 1 | s);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const pieces = [
  'porn', 'naked', ' eye', 'dating', ' to', 'olympic games', '%', '%2', '%70', '%E2%82', '%F0%9F%98%80', '%C0%80', '%ED%A0%80', 'http://',
  'https://', 'javascript:', '.io', '.gg/', '.com', 'nasa.gov', '://', '@', '$', '!', '0', '1', '3', '\u0627\u0644', '\u062c\u0646\u0633',
  '\u0640', '\u064b', '\u200c', '\u202e', '\ufeff', '\u0301', '\u0455', '\u03b1', '\u{1d40f}', '\uff30', '\u3000', '\u2028', '\n', '\r', '\t',
  '\u0000', '\u0085', '\ud800', '\udfff', '\udbff\udfff', '\u{10ffff}', '\uffff', '\u0130', '\u1e9e', '\u03a3', '[', ']', '(', '\\', '^', '|',
];

function randomString(random: () => number): string {
  const length = Math.floor(random() * 40);
  let out = '';
  for (let i = 0; i < length; i++) {
    const roll = random();
    if (roll < 0.35) out += pieces[Math.floor(random() * pieces.length)];
    else if (roll < 0.7) out += String.fromCharCode(Math.floor(random() * 0x10000));
    else if (roll < 0.85) out += String.fromCharCode(Math.floor(random() * 0x80));
    else out += String.fromCodePoint(Math.floor(random() * 0x110000));
  }
  return out;
}

function randomOptions(random: () => number): ShieldOptions | null | undefined {
  const roll = random();
  if (roll < 0.2) return undefined;
  if (roll < 0.3) return null;
  const words = () => Array.from({ length: Math.floor(random() * 4) }, () => randomString(random));
  const odd: unknown[] = [undefined, null, 7, 'text', {}, [1, null], words()];
  const options = {
    lang: random() < 0.5 ? ['en', 'fr', 'ar', 'tzm', 'es', 'de', '', '__proto__', 'hasOwnProperty'][Math.floor(random() * 9)] : odd[Math.floor(random() * odd.length)],
    customBlockedWords: random() < 0.6 ? words() : odd[Math.floor(random() * odd.length)],
    customAllowedDomains: random() < 0.6 ? words() : odd[Math.floor(random() * odd.length)],
  };
  return options as ShieldOptions;
}

/** What is wrong with a verdict's shape, or "" when nothing is. */
function shapeProblem(v: ShieldVerdict): string {
  if (typeof v.normalizedInput !== 'string') return 'normalizedInput is not a string';
  if (v.allowed === true) return Object.keys(v).join() === 'allowed,normalizedInput' ? '' : `allowed verdict with ${Object.keys(v).join()}`;
  if (v.allowed !== false) return 'allowed is not a boolean';
  if (!(SHIELD_CATEGORIES as readonly unknown[]).includes(v.category)) return `unknown category ${String(v.category)}`;
  if (typeof v.reason !== 'string' || v.reason.trim() === '') return 'refusal without a reason';
  if (typeof v.friendlyKidMessage !== 'string' || v.friendlyKidMessage.trim() === '') return 'refusal without a message';
  return '';
}

// Generous limits: these tests are about never throwing, not about speed (the benchmark measures
// that), and the machine may be busy.
const slow = 120_000;

describe('the check never throws', () => {
  it('answers thousands of random strings with random options, the same way each time', () => {
    const random = generator(7);
    const problems: string[] = [];
    for (let i = 0; i < 5000; i++) {
      const input = randomString(random);
      const options = randomOptions(random);
      try {
        const verdict = checkSafety(input, options);
        const problem = shapeProblem(verdict);
        if (problem !== '') problems.push(`${JSON.stringify(input)}: ${problem}`);
        if (JSON.stringify(checkSafety(input, options)) !== JSON.stringify(verdict)) problems.push(`${JSON.stringify(input)}: not repeatable`);
      } catch (error) {
        problems.push(`${JSON.stringify(input)} with ${JSON.stringify(options)}: threw ${String(error)}`);
      }
    }
    expect(problems).toEqual([]);
  }, slow);

  it.each([
    ['random text', (r: () => number) => Array.from({ length: 1 << 20 }, () => String.fromCharCode(Math.floor(r() * 0x10000))).join('')],
    ['an inner run of white space', () => `a${' '.repeat(1 << 20)}b`],
    ['a long host name', () => `${'a.'.repeat(1 << 19)}com`],
    ['labels that almost end an address', () => `${'aa.'.repeat(349_526)}!`],
    ['percent signs', () => '%'.repeat(1 << 20)],
    ['valid escapes', () => '%41'.repeat(349_526)],
    ['a phrase start and spaces', () => `naked${'\u3000'.repeat(1 << 20)}x`],
    ['lone surrogates', () => '\ud800'.repeat(1 << 20)],
    ['an address with a long path', () => `https://nasa.gov/${'x'.repeat(1 << 20)}`],
  ])('answers a 1 MB input made of %s', (_name, make) => {
    const input = make(generator(11));
    expect(input.length).toBeGreaterThanOrEqual(1 << 20);
    expect(shapeProblem(checkSafety(input, { customBlockedWords: ['zz', '\u0642\u0637\u0629'], customAllowedDomains: ['example.com'] }))).toBe('');
  }, slow);
});
