import { normalizeAgeBand } from '../../i18n/ageBands';
import type { ParentSettings } from '../storage/records';
import type { RootState } from './rootState';
import { switchBand, type SwitchResult } from './switches';

/** The dashboard's settings change: stored whole; a new band also runs the band switch. */
export function updateSettings(state: RootState, settings: ParentSettings): SwitchResult {
  const next: RootState = { ...state, settings };
  if (settings.ageGroup === state.settings.ageGroup) return { state: next, refresh: null };
  return switchBand(next, normalizeAgeBand(settings.ageGroup));
}

export function clearHistory(state: RootState): RootState {
  return state.history.length === 0 ? state : { ...state, history: [] };
}
