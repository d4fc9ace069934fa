import type { RootState } from '../state/rootState';
import { newTab, type Tab } from './records';

export const maxTabs = 6;
export const maxLabelLength = 20;

/** Tab labels are cut to 20 UTF-16 code units. */
export const tabLabel = (text: string): string => text.slice(0, maxLabelLength);

export function openNewTab(state: RootState, nowMs: number): RootState {
  if (state.tabs.length >= maxTabs) return state;
  const number = state.tabs.length + 1;
  const tab = newTab(`tab_${nowMs}_${number}`, number);
  return { ...state, tabs: [...state.tabs, tab], activeTabId: tab.id, mode: 'explore' };
}

export function closeTab(state: RootState, tabId: string, nowMs: number): RootState {
  const index = state.tabs.findIndex((t) => t.id === tabId);
  if (index < 0) return state;
  if (state.tabs.length === 1) {
    const fresh = newTab(`tab_${nowMs}_1`, 1);
    return { ...state, tabs: [fresh], activeTabId: fresh.id };
  }
  const tabs = state.tabs.filter((t) => t.id !== tabId);
  const wasActive = (state.tabs.find((t) => t.id === state.activeTabId) ?? state.tabs[0])?.id === tabId;
  if (!wasActive) return { ...state, tabs };
  const before = tabs[Math.max(0, index - 1)] as Tab;
  return { ...state, tabs, activeTabId: before.id };
}

export function selectTab(state: RootState, tabId: string): RootState {
  return state.tabs.some((t) => t.id === tabId) ? { ...state, activeTabId: tabId } : state;
}

/** Applies a change to one tab, if it still exists. */
export function changeTab(state: RootState, tabId: string, change: (tab: Tab) => Tab): RootState {
  if (!state.tabs.some((t) => t.id === tabId)) return state;
  return { ...state, tabs: state.tabs.map((t) => (t.id === tabId ? change(t) : t)) };
}
