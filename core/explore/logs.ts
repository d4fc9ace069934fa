import type { ShieldVerdict } from '../../shield/verdict';
import type { BlockedAttempt, HistoryEntry } from '../storage/records';

export const maxHistory = 80;
export const maxBlockedEvents = 100;
export const maxRawInput = 80;

/** Hours and minutes, two digits each, in the browser's own locale. */
export function timeOfDay(now: Date): string {
  return now.toLocaleTimeString(undefined, { hour: '2-digit', minute: '2-digit' });
}

export function withHistoryEntry(history: readonly HistoryEntry[], query: string, now: Date): HistoryEntry[] {
  const entry = { query, timestamp: timeOfDay(now) };
  return [entry, ...history.filter((h) => h.query !== query)].slice(0, maxHistory);
}

export function blockedAttempt(input: string, verdict: ShieldVerdict, lang: string, now: Date): BlockedAttempt {
  return {
    id: `blk_${now.getTime()}`,
    timestamp: timeOfDay(now),
    rawInput: input.slice(0, maxRawInput),
    category: verdict.category ?? '',
    reason: verdict.reason || 'Blocked by Orvane Kids Shield.',
    lang,
  };
}

export function withBlockedAttempt(log: readonly BlockedAttempt[], entry: BlockedAttempt): BlockedAttempt[] {
  return [entry, ...log].slice(0, maxBlockedEvents);
}
