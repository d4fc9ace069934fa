import { describe, expect, it } from 'vitest';
import { initialRootState, type RootState } from '../state/rootState';
import { articleCards, photoCards } from './answers';
import { blockedAttempt, withBlockedAttempt, withHistoryEntry } from './logs';
import { closeTab, openNewTab, selectTab } from './tabs';
import { reduceWebAddress } from './webAddress';

describe('reduceWebAddress', () => {
  it.each([
    ['www.nasa.gov', 'nasa'],
    ['WWW.Kids.Britannica.com', 'Britannica'],
    ['kids.nationalgeographic.com/animals', 'nationalgeographic'],
    ['https://www.nasa.gov/moon/landing', 'nasa'],
    ['HTTP://science.org', 'science'],
    ['3.14', '3'],
    ['solar system', 'solar system'],
    ['mars. rover', 'mars. rover'],
    ['volcano', 'volcano'],
    ['.hidden', ''],
  ])('%s → %j', (text, query) => {
    expect(reduceWebAddress(text)).toBe(query);
  });
});

const now = new Date(2026, 2, 7, 9, 5);

describe('history and blocked log', () => {
  it('puts a repeated query first once and keeps 80 entries', () => {
    let history = withHistoryEntry([], 'Moon', now);
    history = withHistoryEntry(history, 'Mars', now);
    history = withHistoryEntry(history, 'Moon', now);
    expect(history.map((h) => h.query)).toEqual(['Moon', 'Mars']);
    for (let i = 0; i < 80; i++) history = withHistoryEntry(history, `q${i}`, now);
    expect(history).toHaveLength(80);
    expect(history[0]?.query).toBe('q79');
    expect(history.some((h) => h.query === 'Mars')).toBe(false);
  });

  it('cuts the stored input to 80 units and keeps the newest 100 attempts', () => {
    const verdict = { allowed: false, category: 'ADULT_NSFW', normalizedInput: '' };
    const entry = blockedAttempt('x'.repeat(200), verdict, 'fr', now);
    expect(entry).toMatchObject({ id: `blk_${now.getTime()}`, rawInput: 'x'.repeat(80), reason: 'Blocked by Orvane Kids Shield.', lang: 'fr' });
    let log = [entry];
    for (let i = 0; i < 100; i++) log = withBlockedAttempt(log, { ...entry, id: `n${i}` });
    expect(log).toHaveLength(100);
    expect(log[0]?.id).toBe('n99');
    expect(log.some((e) => e.id === entry.id)).toBe(false);
  });
});

describe('tabs', () => {
  const withTabs = (count: number, active = 0): RootState => {
    let state = initialRootState();
    for (let i = 1; i < count; i++) state = openNewTab(state, 1000 + i);
    return selectTab(state, state.tabs[active]!.id);
  };
  const labels = (s: RootState) => s.tabs.map((t) => t.label);

  it('opens up to six tabs, each active and numbered', () => {
    const six = withTabs(6, 5);
    expect(labels(six)).toEqual([1, 2, 3, 4, 5, 6].map((n) => `Academy Tab ${n}`));
    expect(six.tabs[5]!.id).toBe('tab_1005_6');
    expect(openNewTab(six, 2000)).toBe(six);
  });

  it.each([
    ['the active middle tab activates the one before', 3, 2, 2, 'Academy Tab 2'],
    ['the active first tab activates the new first', 3, 0, 0, 'Academy Tab 2'],
    ['an inactive tab keeps the active one', 3, 2, 0, 'Academy Tab 3'],
  ])('closing %s', (_, count, active, closed, expected) => {
    const state = withTabs(count, active);
    const next = closeTab(state, state.tabs[closed]!.id, 5000);
    expect(next.tabs).toHaveLength(count - 1);
    expect(next.tabs.find((t) => t.id === next.activeTabId)?.label).toBe(expected);
  });

  it('replaces the only tab by a fresh "Academy Tab 1"', () => {
    const state = initialRootState();
    const busy = { ...state, tabs: [{ ...state.tabs[0]!, activeQuery: 'moon', label: 'moon' }] };
    const next = closeTab(busy, busy.tabs[0]!.id, 5000);
    expect(next.tabs).toEqual([expect.objectContaining({ id: 'tab_5000_1', label: 'Academy Tab 1', activeQuery: '' })]);
    expect(next.activeTabId).toBe('tab_5000_1');
  });
});

describe('service answers', () => {
  it('puts the service origin in front of media paths and drops malformed cards', () => {
    const resolve = (path: string) => `http://127.0.0.1:8787${path}`;
    expect(
      articleCards([{ title: 'Moon', thumbnail: '/api/kid-media/p/moon.svg', wikiSlug: 'Moon' }, { summary: 'no title' }, null], resolve),
    ).toEqual([
      { id: 'card_0', title: 'Moon', summary: '', thumbnail: 'http://127.0.0.1:8787/api/kid-media/p/moon.svg', badge: '', wikiSlug: 'Moon', wikiLang: '' },
    ]);
    expect(photoCards([{ imageUrl: '' }, { imageUrl: '/a.svg', title: 'A' }], resolve).map((p) => p.imageUrl)).toEqual([
      'http://127.0.0.1:8787/a.svg',
    ]);
  });
});
