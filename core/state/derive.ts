import { ageAcademy, normalizeAgeBand, type AgeAcademy, type AgeBand } from '../../i18n/ageBands';
import { findLanguage, type LanguageInfo } from '../../i18n/languages';
import { textsFor } from '../../i18n/textsByLanguage';
import type { UiTexts } from '../../i18n/uiTexts';
import type { Tab } from '../explore/records';
import { defaultProfile, type SiblingProfile, type StampRecord } from '../storage/records';
import type { RootState } from './rootState';

export function currentBand(state: Pick<RootState, 'settings'>): AgeBand {
  return normalizeAgeBand(state.settings.ageGroup);
}

export function activeProfile(state: Pick<RootState, 'profiles' | 'activeProfileId'>): SiblingProfile {
  return state.profiles.find((p) => p.id === state.activeProfileId) ?? state.profiles[0] ?? defaultProfile;
}

export function activeTab(state: Pick<RootState, 'tabs' | 'activeTabId'>): Tab | undefined {
  return state.tabs.find((t) => t.id === state.activeTabId) ?? state.tabs[0];
}

export interface Derived {
  band: AgeBand;
  academy: AgeAcademy;
  language: LanguageInfo;
  texts: UiTexts;
  profile: SiblingProfile;
  stamps: StampRecord[];
  completedLessonIds: string[];
  practicedIds: string[];
  bandLabel: string;
  academyTitle: string;
  bandSummary: string;
}

export function derive(state: RootState): Derived {
  const band = currentBand(state);
  const academy = ageAcademy(band);
  const texts = textsFor(state.lang);
  const profile = activeProfile(state);
  return {
    band,
    academy,
    language: findLanguage(state.lang),
    texts,
    profile,
    stamps: state.stampsByProfile[profile.id] ?? [],
    completedLessonIds: state.coursesByProfile[profile.id] ?? [],
    practicedIds: state.vocabByProfile[profile.id] ?? [],
    bandLabel: texts.ageShortByBand[band] || academy.shortLabel,
    academyTitle: texts.academyNameByAge[band] || academy.academyName,
    bandSummary: texts.pedagogySummaryByAge[band] || academy.pedagogySummary,
  };
}
