import type { ComponentType } from 'preact';
import type { AgeBand } from '../../i18n/ageBands';
import type { LanguageCode } from '../../i18n/languages';
import type { BlockedAttempt, HistoryEntry, ParentSettings, SiblingProfile } from '../storage/records';

export interface DashboardStats {
  stampsCount: number;
  completedLessonsCount: number;
  vocabPracticedCount: number;
  todayMinutesUsed: number;
}

/** What the app shell hands the parent dashboard; every change goes back through a callback. */
export interface ParentDashboardProps {
  open: boolean;
  onClose: () => void;
  lang: LanguageCode;
  settings: ParentSettings;
  /** Always the whole record with one field changed. */
  onUpdateSettings: (settings: ParentSettings) => void;
  blockedEvents: BlockedAttempt[];
  learningHistory: HistoryEntry[];
  onClearHistory: () => void;
  siblings: SiblingProfile[];
  activeSiblingId: string;
  onSelectSibling: (id: string) => void;
  onAddSibling: (name: string, avatar: string, band: AgeBand, lang: LanguageCode) => void;
  onDeleteSibling: (id: string) => void;
  syncCode: string;
  syncStatusMsg: string;
  onPushFamilySync: () => void;
  onPullFamilySync: (code: string) => void;
  stats: DashboardStats;
  onGrantBonusMinutes: (minutes: number) => void;
}

export interface InstallDialogProps {
  open: boolean;
  onClose: () => void;
  onInstallPwa: () => void;
}

/** The two dialogs live in other folders and load when first opened. */
export interface DialogLoaders {
  dashboard?: () => Promise<ComponentType<ParentDashboardProps>>;
  install?: () => Promise<ComponentType<InstallDialogProps>>;
}
