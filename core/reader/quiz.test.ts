import { describe, expect, it } from 'vitest';
import type { OpenArticle } from '../explore/records';
import { derive } from '../state/derive';
import { initialRootState, type RootState } from '../state/rootState';
import { submitQuiz } from './quiz';
import { readAloudText } from './readAloudText';

const question = { question: 'q', options: ['right', 'wrong'], correctIndex: 0 };
const withQuiz = (count: number, answers: Record<number, number>): RootState => {
  const state = initialRootState();
  const article: OpenArticle = { title: 'Moon', paragraphs: [], quiz: Array(count).fill(question) };
  return { ...state, quizAnswers: answers, tabs: [{ ...state.tabs[0]!, openArticle: article }] };
};

describe('submitQuiz', () => {
  it.each([
    [1, { 0: 0 }, ['Moon (Ages 7-9)', '1/1']],
    [1, { 0: 1 }, null],
    [5, { 0: 0, 1: 0 }, ['Moon (Ages 7-9)', '2/5']],
    [5, { 0: 0, 1: 1, 2: 1 }, null],
    [2, { 0: 0, 1: 0 }, ['Moon (Ages 7-9)', '2/2']],
  ])('%d questions, answers %j → stamp %j', (count, answers, stamp) => {
    const next = submitQuiz(withQuiz(count, answers), '7-9', '3/7/2026');
    expect(next.quizSubmitted).toBe(true);
    expect(derive(next).stamps.map((s) => [s.title, s.score])).toEqual(stamp ? [stamp] : []);
  });

  it('earns one stamp however often the same quiz is submitted', () => {
    const once = submitQuiz(withQuiz(1, { 0: 0 }), '7-9', 'd');
    const twice = submitQuiz({ ...once, quizSubmitted: false }, '7-9', 'd');
    expect(derive(twice).stamps).toHaveLength(1);
  });
});

describe('readAloudText', () => {
  const paragraphs = ['p1', 'p2', 'p3', 'p4', 'p5', 'p6'];
  it.each([
    [{ title: 'Moon', paragraphs }, 'Moon. p1 p2 p3 p4 p5'],
    [{ title: 'Moon', paragraphs, ageTailoredIntro: 'Hi!' }, 'Moon. Hi! p1 p2 p3'],
  ])('%j', (article, text) => {
    expect(readAloudText(article)).toBe(text);
  });
});
