import { dayKey } from '../storage/dayKey';
import type { KeyValueStore } from '../storage/keyValueStore';
import { loadStoredState } from '../storage/startupLoad';
import { writeChanges } from '../storage/writeThrough';
import { initialRootState, type RootState } from './rootState';

export type Change = (state: RootState) => RootState;

/**
 * The one holder of root state. Every change is written through to the key-value store
 * synchronously, before listeners hear of it, so nothing is lost when the page closes right
 * after a click. Async operations read the current state here, never a stale render's copy.
 */
export interface RootStore {
  getState(): RootState;
  update(change: Change): void;
  /** The start-up load: replaces the start values without writing them back. */
  load(): void;
  subscribe(listener: () => void): () => void;
  readonly keyValueStore: KeyValueStore;
  readonly clock: () => Date;
}

export function createRootStore(keyValueStore: KeyValueStore, clock: () => Date): RootStore {
  let state = initialRootState();
  const listeners = new Set<() => void>();
  const publish = (next: RootState): void => {
    state = next;
    for (const listener of [...listeners]) listener();
  };
  return {
    keyValueStore,
    clock,
    getState: () => state,
    update(change) {
      const next = change(state);
      if (next === state) return;
      writeChanges(state, next, keyValueStore, clock());
      publish(next);
    },
    load() {
      const now = clock();
      publish({ ...state, ...loadStoredState(keyValueStore, now), countsDay: dayKey(now) });
    },
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}
