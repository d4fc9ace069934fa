import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { defaultParentSettings, type ParentSettings } from '../../core/storage/records';
import { withAgeBand, withBlockedWord, withDailyLimit, withPin } from './edits';
import { isPinHash, verifyPin } from './pin';
import { prepareUpgrade, resetSettingsWriter, writeSettings, bindSettings } from './settingsWriter';

/** Plays the shell: stores each written record and hands it back as the next render would. */
function shell(initial: ParentSettings) {
  const written: ParentSettings[] = [];
  const commit = (next: ParentSettings) => {
    written.push(next);
    bindSettings(next, commit);
  };
  bindSettings(initial, commit);
  return written;
}

beforeEach(resetSettingsWriter);
afterEach(() => vi.restoreAllMocks());

describe('settings writes', () => {
  it('writes a change at once when no PIN needs hashing', () => {
    const written = shell(defaultParentSettings());
    void writeSettings((s) => withDailyLimit(s, 45));
    expect(written).toEqual([{ ...defaultParentSettings(), dailyLimitMinutes: 45 }]);
  });

  it('replaces a four-digit PIN by its hash in the next write, whatever that write changes', async () => {
    const written = shell({ ...defaultParentSettings(), parentPin: '1234' });
    await writeSettings((s) => withAgeBand(s, '10-12'));
    expect(written).toHaveLength(1);
    const [record] = written;
    expect(record?.ageGroup).toBe('10-12');
    expect(isPinHash(record?.parentPin)).toBe(true);
    expect(await verifyPin('1234', record?.parentPin)).toBe(true);
  });

  it('keeps quick successive changes in order and loses none while hashing', async () => {
    const written = shell({ ...defaultParentSettings(), parentPin: '1234' });
    void writeSettings((s) => withAgeBand(s, '4-6'));
    void writeSettings((s) => withBlockedWord(s, 'casino'));
    await writeSettings((s) => withDailyLimit(s, 30));
    expect(written.map((s) => [s.ageGroup, s.customBlockedWords, s.dailyLimitMinutes])).toEqual([
      ['4-6', [], undefined],
      ['4-6', ['casino'], undefined],
      ['4-6', ['casino'], 30],
    ]);
    expect(written.every((s) => isPinHash(s.parentPin))).toBe(true);
  });

  it('writes at once when the upgrade was hashed ahead', async () => {
    const written = shell({ ...defaultParentSettings(), parentPin: '2468' });
    await prepareUpgrade('2468');
    void writeSettings((s) => withDailyLimit(s, 60));
    expect(written).toHaveLength(1);
    expect(isPinHash(written[0]?.parentPin)).toBe(true);
  });

  it('never writes a new PIN in the clear, and writes nothing when it cannot be hashed', async () => {
    const written = shell(defaultParentSettings());
    await writeSettings((s) => withPin(s, '9876'), { newPin: true });
    expect(isPinHash(written[0]?.parentPin)).toBe(true);
    expect(JSON.stringify(written)).not.toContain('9876');

    vi.spyOn(crypto.subtle, 'deriveBits').mockRejectedValue(new Error('no crypto'));
    await expect(writeSettings((s) => withPin(s, '5555'), { newPin: true })).rejects.toThrow('no crypto');
    expect(written).toHaveLength(1);
  });
});
