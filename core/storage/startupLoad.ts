import { normalizeAgeBand } from '../../i18n/ageBands';
import { isLanguageCode, type LanguageCode } from '../../i18n/languages';
import { dayKey } from './dayKey';
import type { KeyValueStore } from './keyValueStore';
import {
  defaultParentSettings,
  defaultProfile,
  type BlockedAttempt,
  type Bookmark,
  type HistoryEntry,
  type ListsByProfile,
  type ParentSettings,
  type SiblingProfile,
  type StampRecord,
} from './records';
import { hasStringFields, isPlainObject, isString, listOf, mapOfLists } from './shapes';
import { bonusKey, minutesKey, storageKeys } from './storageKeys';

/** Everything the interface keeps across page loads, as held in memory. */
export interface StoredState {
  lang: LanguageCode;
  countryOverride: string;
  settings: ParentSettings;
  blockedEvents: BlockedAttempt[];
  history: HistoryEntry[];
  notebook: Bookmark[];
  profiles: SiblingProfile[];
  activeProfileId: string;
  stampsByProfile: ListsByProfile<StampRecord>;
  coursesByProfile: ListsByProfile<string>;
  vocabByProfile: ListsByProfile<string>;
  syncCode: string;
  minutesToday: number;
  bonusToday: number;
}

export function defaultStoredState(): StoredState {
  return {
    lang: 'en',
    countryOverride: '',
    settings: defaultParentSettings(),
    blockedEvents: [],
    history: [],
    notebook: [],
    profiles: [{ ...defaultProfile }],
    activeProfileId: defaultProfile.id,
    stampsByProfile: {},
    coursesByProfile: {},
    vocabByProfile: {},
    syncCode: '',
    minutesToday: 0,
    bonusToday: 0,
  };
}

const blockedAttemptFields = ['id', 'timestamp', 'rawInput', 'category', 'reason', 'lang'] as const;
const profileFields = ['id', 'name', 'avatar', 'ageBand', 'lang', 'createdAt'] as const;
const stampFields = ['id', 'title', 'earnedAt', 'score'] as const;

const isBlockedAttempt = (v: unknown): v is BlockedAttempt => hasStringFields(v, blockedAttemptFields);
const isHistoryEntry = (v: unknown): v is HistoryEntry => hasStringFields(v, ['query', 'timestamp']);
const isBookmark = (v: unknown): v is Bookmark => hasStringFields(v, ['title', 'slug', 'lang']);
const isProfile = (v: unknown): v is SiblingProfile => hasStringFields(v, profileFields);
const isStamp = (v: unknown): v is StampRecord => hasStringFields(v, stampFields);

/** Known settings fields of the wrong type fall back to their defaults; unknown fields survive. */
export function settingsFrom(stored: unknown): ParentSettings | undefined {
  if (!isPlainObject(stored)) return undefined;
  const settings: ParentSettings = { ...defaultParentSettings(), ...stored };
  settings.ageGroup = normalizeAgeBand(stored.ageGroup);
  settings.customBlockedWords = listOf(stored.customBlockedWords, isString) ?? [];
  settings.customAllowedDomains = listOf(stored.customAllowedDomains, isString) ?? [];
  const dropUnless = (field: string, ok: (value: unknown) => boolean): void => {
    if (field in settings && !ok(settings[field])) delete settings[field];
  };
  dropUnless('dailyLimitMinutes', (v) => typeof v === 'number' && Number.isFinite(v) && v >= 0);
  dropUnless('bedtimeEnabled', (v) => typeof v === 'boolean');
  dropUnless('bedtimeStart', isString);
  dropUnless('bedtimeEnd', isString);
  dropUnless('parentPin', isString);
  return settings;
}

function parseJson(text: string): { value: unknown } | undefined {
  try {
    return { value: JSON.parse(text) as unknown };
  } catch {
    return undefined;
  }
}

function decimalOrZero(text: string | null): number | undefined {
  if (text === null) return 0;
  const value = Number(text);
  return Number.isFinite(value) ? value : undefined;
}

/**
 * Reads every stored key once, at start. A value that cannot be read or has the wrong shape is
 * skipped and its default stands; the rest of the load goes on. Nothing is written except the
 * one-time move of the older passport list into the per-profile map.
 */
export function loadStoredState(store: KeyValueStore, now: Date): StoredState {
  const state = defaultStoredState();
  const readJson = (key: string): unknown => {
    const text = store.read(key);
    return text === null ? undefined : parseJson(text)?.value;
  };

  const lang = store.read(storageKeys.lang);
  if (isLanguageCode(lang)) state.lang = lang;

  const country = store.read(storageKeys.countryOverride);
  if (country !== null && /^[A-Z]{2}$/.test(country)) state.countryOverride = country;

  const settingsKey =
    store.read(storageKeys.parentSettings) !== null ? storageKeys.parentSettings : storageKeys.parentSettingsV2;
  state.settings = settingsFrom(readJson(settingsKey)) ?? state.settings;

  state.blockedEvents = listOf(readJson(storageKeys.blockedEvents), isBlockedAttempt) ?? state.blockedEvents;
  state.history = listOf(readJson(storageKeys.history), isHistoryEntry) ?? state.history;
  state.notebook = listOf(readJson(storageKeys.notebook), isBookmark) ?? state.notebook;

  const profiles = listOf(readJson(storageKeys.siblings), isProfile);
  if (profiles && profiles.length > 0) state.profiles = profiles;

  const activeId = store.read(storageKeys.activeSibling);
  state.activeProfileId = state.profiles.some((p) => p.id === activeId)
    ? (activeId as string)
    : (state.profiles[0] as SiblingProfile).id;

  if (store.read(storageKeys.stampsBySibling) !== null) {
    state.stampsByProfile = mapOfLists(readJson(storageKeys.stampsBySibling), isStamp) ?? state.stampsByProfile;
  } else {
    const olderStamps = listOf(readJson(storageKeys.passportStampsV2), isStamp);
    if (olderStamps) {
      state.stampsByProfile = { [state.activeProfileId]: olderStamps };
      store.write(storageKeys.stampsBySibling, JSON.stringify(state.stampsByProfile));
    }
  }

  state.coursesByProfile = mapOfLists(readJson(storageKeys.coursesBySibling), isString) ?? state.coursesByProfile;
  state.vocabByProfile = mapOfLists(readJson(storageKeys.vocabBySibling), isString) ?? state.vocabByProfile;

  state.syncCode = store.read(storageKeys.familySyncCode) ?? '';

  const today = dayKey(now);
  state.minutesToday = decimalOrZero(store.read(minutesKey(today))) ?? state.minutesToday;
  state.bonusToday = decimalOrZero(store.read(bonusKey(today))) ?? state.bonusToday;

  return state;
}
