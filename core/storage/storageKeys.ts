export const storageKeys = {
  parentSettings: 'orvanekids_parent_settings_v4',
  parentSettingsV2: 'orvanekids_parent_settings_v2',
  blockedEvents: 'orvanekids_blocked_events_v1',
  history: 'orvanekids_history_v1',
  notebook: 'orvanekids_notebook_v1',
  lang: 'orvanekids_lang_v4',
  countryOverride: 'orvanekids_country_override_v1',
  siblings: 'orvanekids_siblings_v5',
  activeSibling: 'orvanekids_active_sibling_v5',
  stampsBySibling: 'orvanekids_stamps_by_sib_v5',
  passportStampsV2: 'orvanekids_passport_stamps_v2',
  coursesBySibling: 'orvanekids_courses_by_sib_v5',
  vocabBySibling: 'orvanekids_vocab_by_sib_v5',
  familySyncCode: 'orvanekids_family_sync_code_v5',
  dailyStreak: 'orvanekids_daily_streak_v4',
} as const;

export const minutesKey = (dayKey: string): string => `orvanekids_minutes_${dayKey}`;
export const bonusKey = (dayKey: string): string => `orvanekids_bonus_${dayKey}`;
