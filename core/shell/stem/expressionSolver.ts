/**
 * Arithmetic for the STEM panel, parsed by hand: the page's content policy forbids eval, and a
 * child's typing must never reach anything but numbers and operators.
 *
 *   sum     := product (("+" | "-") product)*
 *   product := unary (("*" | "/") unary)*
 *   unary   := ("+" | "-") unary | power
 *   power   := primary ("**" unary)?        right-associative, tighter than * and /
 *   primary := number | "(" sum ")"
 */

type Token = { kind: 'number'; value: number } | { kind: 'op'; value: '+' | '-' | '*' | '/' | '**' | '(' | ')' };

class ExpressionError extends Error {}

function tokenize(text: string): Token[] {
  const tokens: Token[] = [];
  const pattern = /\s+|(\d+\.?\d*|\.\d+)|(\*\*|[-+*/()])|(.)/gy;
  for (let match = pattern.exec(text); match && match.index < text.length; match = pattern.exec(text)) {
    const [, number, op, other] = match;
    if (other !== undefined) throw new ExpressionError(`unexpected ${other}`);
    if (number !== undefined) tokens.push({ kind: 'number', value: Number(number) });
    else if (op !== undefined) tokens.push({ kind: 'op', value: op as Extract<Token, { kind: 'op' }>['value'] });
  }
  return tokens;
}

function evaluate(tokens: Token[]): number {
  let at = 0;
  const peekOp = (): string | undefined => {
    const token = tokens[at];
    return token?.kind === 'op' ? token.value : undefined;
  };

  const sum = (): number => {
    let value = product();
    for (let op = peekOp(); op === '+' || op === '-'; op = peekOp()) {
      at++;
      const right = product();
      value = op === '+' ? value + right : value - right;
    }
    return value;
  };
  const product = (): number => {
    let value = unary();
    for (let op = peekOp(); op === '*' || op === '/'; op = peekOp()) {
      at++;
      const right = unary();
      value = op === '*' ? value * right : value / right;
    }
    return value;
  };
  const unary = (): number => {
    const op = peekOp();
    if (op === '+' || op === '-') {
      at++;
      const value = unary();
      return op === '-' ? -value : value;
    }
    return power();
  };
  const power = (): number => {
    const base = primary();
    if (peekOp() !== '**') return base;
    at++;
    return base ** unary();
  };
  const primary = (): number => {
    const token = tokens[at++];
    if (token?.kind === 'number') return token.value;
    if (token?.kind === 'op' && token.value === '(') {
      const value = sum();
      if (peekOp() !== ')') throw new ExpressionError('unclosed parenthesis');
      at++;
      return value;
    }
    throw new ExpressionError('number expected');
  };

  const value = sum();
  if (at !== tokens.length) throw new ExpressionError('unexpected trailing input');
  return value;
}

/** Keeps only what the solver understands: digits, the operators, parentheses, points and spaces. */
export function sanitizeExpression(text: string): string {
  return text.replace(/[^0-9+\-*/().\s]/g, '');
}

/** The answer line for a typed expression, or null when nothing is left to solve. */
export function solveExpression(text: string): string | null {
  const expression = sanitizeExpression(text);
  if (expression.trim() === '') return null;
  let value: number;
  try {
    value = evaluate(tokenize(expression));
  } catch (error) {
    if (error instanceof ExpressionError) return 'Answer: Check expression';
    throw error;
  }
  if (!Number.isFinite(value)) return 'Answer: Check numbers';
  // toFixed rounds to six places; Number() then drops trailing zeros and a bare point.
  return `Answer: ${String(Number(value.toFixed(6)))}`;
}
