import { dayKey } from './dayKey';
import type { KeyValueStore } from './keyValueStore';
import type { StoredState } from './startupLoad';
import { bonusKey, minutesKey, storageKeys } from './storageKeys';

type Slice = keyof StoredState;

/** How each stored part of the state maps to its key; `undefined` means the key is removed. */
const slices: { [K in Slice]: (value: StoredState[K], today: string) => [key: string, text: string | undefined] } = {
  lang: (v) => [storageKeys.lang, v],
  countryOverride: (v) => [storageKeys.countryOverride, v === '' ? undefined : v],
  settings: (v) => [storageKeys.parentSettings, JSON.stringify(v)],
  blockedEvents: (v) => [storageKeys.blockedEvents, JSON.stringify(v)],
  // Clearing the history removes its key rather than storing an empty list.
  history: (v) => [storageKeys.history, v.length === 0 ? undefined : JSON.stringify(v)],
  notebook: (v) => [storageKeys.notebook, JSON.stringify(v)],
  profiles: (v) => [storageKeys.siblings, JSON.stringify(v)],
  activeProfileId: (v) => [storageKeys.activeSibling, v],
  stampsByProfile: (v) => [storageKeys.stampsBySibling, JSON.stringify(v)],
  coursesByProfile: (v) => [storageKeys.coursesBySibling, JSON.stringify(v)],
  vocabByProfile: (v) => [storageKeys.vocabBySibling, JSON.stringify(v)],
  syncCode: (v) => [storageKeys.familySyncCode, v],
  minutesToday: (v, today) => [minutesKey(today), String(v)],
  bonusToday: (v, today) => [bonusKey(today), String(v)],
};

/**
 * Writes every stored part that changed between two states. State is replaced, never mutated,
 * so a part that kept its identity has not changed.
 */
export function writeChanges(previous: StoredState, next: StoredState, store: KeyValueStore, now: Date): void {
  const today = dayKey(now);
  for (const slice of Object.keys(slices) as Slice[]) {
    if (previous[slice] === next[slice]) continue;
    const [key, text] = (slices[slice] as (value: unknown, today: string) => [string, string | undefined])(
      next[slice],
      today,
    );
    if (text === undefined) store.remove(key);
    else store.write(key, text);
  }
}
