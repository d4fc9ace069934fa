import { verifiesAsText, verifyPin } from './pin';
import { withoutPin } from './edits';
import { writeSettings } from './settingsWriter';
import { currentLockGeneration, getView, patchView } from './viewState';

/** A fixed sum an adult works out in a moment and a young child does not: (a × b) + c. */
export const recoveryQuestion = '(17 × 23) + 46';
export const recoveryAnswer = 17 * 23 + 46;

export const wrongPinMessage = 'Incorrect Parent PIN. Try again or use Parent Math Recovery below.';
export const wrongRecoveryMessage = `Check adult calculation: ${recoveryQuestion}.`;

/** The check of the last complete entry, started as the fourth digit is typed. */
let ahead: { entry: string; stored: string; result: Promise<boolean> } | null = null;

function check(entry: string, stored: string): Promise<boolean> {
  if (ahead?.entry === entry && ahead.stored === stored) return ahead.result;
  const result = verifyPin(entry, stored).catch(() => false);
  ahead = { entry, stored, result };
  return result;
}

/** Starts deriving the hash of a full entry so that the unlock press finds the answer ready. */
export function checkAhead(entry: string, stored: string): void {
  if (entry.length === 4 && !verifiesAsText(stored)) void check(entry, stored);
}

function settle(ok: boolean): void {
  // The typed digits are not kept around once they have been judged.
  ahead = null;
  patchView(ok ? { unlocked: true, error: '', verifying: false } : { error: wrongPinMessage, verifying: false });
}

export async function submitPin(stored: string): Promise<void> {
  const view = getView();
  if (view.verifying || view.unlocked) return;
  const entry = view.pinEntry.trim();
  if (verifiesAsText(stored)) return settle(entry === stored);
  const generation = currentLockGeneration();
  patchView({ verifying: true });
  const ok = await check(entry, stored);
  // Closed, relocked or given another PIN meanwhile: this answer no longer counts.
  if (generation !== currentLockGeneration()) return;
  settle(ok);
}

export function submitRecovery(): void {
  const answer = getView().recoveryAnswer.trim();
  if (answer !== '' && Number(answer) === recoveryAnswer) {
    void writeSettings(withoutPin);
    patchView({ unlocked: true, recoveryShown: false, recoveryAnswer: '', error: '', verifying: false });
  } else {
    patchView({ error: wrongRecoveryMessage });
  }
}

/** Forgets a check made ahead (for tests). */
export function resetLockChecks(): void {
  ahead = null;
}
