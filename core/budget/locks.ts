import type { ParentSettings } from '../storage/records';

export type Lock = 'bedtime' | 'limit' | null;

export function timeLimitReached(settings: ParentSettings, minutesToday: number, bonusToday: number): boolean {
  const limit = settings.dailyLimitMinutes;
  return typeof limit === 'number' && limit > 0 && minutesToday >= limit + bonusToday;
}

/** "20:30" → 1230; undefined unless both parts are finite numbers. */
function minuteOfDay(text: string | undefined): number | undefined {
  if (typeof text !== 'string') return undefined;
  const [hours, minutes] = text.split(':').map(Number);
  return Number.isFinite(hours) && Number.isFinite(minutes) ? (hours as number) * 60 + (minutes as number) : undefined;
}

export function bedtimeHolds(settings: ParentSettings, now: Date, bonusToday: number): boolean {
  if (settings.bedtimeEnabled !== true) return false;
  const start = minuteOfDay(settings.bedtimeStart);
  const end = minuteOfDay(settings.bedtimeEnd);
  if (start === undefined || end === undefined || bonusToday !== 0) return false;
  const current = now.getHours() * 60 + now.getMinutes();
  // A window that wraps past midnight holds before its end or after its start.
  return start <= end ? start <= current && current < end : current >= start || current < end;
}

/** Which lock shows: bedtime wins when both hold. */
export function activeLock(settings: ParentSettings, now: Date, minutesToday: number, bonusToday: number): Lock {
  if (bedtimeHolds(settings, now, bonusToday)) return 'bedtime';
  return timeLimitReached(settings, minutesToday, bonusToday) ? 'limit' : null;
}
