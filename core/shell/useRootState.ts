import { useEffect, useState } from 'preact/hooks';
import type { RootState } from '../state/rootState';
import type { RootStore } from '../state/rootStore';

export function useRootState(store: RootStore): RootState {
  const [state, setState] = useState(store.getState);
  useEffect(() => {
    setState(store.getState());
    return store.subscribe(() => setState(store.getState()));
  }, [store]);
  return state;
}
