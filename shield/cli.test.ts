import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { answerLine } from './cliLine';

describe('one JSON line', () => {
  it.each([
    ['{"input":"volcano","options":null}', { allowed: true, normalizedInput: 'volcano' }],
    ['{"input":"volcano"}', { allowed: true, normalizedInput: 'volcano' }],
    ['{"options":{"lang":"fr"}}', { allowed: true, normalizedInput: '' }],
    ['{"input":null}', { allowed: true, normalizedInput: '' }],
    ['{"input":"zebra","options":{"customBlockedWords":["zebra"],"lang":null}}', { reason: 'Blocked by Custom Safety Rule ("zebra").' }],
    ['not json', { error: 'not valid JSON' }],
    ['[1,2]', { error: 'a line must be a JSON object {"input", "options"}' }],
    ['"volcano"', { error: 'a line must be a JSON object {"input", "options"}' }],
    ['{"input":5}', { error: '"input" must be a string' }],
    ['{"input":"x","options":"fr"}', { error: '"options" must be an object or null' }],
    ['{"input":"x","options":{"lang":3}}', { error: '"options.lang" must be a string' }],
    ['{"input":"x","options":{"customBlockedWords":"cat"}}', { error: '"options.customBlockedWords" must be a list of strings' }],
    ['{"input":"x","options":{"customAllowedDomains":[1]}}', { error: '"options.customAllowedDomains" must be a list of strings' }],
  ])('%s', (line, expected) => {
    expect(answerLine(line)).toMatchObject(expected);
  });
});

describe('npm run -s shield-check', () => {
  it('answers every line in order on one line each, skipping blank lines and reporting bad ones', () => {
    const root = fileURLToPath(new URL('..', import.meta.url));
    const input = [
      '{"input":"P0RN","options":{"lang":"es"}}',
      '',
      '{"input":"nasa.gov","options":null}',
      '{"input":5}',
      '{"input":"\\u062c\\u0646\\u200c\\u0633"}',
      '{"input":"example.com","options":{"customAllowedDomains":["example.com"]}}\r',
    ].join('\n');
    const run = spawnSync('npm', ['run', '-s', 'shield-check'], { cwd: root, input, encoding: 'utf8' });
    expect(run.stdout.split('\n')).toEqual([
      '{"allowed":false,"category":"ADULT_NSFW","reason":"Adult, explicit, or age-restricted term intercepted.","friendlyKidMessage":"El escudo de Orvane Kids bloqueó un tema que no es seguro. ¡Mejor exploremos el Espacio, los Animales, los Océanos o los Inventos!","normalizedInput":"porn"}',
      '{"allowed":true,"normalizedInput":"nasa gov"}',
      '{"error":"\\"input\\" must be a string"}',
      '{"allowed":false,"category":"ADULT_NSFW","reason":"Adult, explicit, or age-restricted term intercepted.","friendlyKidMessage":"Orvane Kids Shield blocked an unsafe topic. Let’s explore Space, Animals, Oceans, or Inventions instead!","normalizedInput":""}',
      '{"allowed":true,"normalizedInput":"example com"}',
      '',
    ]);
    expect(run.stderr).toContain('line 4: "input" must be a string');
    expect(run.status).toBe(1);
  }, 30_000);
});
