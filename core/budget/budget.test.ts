import { describe, expect, it } from 'vitest';
import { memoryStore } from '../storage/keyValueStore';
import { defaultParentSettings, type ParentSettings } from '../storage/records';
import { createRootStore } from '../state/rootStore';
import { activeLock, bedtimeHolds, timeLimitReached } from './locks';
import { countMinute, grantBonus } from './minuteCounter';

const settings = (extra: Partial<ParentSettings>): ParentSettings => ({ ...defaultParentSettings(), ...extra });
const at = (hours: number, minutes: number) => new Date(2026, 2, 7, hours, minutes);

describe('time-limit lock', () => {
  it.each([
    [30, 29, 0, false],
    [30, 30, 0, true],
    [30, 59, 30, false],
    [30, 60, 30, true],
    [0, 500, 0, false],
    [undefined, 500, 0, false],
  ])('limit %s, %d minutes, bonus %d → %s', (limit, minutes, bonus, locked) => {
    const s = limit === undefined ? settings({}) : settings({ dailyLimitMinutes: limit });
    expect(timeLimitReached(s, minutes, bonus)).toBe(locked);
  });
});

describe('bedtime lock', () => {
  const night = settings({ bedtimeEnabled: true, bedtimeStart: '20:30', bedtimeEnd: '07:00' });
  it.each([
    [23, 0, true],
    [6, 59, true],
    [0, 0, true],
    [20, 30, true],
    [7, 0, false],
    [20, 29, false],
    [12, 0, false],
  ])('20:30–07:00 at %d:%d → %s', (h, m, locked) => {
    expect(bedtimeHolds(night, at(h, m), 0)).toBe(locked);
  });

  it.each([
    ['a bonus today', night, 30],
    ['bedtime off', { ...night, bedtimeEnabled: false }, 0],
    ['equal start and end', { ...night, bedtimeStart: '21:00', bedtimeEnd: '21:00' }, 0],
    ['a garbled time', { ...night, bedtimeStart: 'late' }, 0],
    ['a missing end', settings({ bedtimeEnabled: true, bedtimeStart: '20:30' }), 0],
  ])('never holds with %s', (_, s, bonus) => {
    expect(bedtimeHolds(s, at(23, 0), bonus)).toBe(false);
  });

  it('holds inside a window that does not wrap midnight', () => {
    const nap = settings({ bedtimeEnabled: true, bedtimeStart: '13:00', bedtimeEnd: '15:00' });
    expect([bedtimeHolds(nap, at(13, 0), 0), bedtimeHolds(nap, at(15, 0), 0)]).toEqual([true, false]);
  });

  it('shows bedtime when both locks hold, and the limit still applies after a bonus lifts bedtime', () => {
    const both = settings({ dailyLimitMinutes: 30, bedtimeEnabled: true, bedtimeStart: '20:30', bedtimeEnd: '07:00' });
    expect(activeLock(both, at(22, 0), 45, 0)).toBe('bedtime');
    expect(activeLock(both, at(22, 0), 45, 30)).toBe(null);
    expect(activeLock(both, at(22, 0), 60, 30)).toBe('limit');
  });
});

describe('minute counter', () => {
  const setup = (stored: Record<string, string>, start: Date) => {
    let now = start;
    const kv = memoryStore(stored);
    const store = createRootStore(kv, () => now);
    store.load();
    return { kv, store, setNow: (d: Date) => (now = d) };
  };

  it('counts visible minutes only and stores them under today', () => {
    const { kv, store } = setup({ 'orvanekids_minutes_2026-03-07': '4' }, at(10, 0));
    countMinute(store, true);
    countMinute(store, false);
    countMinute(store, true);
    expect(store.getState().minutesToday).toBe(6);
    expect(kv.entries()['orvanekids_minutes_2026-03-07']).toBe('6');
  });

  it('starts the new day from its stored counts and drops yesterday’s bonus', () => {
    const { kv, store, setNow } = setup({ 'orvanekids_minutes_2026-03-07': '50' }, at(23, 59));
    grantBonus(store, 30);
    expect(store.getState().bonusToday).toBe(30);
    setNow(new Date(2026, 2, 8, 0, 1));
    countMinute(store, true);
    expect(store.getState()).toMatchObject({ minutesToday: 1, bonusToday: 0, countsDay: '2026-03-08' });
    expect(kv.entries()).toMatchObject({
      'orvanekids_minutes_2026-03-07': '50',
      'orvanekids_bonus_2026-03-07': '30',
      'orvanekids_minutes_2026-03-08': '1',
    });
  });

  it('grants bonus to the new day after midnight', () => {
    const { kv, store, setNow } = setup({ 'orvanekids_bonus_2026-03-08': '15' }, at(23, 0));
    setNow(new Date(2026, 2, 8, 6, 0));
    grantBonus(store, 30);
    expect(store.getState().bonusToday).toBe(45);
    expect(kv.entries()['orvanekids_bonus_2026-03-08']).toBe('45');
  });
});
