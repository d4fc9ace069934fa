export const languageCodes = [
  'en', 'fr', 'ar', 'tzm', 'es', 'de', 'it', 'pt', 'tr', 'ru', 'zh', 'ja', 'ko', 'hi', 'ur', 'sw', 'nl', 'id',
] as const;

export type LanguageCode = (typeof languageCodes)[number];

export type TextDirection = 'ltr' | 'rtl';

export interface LanguageInfo {
  code: LanguageCode;
  flag: string;
  shortLabel: string;
  nativeName: string;
  englishName: string;
  dir: TextDirection;
  speechLocale: string;
  primaryWiki: string;
}

export const languageTable: readonly LanguageInfo[] = [
  { code: 'en', flag: '🇬🇧', shortLabel: 'EN', nativeName: 'English', englishName: 'English', dir: 'ltr', speechLocale: 'en-US', primaryWiki: 'en' },
  { code: 'fr', flag: '🇫🇷', shortLabel: 'FR', nativeName: 'Français', englishName: 'French', dir: 'ltr', speechLocale: 'fr-FR', primaryWiki: 'fr' },
  { code: 'ar', flag: '🇸🇦', shortLabel: 'عربي', nativeName: 'العربية', englishName: 'Arabic', dir: 'rtl', speechLocale: 'ar-SA', primaryWiki: 'ar' },
  // Tamazight has no voice-input locale of its own; it listens in French and reads the Kabyle edition.
  { code: 'tzm', flag: 'ⵣ', shortLabel: 'ⵣ', nativeName: 'ⵜⴰⵎⴰⵣⵉⵖⵜ', englishName: 'Tamazight (Amazigh)', dir: 'ltr', speechLocale: 'fr-FR', primaryWiki: 'kab' },
  { code: 'es', flag: '🇪🇸', shortLabel: 'ES', nativeName: 'Español', englishName: 'Spanish', dir: 'ltr', speechLocale: 'es-ES', primaryWiki: 'es' },
  { code: 'de', flag: '🇩🇪', shortLabel: 'DE', nativeName: 'Deutsch', englishName: 'German', dir: 'ltr', speechLocale: 'de-DE', primaryWiki: 'de' },
  { code: 'it', flag: '🇮🇹', shortLabel: 'IT', nativeName: 'Italiano', englishName: 'Italian', dir: 'ltr', speechLocale: 'it-IT', primaryWiki: 'it' },
  { code: 'pt', flag: '🇵🇹', shortLabel: 'PT', nativeName: 'Português', englishName: 'Portuguese', dir: 'ltr', speechLocale: 'pt-PT', primaryWiki: 'pt' },
  { code: 'tr', flag: '🇹🇷', shortLabel: 'TR', nativeName: 'Türkçe', englishName: 'Turkish', dir: 'ltr', speechLocale: 'tr-TR', primaryWiki: 'tr' },
  { code: 'ru', flag: '🇷🇺', shortLabel: 'RU', nativeName: 'Русский', englishName: 'Russian', dir: 'ltr', speechLocale: 'ru-RU', primaryWiki: 'ru' },
  { code: 'zh', flag: '🇨🇳', shortLabel: '中文', nativeName: '中文 (简体)', englishName: 'Mandarin Chinese', dir: 'ltr', speechLocale: 'zh-CN', primaryWiki: 'zh' },
  { code: 'ja', flag: '🇯🇵', shortLabel: '日本語', nativeName: '日本語', englishName: 'Japanese', dir: 'ltr', speechLocale: 'ja-JP', primaryWiki: 'ja' },
  { code: 'ko', flag: '🇰🇷', shortLabel: '한국어', nativeName: '한국어', englishName: 'Korean', dir: 'ltr', speechLocale: 'ko-KR', primaryWiki: 'ko' },
  { code: 'hi', flag: '🇮🇳', shortLabel: 'हिन्दी', nativeName: 'हिन्दी', englishName: 'Hindi', dir: 'ltr', speechLocale: 'hi-IN', primaryWiki: 'hi' },
  { code: 'ur', flag: '🇵🇰', shortLabel: 'اردو', nativeName: 'اردو', englishName: 'Urdu', dir: 'rtl', speechLocale: 'ur-PK', primaryWiki: 'ur' },
  { code: 'sw', flag: '🌍', shortLabel: 'SW', nativeName: 'Kiswahili', englishName: 'Swahili', dir: 'ltr', speechLocale: 'sw-KE', primaryWiki: 'sw' },
  { code: 'nl', flag: '🇳🇱', shortLabel: 'NL', nativeName: 'Nederlands', englishName: 'Dutch', dir: 'ltr', speechLocale: 'nl-NL', primaryWiki: 'nl' },
  { code: 'id', flag: '🇮🇩', shortLabel: 'ID', nativeName: 'Bahasa Indonesia', englishName: 'Indonesian', dir: 'ltr', speechLocale: 'id-ID', primaryWiki: 'id' },
];

/** The header's quick buttons: the first five rows of the table. */
export const quickLanguages: readonly LanguageInfo[] = languageTable.slice(0, 5);

export function isLanguageCode(value: unknown): value is LanguageCode {
  return typeof value === 'string' && (languageCodes as readonly string[]).includes(value);
}

export function findLanguage(code: string): LanguageInfo {
  return languageTable.find((row) => row.code === code) ?? (languageTable[0] as LanguageInfo);
}
