import { describe, expect, it } from 'vitest';
import { dayKey } from './dayKey';
import { guardedStore, memoryStore } from './keyValueStore';
import { defaultProfile } from './records';
import { defaultStoredState, loadStoredState } from './startupLoad';
import { storageKeys as keys } from './storageKeys';

const now = new Date(2026, 2, 7, 10, 30);
const stamp = (title: string) => ({ id: `stamp_${title}`, title, earnedAt: '3/7/2026', score: '2/3' });
const profile = (id: string, name = id) => ({ ...defaultProfile, id, name });

function load(stored: Record<string, string>) {
  const store = memoryStore(stored);
  return { state: loadStoredState(store, now), stored: store.entries() };
}

describe('dayKey', () => {
  it.each([
    [new Date(2026, 2, 7), '2026-03-07'],
    [new Date(2026, 11, 31, 23, 59), '2026-12-31'],
    [new Date(987, 0, 1), '0987-01-01'],
  ])('%s → %s', (date, key) => {
    expect(dayKey(date)).toBe(key);
  });
});

describe('loadStoredState', () => {
  it('gives the defaults for an empty store and writes nothing', () => {
    const { state, stored } = load({});
    expect(state).toEqual(defaultStoredState());
    expect(state.settings).toEqual({ ageGroup: '7-9', customBlockedWords: [], customAllowedDomains: [] });
    expect(state.profiles).toEqual([defaultProfile]);
    expect(state.activeProfileId).toBe('sib_default');
    expect(stored).toEqual({});
  });

  it('folds an older band and fills the missing lists', () => {
    const { state } = load({ [keys.parentSettings]: '{"ageGroup":"11-14"}' });
    expect(state.settings).toEqual({ ageGroup: '13-16', customBlockedWords: [], customAllowedDomains: [] });
  });

  it('keeps settings fields it does not know', () => {
    const { state } = load({ [keys.parentSettings]: '{"ageGroup":"4-6","dailyLimitMinutes":30,"theme":"dark"}' });
    expect(state.settings).toMatchObject({ ageGroup: '4-6', dailyLimitMinutes: 30, theme: 'dark' });
  });

  it('reads the v2 settings only when v4 is absent, and leaves the v2 key alone', () => {
    const v2 = '{"ageGroup":"10-12","customBlockedWords":["boo"]}';
    const { state, stored } = load({ [keys.parentSettingsV2]: v2 });
    expect(state.settings).toEqual({ ageGroup: '10-12', customBlockedWords: ['boo'], customAllowedDomains: [] });
    expect(stored).toEqual({ [keys.parentSettingsV2]: v2 });

    const both = load({ [keys.parentSettingsV2]: v2, [keys.parentSettings]: '{"ageGroup":"4-6"}' });
    expect(both.state.settings.ageGroup).toBe('4-6');
  });

  it('moves the older passport list to the active profile and stores the map at once', () => {
    const stamps = [stamp('a'), stamp('b')];
    const { state, stored } = load({
      [keys.siblings]: JSON.stringify([profile('sib_1'), profile('sib_2')]),
      [keys.activeSibling]: 'sib_2',
      [keys.passportStampsV2]: JSON.stringify(stamps),
    });
    expect(state.stampsByProfile).toEqual({ sib_2: stamps });
    expect(JSON.parse(stored[keys.stampsBySibling] ?? 'null')).toEqual({ sib_2: stamps });
    expect(stored[keys.passportStampsV2]).toBe(JSON.stringify(stamps));
  });

  it('does not migrate when the per-profile map exists', () => {
    const map = { sib_default: [stamp('x')] };
    const { state, stored } = load({
      [keys.stampsBySibling]: JSON.stringify(map),
      [keys.passportStampsV2]: JSON.stringify([stamp('old')]),
    });
    expect(state.stampsByProfile).toEqual(map);
    expect(stored[keys.stampsBySibling]).toBe(JSON.stringify(map));
  });

  it.each([
    ['an unknown language', { [keys.lang]: 'xx' }, { lang: 'en' }],
    ['a known language', { [keys.lang]: 'ar' }, { lang: 'ar' }],
    ['a lower-case override', { [keys.countryOverride]: 'fr' }, { countryOverride: '' }],
    ['a three-letter override', { [keys.countryOverride]: 'FRA' }, { countryOverride: '' }],
    ['a valid override', { [keys.countryOverride]: 'MA' }, { countryOverride: 'MA' }],
    ['an empty profile list', { [keys.siblings]: '[]' }, { profiles: [defaultProfile], activeProfileId: 'sib_default' }],
    [
      'an active id that matches no profile',
      { [keys.siblings]: JSON.stringify([profile('sib_1'), profile('sib_2')]), [keys.activeSibling]: 'sib_9' },
      { activeProfileId: 'sib_1' },
    ],
    ['the sync code', { [keys.familySyncCode]: 'ABCD-1234' }, { syncCode: 'ABCD-1234' }],
    ["today's minutes and bonus", { 'orvanekids_minutes_2026-03-07': '42', 'orvanekids_bonus_2026-03-07': '15' }, { minutesToday: 42, bonusToday: 15 }],
    ["another day's minutes", { 'orvanekids_minutes_2026-03-06': '42' }, { minutesToday: 0 }],
    ['minutes that are not a number', { 'orvanekids_minutes_2026-03-07': 'lots' }, { minutesToday: 0 }],
  ])('%s', (_, stored, expected) => {
    expect(load(stored).state).toMatchObject(expected);
  });

  describe('corrupted and wrong-shaped values', () => {
    it('skips only the unreadable value; the rest of the load goes on', () => {
      const history = [{ query: 'moon', timestamp: '10:00' }];
      const { state } = load({
        [keys.parentSettings]: '{"ageGroup":',
        [keys.history]: JSON.stringify(history),
        [keys.siblings]: 'not json',
        [keys.vocabBySibling]: '{"sib_default":["a","b"]}',
        [keys.lang]: 'fr',
      });
      expect(state.settings).toEqual(defaultStoredState().settings);
      expect(state.profiles).toEqual([defaultProfile]);
      expect(state.history).toEqual(history);
      expect(state.vocabByProfile).toEqual({ sib_default: ['a', 'b'] });
      expect(state.lang).toBe('fr');
    });

    it.each([
      ['settings as a list', keys.parentSettings, '["4-6"]', 'settings'],
      ['settings as null', keys.parentSettings, 'null', 'settings'],
      ['history as a map', keys.history, '{"query":"moon"}', 'history'],
      ['blocked events as text', keys.blockedEvents, '"oops"', 'blockedEvents'],
      ['notebook as a number', keys.notebook, '7', 'notebook'],
      ['profiles as a map', keys.siblings, '{"id":"sib_1"}', 'profiles'],
      ['stamps as a list', keys.stampsBySibling, '[]', 'stampsByProfile'],
      ['lessons as a list', keys.coursesBySibling, '["l1"]', 'coursesByProfile'],
    ] as const)('ignores %s', (_, key, text, field) => {
      expect(load({ [key]: text }).state[field]).toEqual(defaultStoredState()[field]);
    });

    it('drops entries of the wrong shape inside lists and maps', () => {
      const good = { query: 'moon', timestamp: '10:00' };
      const { state } = load({
        [keys.history]: JSON.stringify([good, null, 'moon', { query: 5, timestamp: '1' }]),
        [keys.siblings]: JSON.stringify([{ id: 'broken' }, profile('sib_ok')]),
        [keys.stampsBySibling]: JSON.stringify({ sib_ok: [stamp('a'), { id: 1 }], other: 'none' }),
        [keys.coursesBySibling]: JSON.stringify({ sib_ok: ['l1', 2, null] }),
      });
      expect(state.history).toEqual([good]);
      expect(state.profiles.map((p) => p.id)).toEqual(['sib_ok']);
      expect(state.activeProfileId).toBe('sib_ok');
      expect(state.stampsByProfile).toEqual({ sib_ok: [stamp('a')] });
      expect(state.coursesByProfile).toEqual({ sib_ok: ['l1'] });
    });

    it('resets settings fields of the wrong type and keeps the rest', () => {
      const { state } = load({
        [keys.parentSettings]: JSON.stringify({
          ageGroup: '10-12',
          customBlockedWords: 'boo',
          customAllowedDomains: ['ok.org', 3],
          dailyLimitMinutes: 'sixty',
          bedtimeEnabled: true,
          parentPin: '1234',
        }),
      });
      expect(state.settings).toEqual({
        ageGroup: '10-12',
        customBlockedWords: [],
        customAllowedDomains: ['ok.org'],
        bedtimeEnabled: true,
        parentPin: '1234',
      });
    });

    it('starts from the defaults when the store itself throws', () => {
      const throwing = guardedStore(() => {
        throw new Error('SecurityError');
      });
      expect(loadStoredState(throwing, now)).toEqual(defaultStoredState());
      const refusing = guardedStore(() => ({
        getItem: () => {
          throw new Error('denied');
        },
        setItem: () => {
          throw new Error('full');
        },
        removeItem: () => {
          throw new Error('denied');
        },
      }));
      expect(loadStoredState(refusing, now)).toEqual(defaultStoredState());
      expect(() => refusing.write('k', 'v')).not.toThrow();
      expect(() => refusing.remove('k')).not.toThrow();
    });
  });
});
