import { describe, expect, it } from 'vitest';
import { stampIdFor, earnStamp } from '../passport/earnStamp';
import { memoryStore } from '../storage/keyValueStore';
import { defaultProfile } from '../storage/records';
import { storageKeys as keys } from '../storage/storageKeys';
import { writeChanges } from '../storage/writeThrough';
import { derive } from './derive';
import { completeLesson, markPracticed } from './progress';
import { initialRootState, type RootState } from './rootState';
import { updateSettings } from './settings';
import { switchBand, switchLanguage } from './switches';

const today = '3/7/2026';
const twoProfiles = (): RootState => ({
  ...initialRootState(),
  profiles: [
    { ...defaultProfile, id: 'sib_a', name: 'Amal' },
    { ...defaultProfile, id: 'sib_b', name: 'Badr' },
  ],
  activeProfileId: 'sib_a',
});

describe('stamps', () => {
  it.each([
    ['Volcano (Ages 7-9)', 'stamp_volcano_ages_7_9_'],
    ['volcano ages 7 9', 'stamp_volcano_ages_7_9'],
    ['Diploma: Space Basics', 'stamp_diploma_space_basics'],
    ['Polyglot Speaker (French • 5 Phrases)', 'stamp_polyglot_speaker_french_5_phrases_'],
    ['Étoile', 'stamp__toile'],
  ])('%s → %s', (title, id) => {
    expect(stampIdFor(title)).toBe(id);
  });

  it('adds newest first, keeps one stamp per id, and leaves the state alone for a held stamp', () => {
    const one = earnStamp(twoProfiles(), 'Moon', '2/3', today);
    const two = earnStamp(one, 'Mars', '3/3', today);
    expect(derive(two).stamps.map((s) => s.title)).toEqual(['Mars', 'Moon']);
    expect(earnStamp(two, 'MOON', '1/3', today)).toBe(two);
  });

  it('belongs to the profile active when earned', () => {
    const earned = earnStamp(twoProfiles(), 'Moon', '2/3', today);
    expect(derive({ ...earned, activeProfileId: 'sib_b' }).stamps).toEqual([]);
    expect(derive(earned).stamps).toHaveLength(1);
  });
});

describe('completeLesson', () => {
  it('records the lesson once and earns a step stamp', () => {
    const once = completeLesson(twoProfiles(), 'l1', 'Space Basics', false, today);
    const again = completeLesson(once, 'l1', 'Space Basics', false, today);
    expect(again).toBe(once);
    expect(derive(once).completedLessonIds).toEqual(['l1']);
    expect(derive(once).stamps).toEqual([
      { id: 'stamp_space_basics_step_l1', title: 'Space Basics • Step L1', earnedAt: today, score: 'Lesson Complete' },
    ]);
  });

  it('earns only the diploma for the lesson that completes the course', () => {
    const done = completeLesson(twoProfiles(), 'l3', 'Space Basics', true, today);
    expect(derive(done).stamps.map((s) => [s.title, s.score])).toEqual([['Diploma: Space Basics', 'Course Mastery 🎓']]);
  });
});

describe('markPracticed', () => {
  it('earns a stamp at every fifth distinct item, whatever the language', () => {
    let state = twoProfiles();
    for (const id of ['fr1', 'fr2', 'de1', 'de2', 'fr3', 'fr3', 'fr1']) state = markPracticed(state, id, 'French', today);
    expect(derive(state).practicedIds).toEqual(['fr1', 'fr2', 'de1', 'de2', 'fr3']);
    expect(derive(state).stamps.map((s) => s.title)).toEqual(['Polyglot Speaker (French • 5 Phrases)']);
    for (const id of ['a', 'b', 'c', 'd', 'e']) state = markPracticed(state, id, 'German', today);
    expect(derive(state).stamps.map((s) => s.title)[0]).toBe('Polyglot Speaker (German • 10 Phrases)');
  });

  it('ignores an item already practised', () => {
    const state = markPracticed(twoProfiles(), 'x', 'French', today);
    expect(markPracticed(state, 'x', 'French', today)).toBe(state);
  });
});

