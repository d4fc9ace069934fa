import type { ParentSettings } from '../../core/storage/records';
import type { AgeBand } from '../../i18n/ageBands';

/** The settings changes the dashboard makes; each returns the whole record. */

export const defaultBedtimeStart = '20:30';
export const defaultBedtimeEnd = '07:00';

export const dailyLimitChoices: readonly { minutes: number; label: string }[] = [
  { minutes: 0, label: 'Unlimited' },
  { minutes: 30, label: '30 min / day' },
  { minutes: 45, label: '45 min / day' },
  { minutes: 60, label: '60 min / day' },
  { minutes: 90, label: '90 min / day' },
  { minutes: 120, label: '2 hours / day' },
];

export const avatarChoices: readonly string[] = ['🦁', '🦋', '🚀', '🦉', '🐬', '🌟', '🦖', '🎨', '🔬', '🐼'];

export const maxProfiles = 6;
export const maxNameLength = 24;

/** Keeps the digits of a typed PIN, at most four. */
export function keepPinDigits(text: string): string {
  return text.replace(/[^0-9]/g, '').slice(0, 4);
}

/** At most 24 UTF-16 units, without leaving half of a surrogate pair at the end. */
export function keepNameLength(text: string): string {
  const cut = text.slice(0, maxNameLength);
  return /[\uD800-\uDBFF]$/.test(cut) ? cut.slice(0, -1) : cut;
}

export function withPin(settings: ParentSettings, pin: string): ParentSettings {
  return { ...settings, parentPin: pin };
}

export function withoutPin(settings: ParentSettings): ParentSettings {
  const { parentPin: _removed, ...rest } = settings;
  return rest as ParentSettings;
}

export function withAgeBand(settings: ParentSettings, band: AgeBand): ParentSettings {
  return { ...settings, ageGroup: band };
}

/** The typed word, trimmed and lower-cased; empty when there is nothing to add. */
export function blockedWordOf(text: string): string {
  return text.trim().toLowerCase();
}

/** Appends the word unless the list already has it in any letter case. */
export function withBlockedWord(settings: ParentSettings, word: string): ParentSettings {
  if (word === '' || settings.customBlockedWords.some((w) => w.toLowerCase() === word)) return settings;
  return { ...settings, customBlockedWords: [...settings.customBlockedWords, word] };
}

export function withoutBlockedWord(settings: ParentSettings, word: string): ParentSettings {
  return { ...settings, customBlockedWords: settings.customBlockedWords.filter((w) => w !== word) };
}

export function dailyLimitOf(settings: ParentSettings): number {
  return typeof settings.dailyLimitMinutes === 'number' ? settings.dailyLimitMinutes : 0;
}

export function withDailyLimit(settings: ParentSettings, minutes: number): ParentSettings {
  return { ...settings, dailyLimitMinutes: minutes };
}

const presentTime = (value: unknown, fallback: string): string =>
  typeof value === 'string' && value !== '' ? value : fallback;

/** Flips bedtime and fills both times, so the lock always has hours to work with. */
export function withBedtimeToggled(settings: ParentSettings): ParentSettings {
  return {
    ...settings,
    bedtimeEnabled: !settings.bedtimeEnabled,
    bedtimeStart: presentTime(settings.bedtimeStart, defaultBedtimeStart),
    bedtimeEnd: presentTime(settings.bedtimeEnd, defaultBedtimeEnd),
  };
}

/** A complete time as a time field gives it; a field being cleared or half typed gives "". */
export function isTimeOfDay(value: string): boolean {
  return /^([01][0-9]|2[0-3]):[0-5][0-9]$/.test(value);
}

export function withBedtimeTime(settings: ParentSettings, field: 'bedtimeStart' | 'bedtimeEnd', value: string): ParentSettings {
  return { ...settings, [field]: value };
}

export function bedtimeTimes(settings: ParentSettings): { start: string; end: string } {
  return {
    start: presentTime(settings.bedtimeStart, defaultBedtimeStart),
    end: presentTime(settings.bedtimeEnd, defaultBedtimeEnd),
  };
}
