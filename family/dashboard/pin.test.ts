import { describe, expect, it } from 'vitest';
import { hashPin, isLegacyPin, isPinHash, isPinSet, pinIterations, verifyPin } from './pin';

// Few rounds keep the suite quick; the stored form names its own count.
const quick = 1000;

describe('PIN hashing', () => {
  it('stores a self-describing salted hash, never the digits', async () => {
    const stored = await hashPin('4816');
    expect(stored).toMatch(new RegExp(`^pbkdf2-sha256\\$${pinIterations}\\$[A-Za-z0-9+/]{22}==\\$[A-Za-z0-9+/]{43}=$`));
    expect(stored).not.toContain('4816');
    expect(isPinHash(stored)).toBe(true);
    expect(isLegacyPin(stored)).toBe(false);
  });

  it('salts every hash afresh', async () => {
    const [a, b] = await Promise.all([hashPin('1234', quick), hashPin('1234', quick)]);
    expect(a).not.toBe(b);
    expect(await verifyPin('1234', a)).toBe(true);
    expect(await verifyPin('1234', b)).toBe(true);
  });

  it('verifies a hash only with its own PIN', async () => {
    const stored = await hashPin('0007', quick);
    const cases: [string, boolean][] = [
      ['0007', true],
      [' 0007 ', true],
      ['7', false],
      ['0008', false],
      ['00070', false],
      ['', false],
    ];
    for (const [entry, ok] of cases) expect([entry, await verifyPin(entry, stored)]).toEqual([entry, ok]);
  });

  it('agrees with an independently derived PBKDF2-SHA-256 value', async () => {
    const salt = new Uint8Array(16).fill(7);
    const key = await crypto.subtle.importKey('raw', new TextEncoder().encode('2580'), 'PBKDF2', false, ['deriveBits']);
    const bits = new Uint8Array(await crypto.subtle.deriveBits({ name: 'PBKDF2', hash: 'SHA-256', salt, iterations: 5 }, key, 256));
    const stored = `pbkdf2-sha256$5$${Buffer.from(salt).toString('base64')}$${Buffer.from(bits).toString('base64')}`;
    expect(await verifyPin('2580', stored)).toBe(true);
    expect(await verifyPin('2581', stored)).toBe(false);
  });

  it('compares an older four-digit PIN as text', async () => {
    expect(await verifyPin('1234', '1234')).toBe(true);
    expect(await verifyPin(' 1234', '1234')).toBe(true);
    expect(await verifyPin('1235', '1234')).toBe(false);
    expect(await verifyPin('1234', 1234)).toBe(true);
  });

  it('refuses every entry against a damaged or oversized hash', async () => {
    const good = await hashPin('1234', quick);
    const [scheme, , salt, hash] = good.split('$');
    const damaged = [
      `${scheme}$${quick}$${salt}`,
      `${scheme}$0$${salt}$${hash}`,
      `${scheme}$99999999$${salt}$${hash}`,
      `${scheme}$${quick}$!!$${hash}`,
      `${scheme}$${quick}$${salt}$${hash?.slice(0, 8)}`,
      `pbkdf2-sha1$${quick}$${salt}$${hash}`,
    ];
    for (const stored of damaged) {
      expect(isPinHash(stored)).toBe(false);
      expect([stored, await verifyPin('1234', stored)]).toEqual([stored, false]);
    }
  });

  it('tells set, legacy and hashed values apart', async () => {
    const hashed = await hashPin('1234', quick);
    const table: [unknown, boolean, boolean][] = [
      [undefined, false, false],
      ['', false, false],
      ['1234', true, true],
      [1234, true, true],
      ['12a4', true, false],
      [hashed, true, false],
    ];
    for (const [value, set, legacy] of table) expect([value, isPinSet(value), isLegacyPin(value)]).toEqual([value, set, legacy]);
  });
});
