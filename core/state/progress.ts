import { earnStamp } from '../passport/earnStamp';
import { activeProfile } from './derive';
import type { RootState } from './rootState';

export function completeLesson(
  state: RootState,
  lessonId: string,
  courseTitle: string,
  courseComplete: boolean,
  today: string,
): RootState {
  const profileId = activeProfile(state).id;
  const done = state.coursesByProfile[profileId] ?? [];
  const next = done.includes(lessonId)
    ? state
    : { ...state, coursesByProfile: { ...state.coursesByProfile, [profileId]: [...done, lessonId] } };
  return courseComplete
    ? earnStamp(next, `Diploma: ${courseTitle}`, 'Course Mastery 🎓', today)
    : earnStamp(next, `${courseTitle} • Step ${lessonId.toUpperCase()}`, 'Lesson Complete', today);
}

export function markPracticed(state: RootState, itemId: string, languageName: string, today: string): RootState {
  const profileId = activeProfile(state).id;
  const practiced = state.vocabByProfile[profileId] ?? [];
  if (practiced.includes(itemId)) return state;
  const list = [...practiced, itemId];
  const next = { ...state, vocabByProfile: { ...state.vocabByProfile, [profileId]: list } };
  if (list.length % 5 !== 0) return next;
  return earnStamp(next, `Polyglot Speaker (${languageName} • ${list.length} Phrases)`, 'Voice & Ear Coach', today);
}
