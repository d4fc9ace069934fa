import type { AgeBand } from '../../i18n/ageBands';
import type { LanguageCode } from '../../i18n/languages';

/** Parent settings. Unknown fields from other builds are carried through untouched. */
export interface ParentSettings {
  ageGroup: string;
  customBlockedWords: string[];
  customAllowedDomains: string[];
  dailyLimitMinutes?: number;
  bedtimeEnabled?: boolean;
  bedtimeStart?: string;
  bedtimeEnd?: string;
  parentPin?: string;
  [unknownField: string]: unknown;
}

export interface BlockedAttempt {
  id: string;
  timestamp: string;
  rawInput: string;
  category: string;
  reason: string;
  lang: string;
}

export interface HistoryEntry {
  query: string;
  timestamp: string;
}

export interface Bookmark {
  title: string;
  slug: string;
  lang: string;
}

export interface SiblingProfile {
  id: string;
  name: string;
  avatar: string;
  ageBand: AgeBand | string;
  lang: LanguageCode | string;
  createdAt: string;
}

export interface StampRecord {
  id: string;
  title: string;
  earnedAt: string;
  score: string;
}

export interface DailyStreak {
  lastDate: string;
  count: number;
}

export type ListsByProfile<T> = Record<string, T[]>;

export function defaultParentSettings(): ParentSettings {
  return { ageGroup: '7-9', customBlockedWords: [], customAllowedDomains: [] };
}

export const defaultProfile: Readonly<SiblingProfile> = Object.freeze({
  id: 'sib_default',
  name: 'Explorer 1',
  avatar: '🚀',
  ageBand: '7-9',
  lang: 'en',
  createdAt: '2026-01-01',
});
