import type { AgeBand } from '../../i18n/ageBands';
import { normalizeAgeBand } from '../../i18n/ageBands';
import { findLanguage, isLanguageCode, type LanguageCode } from '../../i18n/languages';
import { articleSlug } from '../explore/records';
import type { SiblingProfile } from '../storage/records';
import { activeTab } from '../state/derive';
import type { RootState } from '../state/rootState';
import type { SwitchResult } from '../state/switches';

export const maxProfiles = 6;
export const maxProfileName = 24;

/** The interface follows a profile: its language (when valid) and its band. */
function follow(state: RootState, profile: SiblingProfile): RootState {
  return {
    ...state,
    activeProfileId: profile.id,
    lang: isLanguageCode(profile.lang) ? profile.lang : state.lang,
    settings: { ...state.settings, ageGroup: normalizeAgeBand(profile.ageBand) },
  };
}

export function selectSibling(state: RootState, id: string): SwitchResult {
  const profile = state.profiles.find((p) => p.id === id);
  if (!profile) return { state, refresh: null };
  const next = follow(state, profile);
  const lang = next.lang;
  const band = normalizeAgeBand(profile.ageBand);
  const tab = activeTab(next);
  const common = { band, lang, country: next.countryOverride };
  if (tab?.openArticle) {
    return {
      state: next,
      refresh: { kind: 'article', slug: articleSlug(tab.openArticle), wikiLang: findLanguage(lang).primaryWiki, ...common },
    };
  }
  return { state: next, refresh: tab?.activeQuery ? { kind: 'search', query: tab.activeQuery, ...common } : null };
}

export function addSibling(
  state: RootState,
  name: string,
  avatar: string,
  band: AgeBand,
  lang: LanguageCode,
  now: Date,
): RootState {
  const trimmed = name.trim();
  if (trimmed === '' || state.profiles.length >= maxProfiles) return state;
  const profile: SiblingProfile = {
    id: `sib_${now.getTime()}`,
    name: trimmed.slice(0, maxProfileName),
    avatar,
    ageBand: band,
    lang,
    createdAt: now.toLocaleDateString(),
  };
  return follow({ ...state, profiles: [...state.profiles, profile] }, profile);
}

export function deleteSibling(state: RootState, id: string): SwitchResult {
  if (state.profiles.length <= 1 || !state.profiles.some((p) => p.id === id)) return { state, refresh: null };
  const wasActive = (state.profiles.find((p) => p.id === state.activeProfileId) ?? state.profiles[0])?.id === id;
  const next = { ...state, profiles: state.profiles.filter((p) => p.id !== id) };
  return wasActive ? selectSibling(next, (next.profiles[0] as SiblingProfile).id) : { state: next, refresh: null };
}