describe('switches', () => {
  it('a language switch updates the active profile only and closes the panel', () => {
    const { state, refresh } = switchLanguage({ ...twoProfiles(), languagePanelOpen: true }, 'ar', '7-9');
    expect(state.lang).toBe('ar');
    expect(state.languagePanelOpen).toBe(false);
    expect(state.profiles.map((p) => p.lang)).toEqual(['ar', 'en']);
    expect(refresh).toBeNull();
  });

  it('a band switch updates the settings and the active profile', () => {
    const { state, refresh } = switchBand(twoProfiles(), '13-16');
    expect(state.settings.ageGroup).toBe('13-16');
    expect(state.profiles.map((p) => p.ageBand)).toEqual(['13-16', '7-9']);
    expect(derive(state).bandLabel).toBe('Ages 13–16');
    expect(refresh).toBeNull();
  });

  const withArticle = (): RootState => {
    const base = { ...twoProfiles(), countryOverride: 'MA' };
    const [tab] = base.tabs;
    return { ...base, tabs: [{ ...tab!, activeQuery: 'moon', openArticle: { title: 'Solar System', paragraphs: [], wikiLang: 'fr' } }] };
  };

  it('reloads an open article: the language from the new edition, the band from its own', () => {
    expect(switchLanguage(withArticle(), 'de', '7-9').refresh).toEqual({
      kind: 'article', slug: 'Solar_System', wikiLang: 'de', band: '7-9', lang: 'de', country: 'MA',
    });
    expect(switchBand(withArticle(), '4-6').refresh).toEqual({
      kind: 'article', slug: 'Solar_System', wikiLang: 'fr', band: '4-6', lang: 'en', country: 'MA',
    });
  });

  it('runs the active query again when no article is open', () => {
    const base = twoProfiles();
    const state = { ...base, tabs: [{ ...base.tabs[0]!, activeQuery: 'moon' }] };
    expect(switchBand(state, '10-12').refresh).toEqual({ kind: 'search', query: 'moon', band: '10-12', lang: 'en', country: '' });
    expect(switchLanguage(state, 'tzm', '7-9').refresh).toMatchObject({ kind: 'search', query: 'moon', lang: 'tzm' });
  });
});

describe('writeChanges', () => {
  const now = new Date(2026, 2, 7);

  it('writes exactly the keys whose parts changed', () => {
    const store = memoryStore();
    const before = twoProfiles();
    const { state: after } = switchLanguage(before, 'fr', '7-9');
    writeChanges(before, after, store, now);
    expect(Object.keys(store.entries()).sort()).toEqual([keys.lang, keys.siblings].sort());
    expect(store.entries()[keys.lang]).toBe('fr');
  });

  it('removes the history and override keys when they are cleared, and writes minutes under today', () => {
    const store = memoryStore({ [keys.history]: '[{"query":"a","timestamp":"1"}]', [keys.countryOverride]: 'MA' });
    const before = { ...initialRootState(), history: [{ query: 'a', timestamp: '1' }], countryOverride: 'MA' };
    writeChanges(before, { ...before, history: [], countryOverride: '', minutesToday: 3 }, store, now);
    expect(store.entries()).toEqual({ 'orvanekids_minutes_2026-03-07': '3' });
  });
});

describe('dashboard settings', () => {
  it('stores the record and runs the band switch only when the band changed', () => {
    const base = twoProfiles();
    const same = updateSettings(base, { ...base.settings, customBlockedWords: ['boo'] });
    expect(same.state.settings.customBlockedWords).toEqual(['boo']);
    expect(same.state.profiles).toBe(base.profiles);

    const teen = updateSettings(base, { ...base.settings, ageGroup: '13-16', dailyLimitMinutes: 30 });
    expect(teen.state.settings).toMatchObject({ ageGroup: '13-16', dailyLimitMinutes: 30 });
    expect(derive(teen.state).profile.ageBand).toBe('13-16');
  });
});
