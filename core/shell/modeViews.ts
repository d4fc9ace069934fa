import type { ComponentType } from 'preact';
import type { AgeAcademy, AgeBand } from '../../i18n/ageBands';
import type { LanguageCode } from '../../i18n/languages';
import type { ShieldVerdict } from '../../shield/verdict';
import type { StampRecord } from '../storage/records';

/** What the shell hands each mode's view. */
export interface ModeInputs {
  courses: {
    lang: LanguageCode;
    ageBand: AgeBand;
    scholarName: string;
    completedLessonIds: string[];
    onCompleteLesson: (lessonId: string, courseTitle: string, courseComplete: boolean) => void;
    onExploreTopic: (text: string) => void;
  };
  languages: {
    uiLang: LanguageCode;
    ageBand: AgeBand;
    practicedIds: string[];
    onMarkPracticed: (itemId: string, languageName: string) => void;
  };
  wisdom: {
    ageBand: AgeBand;
    lang: LanguageCode;
    onExploreTopic: (text: string) => void;
    onEarnWisdomStamp: (title: string, score: string) => void;
  };
  academy: { ageGroup: AgeBand; lang: LanguageCode; onExploreTopic: (text: string) => void };
  tutor: {
    lang: LanguageCode;
    ageBand: AgeBand;
    countryCode: string;
    onChangeAgeBand: (band: AgeBand) => void;
    customBlockedWords: string[];
    onBlockedAttempt: (input: string, verdict: ShieldVerdict) => void;
  };
  atlas: { lang: LanguageCode; onExploreTopic: (text: string) => void };
  heritage: { lang: LanguageCode };
  studio: { lang: LanguageCode };
  videos: { lang: LanguageCode; onBlockedAttempt: (input: string, verdict: ShieldVerdict) => void };
  passport: { academy: AgeAcademy; stamps: StampRecord[]; onPrint: () => void; onExplore: () => void };
}

export type ViewMode = keyof ModeInputs;

export type ModeViewLoader<M extends ViewMode> = () => Promise<ComponentType<ModeInputs[M]>>;

/** Each mode's view is its own chunk, fetched when the mode is first entered. */
export type ModeViewLoaders = { [M in ViewMode]?: ModeViewLoader<M> };

export const coreModeViews: ModeViewLoaders = {
  passport: () => import('../passport/PassportView').then((m) => m.default),
};
