import type { AgeBand } from '../../i18n/ageBands';
import { findLanguage, type LanguageCode } from '../../i18n/languages';
import { articleSlug } from '../explore/records';
import { activeProfile, activeTab } from './derive';
import type { RootState } from './rootState';

/** What the active tab must fetch again after a switch, given to the explore operations. */
export type TabRefresh =
  | { kind: 'article'; slug: string; wikiLang: string; band: AgeBand; lang: LanguageCode; country: string }
  | { kind: 'search'; query: string; band: AgeBand; lang: LanguageCode; country: string };

export interface SwitchResult {
  state: RootState;
  refresh: TabRefresh | null;
}

function withActiveProfile(state: RootState, change: { lang?: LanguageCode; ageBand?: AgeBand }): RootState['profiles'] {
  const activeId = activeProfile(state).id;
  return state.profiles.map((p) => (p.id === activeId ? { ...p, ...change } : p));
}

function refreshFor(state: RootState, band: AgeBand, articleWiki: (wikiLang: string | undefined) => string): TabRefresh | null {
  const tab = activeTab(state);
  const common = { band, lang: state.lang, country: state.countryOverride };
  if (tab?.openArticle) {
    return { kind: 'article', slug: articleSlug(tab.openArticle), wikiLang: articleWiki(tab.openArticle.wikiLang), ...common };
  }
  if (tab?.activeQuery) return { kind: 'search', query: tab.activeQuery, ...common };
  return null;
}

export function switchLanguage(state: RootState, code: LanguageCode, band: AgeBand): SwitchResult {
  const next: RootState = {
    ...state,
    lang: code,
    languagePanelOpen: false,
    profiles: withActiveProfile(state, { lang: code }),
  };
  // An open article is read again from the new language's own edition.
  return { state: next, refresh: refreshFor(next, band, () => findLanguage(code).primaryWiki) };
}

export function switchBand(state: RootState, band: AgeBand): SwitchResult {
  const next: RootState = {
    ...state,
    settings: { ...state.settings, ageGroup: band },
    profiles: withActiveProfile(state, { ageBand: band }),
  };
  // A band change keeps the article's own edition.
  return { state: next, refresh: refreshFor(next, band, (wiki) => wiki || findLanguage(state.lang).primaryWiki) };
}
