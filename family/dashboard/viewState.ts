import { useLayoutEffect, useState } from 'preact/hooks';
import type { AgeBand } from '../../i18n/ageBands';
import type { LanguageCode } from '../../i18n/languages';

export type DashboardTab = 'report' | 'family' | 'timer' | 'shields' | 'logs';

/** What the panel shows and what was typed; it outlives the panel being closed. */
export interface DashboardView {
  tab: DashboardTab;
  unlocked: boolean;
  pinEntry: string;
  error: string;
  recoveryShown: boolean;
  recoveryAnswer: string;
  newPin: string;
  customWord: string;
  newName: string;
  newAvatar: string;
  newBand: AgeBand;
  newLang: LanguageCode;
  syncEntry: string;
  /** A typed PIN is being checked against a stored hash. */
  verifying: boolean;
  /** A new PIN is being hashed before it is stored. */
  savingPin: boolean;
  pinSaveFailed: boolean;
}

const initialView = (): DashboardView => ({
  tab: 'report',
  unlocked: false,
  pinEntry: '',
  error: '',
  recoveryShown: false,
  recoveryAnswer: '',
  newPin: '',
  customWord: '',
  newName: '',
  newAvatar: '🚀',
  newBand: '7-9',
  newLang: 'en',
  syncEntry: '',
  verifying: false,
  savingPin: false,
  pinSaveFailed: false,
});

let view = initialView();
const listeners = new Set<() => void>();

/** Whether the panel was open at the last render, and the stored PIN it saw then. */
const seen = { open: false, pin: '' };
/** Bumped at every lock, so that a check started before it cannot unlock after it. */
let lockGeneration = 0;
/** Hash → the four digits it replaced: swapping a PIN for its own hash is no new PIN and must not lock. */
const upgrades = new Map<string, string>();

export function getView(): DashboardView {
  return view;
}

export function patchView(patch: Partial<DashboardView> | ((v: DashboardView) => Partial<DashboardView>)): void {
  view = { ...view, ...(typeof patch === 'function' ? patch(view) : patch) };
  for (const listener of listeners) listener();
}

export function currentLockGeneration(): number {
  return lockGeneration;
}

export function rememberUpgrade(legacyPin: string, hash: string): void {
  upgrades.clear();
  upgrades.set(hash, legacyPin);
}

/**
 * Applies the lock rule for this render: on opening, and whenever the stored PIN changes while
 * open, lock (clearing the entry, the error and the recovery form) if a PIN is set, otherwise
 * unlock. Runs during render so that no frame shows the tabs of a panel that should be locked.
 */
export function syncOpenAndPin(open: boolean, pin: string): void {
  if (!open) {
    seen.open = false;
    return;
  }
  if (seen.open && seen.pin === pin) return;
  const sameSecret = seen.open && upgrades.get(pin) === seen.pin;
  seen.open = true;
  seen.pin = pin;
  if (sameSecret) return;
  if (pin !== '') {
    lockGeneration++;
    view = { ...view, unlocked: false, pinEntry: '', error: '', recoveryShown: false, verifying: false };
  } else {
    view = { ...view, unlocked: true, verifying: false };
  }
}

/** The panel went away without a closing render; its next showing counts as an opening. */
export function forgetOpen(): void {
  seen.open = false;
}

/** Re-renders the caller whenever the view changes. */
export function useDashboardView(): DashboardView {
  const [, setTick] = useState(0);
  useLayoutEffect(() => {
    const listener = () => setTick((n) => n + 1);
    listeners.add(listener);
    return () => void listeners.delete(listener);
  }, []);
  return view;
}

/** Back to the state of a fresh start of the interface. */
export function resetDashboardView(): void {
  view = initialView();
  seen.open = false;
  seen.pin = '';
  lockGeneration++;
  upgrades.clear();
}
