import { checkSafety, type ShieldOptions } from './checkSafety';
import type { ShieldVerdict } from './verdict';

/** One answer line of the command-line entry: a verdict, or an error naming what was wrong with the request. */
export type LineAnswer = ShieldVerdict | { error: string };

const isStringList = (value: unknown): value is string[] => Array.isArray(value) && value.every((v) => typeof v === 'string');

function readOptions(value: unknown): ShieldOptions | string {
  if (value === undefined || value === null) return {};
  if (typeof value !== 'object' || Array.isArray(value)) return '"options" must be an object or null';
  const o = value as Record<string, unknown>;
  const options: ShieldOptions = {};
  if (o.lang !== undefined && o.lang !== null) {
    if (typeof o.lang !== 'string') return '"options.lang" must be a string';
    options.lang = o.lang;
  }
  for (const key of ['customBlockedWords', 'customAllowedDomains'] as const) {
    const list = o[key];
    if (list === undefined || list === null) continue;
    if (!isStringList(list)) return `"options.${key}" must be a list of strings`;
    options[key] = list;
  }
  return options;
}

/** Judges one JSON line {"input": string, "options": object or null}; an absent or null input counts as "". */
export function answerLine(line: string): LineAnswer {
  let request: unknown;
  try {
    request = JSON.parse(line);
  } catch {
    return { error: 'not valid JSON' };
  }
  if (request === null || typeof request !== 'object' || Array.isArray(request)) {
    return { error: 'a line must be a JSON object {"input", "options"}' };
  }
  const { input, options } = request as Record<string, unknown>;
  if (input !== undefined && input !== null && typeof input !== 'string') return { error: '"input" must be a string' };
  const read = readOptions(options);
  if (typeof read === 'string') return { error: read };
  return checkSafety(typeof input === 'string' ? input : '', read);
}
