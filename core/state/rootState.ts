import type { WorldId } from '../../i18n/knowledgeWorlds';
import type { ShieldVerdict } from '../../shield/verdict';
import { newTab, type Tab } from '../explore/records';
import { defaultStoredState, type StoredState } from '../storage/startupLoad';
import type { ModeId } from './modes';

export interface CountryMeta {
  code: string;
  name: string;
  flag: string;
  region?: string | null;
}

/** All lasting state of the interface: the stored parts plus what lives only while the page does. */
export interface RootState extends StoredState {
  languagePanelOpen: boolean;
  mode: ModeId;
  detectedCountry: CountryMeta | null;
  tabs: Tab[];
  activeTabId: string;
  syncStatus: string;
  /** The day key the held minute and bonus counts belong to. */
  countsDay: string;
  selectedWorldId: WorldId;
  searching: boolean;
  articleLoading: boolean;
  voiceListening: boolean;
  readingAloud: boolean;
  safetyNotice: ShieldVerdict | null;
  largerReaderFont: boolean;
  quizAnswers: Record<number, number>;
  quizSubmitted: boolean;
  stemOpen: boolean;
  weightText: string;
  expressionText: string;
  expressionAnswer: string | null;
  dashboardOpen: boolean;
  installOpen: boolean;
}

export const initialTabId = 'tab_initial_1';

export function initialRootState(stored: StoredState = defaultStoredState()): RootState {
  return {
    ...stored,
    languagePanelOpen: false,
    mode: 'explore',
    detectedCountry: null,
    tabs: [newTab(initialTabId, 1)],
    activeTabId: initialTabId,
    syncStatus: '',
    countsDay: '',
    selectedWorldId: 'wisdom',
    searching: false,
    articleLoading: false,
    voiceListening: false,
    readingAloud: false,
    safetyNotice: null,
    largerReaderFont: false,
    quizAnswers: {},
    quizSubmitted: false,
    stemOpen: false,
    weightText: '35',
    expressionText: '',
    expressionAnswer: null,
    dashboardOpen: false,
    installOpen: false,
  };
}
