import type { ParentSettings } from '../../core/storage/records';
import { hashPin, isLegacyPin, storedPin } from './pin';
import { rememberUpgrade } from './viewState';

/**
 * Every settings change of the dashboard goes through here, so that no four-digit PIN ever leaves
 * it: a new PIN is hashed before it is written, and a PIN stored as digits by older data is
 * replaced by its hash in the next write. Hashing is asynchronous, so writes are kept in order
 * and each change is applied to the newest record when its turn comes.
 */

export type SettingsChange = (settings: ParentSettings) => ParentSettings;

let latest: ParentSettings | null = null;
let lastProps: ParentSettings | null = null;
let commitTo: ((settings: ParentSettings) => void) | null = null;

let queued = 0;
let tail: Promise<unknown> = Promise.resolve();

/** The last hash made, kept so that a write with those digits need not wait. */
let cached: { pin: string; promise: Promise<string>; hash?: string } | null = null;

/** Called at every render with the record and callback the shell hands over. */
export function bindSettings(settings: ParentSettings, commit: (settings: ParentSettings) => void): void {
  if (settings !== lastProps) {
    lastProps = settings;
    latest = settings;
  }
  commitTo = commit;
}

function commit(next: ParentSettings): void {
  latest = next;
  commitTo?.(next);
}

function hashFor(pin: string): Promise<string> {
  if (cached?.pin === pin) return cached.promise;
  const entry: { pin: string; promise: Promise<string>; hash?: string } = { pin, promise: hashPin(pin) };
  entry.promise.then(
    (hash) => (entry.hash = hash),
    () => (cached === entry ? (cached = null) : null),
  );
  cached = entry;
  return entry.promise;
}

/** Starts hashing a stored four-digit PIN ahead of the next write; settles when it is ready. */
export function prepareUpgrade(pin: unknown): Promise<void> {
  if (!isLegacyPin(pin)) return Promise.resolve();
  return hashFor(storedPin(pin)).then(
    () => undefined,
    () => undefined,
  );
}

interface WriteOptions {
  /** The change sets a PIN the parent typed (rather than carrying the stored one along). */
  newPin?: boolean;
}

/** The record as it may be written, or null when the PIN in it cannot be hashed yet. */
function readyToWrite(base: ParentSettings, next: ParentSettings, options: WriteOptions): ParentSettings | null {
  if (!isLegacyPin(next.parentPin)) return next;
  const pin = storedPin(next.parentPin);
  if (cached?.pin !== pin || cached.hash === undefined) return null;
  if (!options.newPin && pin === storedPin(base.parentPin)) rememberUpgrade(pin, cached.hash);
  return { ...next, parentPin: cached.hash };
}

async function writeWhenHashed(change: SettingsChange, options: WriteOptions): Promise<void> {
  for (;;) {
    const base = latest;
    if (!base) return;
    const next = change(base);
    if (next === base) return;
    if (!isLegacyPin(next.parentPin)) return commit(next);
    const pin = storedPin(next.parentPin);
    let hash: string;
    try {
      hash = await hashFor(pin);
    } catch (error) {
      // Never store a new PIN in the clear; a PIN already stored that way is left as it was.
      if (options.newPin) throw error;
      const unchanged = latest ?? base;
      const kept = change(unchanged);
      return kept === unchanged ? undefined : commit(kept);
    }
    // The record may have moved on while hashing; apply the change to the newest one.
    const fresh = latest ?? base;
    const now = change(fresh);
    if (now === fresh) return;
    if (storedPin(now.parentPin) !== pin) {
      if (!isLegacyPin(now.parentPin)) return commit(now);
      continue;
    }
    if (!options.newPin && pin === storedPin(fresh.parentPin)) rememberUpgrade(pin, hash);
    return commit({ ...now, parentPin: hash });
  }
}

/**
 * Writes one change. Resolves once it is handed to the shell (at once when nothing needs
 * hashing); rejects only when a new PIN could not be hashed, in which case nothing is written.
 */
export function writeSettings(change: SettingsChange, options: WriteOptions = {}): Promise<void> {
  if (queued === 0 && latest) {
    const next = change(latest);
    // A change that changes nothing (a word already blocked) is no write.
    if (next === latest) return Promise.resolve();
    const ready = readyToWrite(latest, next, options);
    if (ready) {
      commit(ready);
      return Promise.resolve();
    }
  }
  queued++;
  const run = tail.then(() => writeWhenHashed(change, options));
  tail = run.catch(() => undefined);
  return run.finally(() => {
    queued--;
  });
}

/** Back to a fresh start (for tests). */
export function resetSettingsWriter(): void {
  latest = null;
  lastProps = null;
  commitTo = null;
  queued = 0;
  tail = Promise.resolve();
  cached = null;
}
