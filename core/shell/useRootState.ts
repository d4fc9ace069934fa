import { useCallback, useRef, useState } from 'preact/hooks';
import type { KeyValueStore } from '../storage/keyValueStore';
import { loadStoredState } from '../storage/startupLoad';
import { writeChanges } from '../storage/writeThrough';
import { initialRootState, type RootState } from '../state/rootState';

export type Update = (change: (state: RootState) => RootState) => void;

/**
 * Root state with write-through: every change reaches the store synchronously, before the
 * next render, so nothing is lost when the page closes right after a click.
 */
export function useRootState(store: KeyValueStore, clock: () => Date): [RootState, Update, () => void] {
  const [state, setState] = useState(initialRootState);
  const current = useRef(state);

  const update = useCallback<Update>(
    (change) => {
      const previous = current.current;
      const next = change(previous);
      if (next === previous) return;
      writeChanges(previous, next, store, clock());
      current.current = next;
      setState(next);
    },
    [store, clock],
  );

  // The load replaces the start values without writing them back.
  const load = useCallback(() => {
    const next = { ...current.current, ...loadStoredState(store, clock()) };
    current.current = next;
    setState(next);
  }, [store, clock]);

  return [state, update, load];
}
