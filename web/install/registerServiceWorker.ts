let started = false;

/**
 * Registers /sw.js for the whole origin, once per page. Hosts without service workers, or that
 * refuse them (the desktop host's private scheme), are left as they are, silently.
 */
export function registerServiceWorker(): void {
  if (started) return;
  started = true;
  try {
    if (typeof navigator === 'undefined' || !('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('/sw.js', { scope: '/' }).catch(() => undefined);
  } catch {
    // Some browsers throw instead of rejecting (for example in private windows).
  }
}
