import { describe, expect, it } from 'vitest';
import { defaultParentSettings, type ParentSettings } from '../../core/storage/records';
import {
  bedtimeTimes,
  blockedWordOf,
  isTimeOfDay,
  keepNameLength,
  keepPinDigits,
  withBedtimeToggled,
  withBlockedWord,
  withoutBlockedWord,
  withoutPin,
} from './edits';

const settings = (extra: Partial<ParentSettings> = {}): ParentSettings => ({ ...defaultParentSettings(), ...extra });

describe('typed fields', () => {
  it.each([
    ['', ''],
    ['abcd', ''],
    ['12a3', '123'],
    ['1 2-3.4', '1234'],
    ['123456', '1234'],
    ['١٢٣٤', ''],
  ])('a PIN field typed %j keeps %j', (typed, kept) => {
    expect(keepPinDigits(typed)).toBe(kept);
  });

  it('cuts a name at 24 units without splitting an emoji', () => {
    expect(keepNameLength('a'.repeat(30))).toBe('a'.repeat(24));
    expect(keepNameLength(`${'a'.repeat(23)}🦁`)).toBe('a'.repeat(23));
    expect(keepNameLength('Amira 🦋')).toBe('Amira 🦋');
  });

  it.each([
    ['20:30', true],
    ['07:00', true],
    ['', false],
    ['24:00', false],
    ['7:00', false],
  ])('time %j is complete: %s', (value, ok) => {
    expect(isTimeOfDay(value)).toBe(ok);
  });
});

describe('custom blocked words', () => {
  it.each([
    ['  Casino ', ['poker'], ['poker', 'casino']],
    ['CASINO', ['casino'], ['casino']],
    ['casino', ['Casino'], ['Casino']],
    ['   ', ['poker'], ['poker']],
  ])('adding %j to %j gives %j', (typed, before, after) => {
    expect(withBlockedWord(settings({ customBlockedWords: before }), blockedWordOf(typed)).customBlockedWords).toEqual(after);
  });

  it('removes a word and leaves the others in order', () => {
    expect(withoutBlockedWord(settings({ customBlockedWords: ['a', 'b', 'c'] }), 'b').customBlockedWords).toEqual(['a', 'c']);
  });
});

describe('bedtime and PIN', () => {
  it('fills the default hours the first time bedtime is enabled, and keeps chosen ones', () => {
    const first = withBedtimeToggled(settings());
    expect(first).toMatchObject({ bedtimeEnabled: true, bedtimeStart: '20:30', bedtimeEnd: '07:00' });
    const off = withBedtimeToggled({ ...first, bedtimeStart: '19:45' });
    expect(off).toMatchObject({ bedtimeEnabled: false, bedtimeStart: '19:45', bedtimeEnd: '07:00' });
    expect(bedtimeTimes(settings())).toEqual({ start: '20:30', end: '07:00' });
  });

  it('removes the PIN field entirely and keeps unknown fields', () => {
    const next = withoutPin(settings({ parentPin: '1234', fromNewerBuild: 1 }));
    expect('parentPin' in next).toBe(false);
    expect(next['fromNewerBuild']).toBe(1);
  });
});
