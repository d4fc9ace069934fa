import { dayKey } from '../storage/dayKey';
import { bonusKey, minutesKey } from '../storage/storageKeys';
import type { RootState } from '../state/rootState';
import type { RootStore } from '../state/rootStore';

export const minuteMs = 60_000;

function storedCount(store: RootStore, key: string): number {
  const value = Number(store.keyValueStore.read(key) ?? '0');
  return Number.isFinite(value) ? value : 0;
}

/** Brings the held counts to today's day, taking the new day's stored values (0 when absent). */
export function withCountsForToday(state: RootState, store: RootStore, now: Date): RootState {
  const today = dayKey(now);
  if (state.countsDay === today) return state;
  return {
    ...state,
    countsDay: today,
    minutesToday: storedCount(store, minutesKey(today)),
    bonusToday: storedCount(store, bonusKey(today)),
  };
}

/** One tick of the minute timer: counts a minute only while the page is visible. */
export function countMinute(store: RootStore, pageVisible: boolean): void {
  if (!pageVisible) return;
  const now = store.clock();
  store.update((s) => {
    const today = withCountsForToday(s, store, now);
    return { ...today, minutesToday: today.minutesToday + 1 };
  });
}

export function grantBonus(store: RootStore, minutes: number): void {
  const now = store.clock();
  store.update((s) => {
    const today = withCountsForToday(s, store, now);
    return { ...today, bonusToday: today.bonusToday + minutes };
  });
}

/** Starts the minute timer; returns the function that stops it. */
export function startMinuteTimer(store: RootStore, pageVisible: () => boolean): () => void {
  const timer = setInterval(() => countMinute(store, pageVisible()), minuteMs);
  return () => clearInterval(timer);
}
