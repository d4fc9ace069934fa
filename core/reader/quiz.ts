import type { AgeBand } from '../../i18n/ageBands';
import { earnStamp } from '../passport/earnStamp';
import { activeTab } from '../state/derive';
import type { RootState } from '../state/rootState';

/** Right answers needed for the stamp: two, or every question when there are fewer. */
export const quizThreshold = (questions: number): number => Math.min(2, questions);

export function rightAnswers(quiz: readonly { correctIndex: number }[], answers: Readonly<Record<number, number>>): number {
  return quiz.filter((q, i) => answers[i] === q.correctIndex).length;
}

/** Submits the open article's quiz; earns the article's stamp when enough answers are right. */
export function submitQuiz(state: RootState, band: AgeBand, earnedAt: string): RootState {
  const article = activeTab(state)?.openArticle;
  const quiz = article?.quiz ?? [];
  if (!article || quiz.length === 0) return state;
  const submitted = { ...state, quizSubmitted: true };
  const right = rightAnswers(quiz, state.quizAnswers);
  if (right < quizThreshold(quiz.length)) return submitted;
  return earnStamp(submitted, `${article.title} (Ages ${band})`, `${right}/${quiz.length}`, earnedAt);
}
