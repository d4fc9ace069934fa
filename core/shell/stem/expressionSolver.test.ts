import { describe, expect, it } from 'vitest';
import { solveExpression } from './expressionSolver';
import { planetWeight } from './planetWeights';

describe('solveExpression', () => {
  it.each([
    ['(1+2)*3', 'Answer: 9'],
    ['2**10', 'Answer: 1024'],
    ['(24 * 15) + 120', 'Answer: 480'],
    ['1/3', 'Answer: 0.333333'],
    ['2/3', 'Answer: 0.666667'],
    ['2 + 3 * 4', 'Answer: 14'],
    ['10 - 4 - 3', 'Answer: 3'],
    ['64 / 4 / 2', 'Answer: 8'],
    ['2 * 3 ** 2', 'Answer: 18'],
    ['2**3**2', 'Answer: 512'],
    ['-2**2', 'Answer: -4'],
    ['2**-1', 'Answer: 0.5'],
    ['-(3 - 5)', 'Answer: 2'],
    ['+4 - -1', 'Answer: 5'],
    ['--3', 'Answer: 3'],
    ['.5 + 1.25', 'Answer: 1.75'],
    ['0.1 + 0.2', 'Answer: 0.3'],
    ['1.50', 'Answer: 1.5'],
    ['2.0000001', 'Answer: 2'],
    ['5 - 5.0000001', 'Answer: 0'],
    ['what is 6*7?', 'Answer: 42'],
  ])('%s → %s', (input, answer) => {
    expect(solveExpression(input)).toBe(answer);
  });

  it.each(['1/0', '-1/0', '0/0', '10**400'])('%s answers "Check numbers"', (input) => {
    expect(solveExpression(input)).toBe('Answer: Check numbers');
  });

  it.each(['(1+2', '1+2)', '3 +', '* 4', '2 * * 3', '1.2.3', '.', '()', '4 5', '2***3'])(
    '%s answers "Check expression"',
    (input) => {
      expect(solveExpression(input)).toBe('Answer: Check expression');
    },
  );

  it.each(['', '   ', 'hello', 'abc xyz'])('%j leaves nothing to solve', (input) => {
    expect(solveExpression(input)).toBeNull();
  });
});

describe('planetWeight', () => {
  it.each([
    ['35', 0.165, '5.8 kg'],
    ['35', 2.53, '88.6 kg'],
    ['-5', 1.14, '0.0 kg'],
    ['', 0.38, '0.0 kg'],
    ['abc', 1.06, '0.0 kg'],
    ['100', 0.38, '38.0 kg'],
  ])('%j kg × %d → %s', (text, factor, shown) => {
    expect(planetWeight(text, factor)).toBe(shown);
  });
});
