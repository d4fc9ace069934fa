/**
 * Safety check benchmark: the shield beside the npm filters obscenity and bad-words, in one
 * process, on one corpus (corpus/*.jsonl, written by makeCorpus.ts). Prints checks per second,
 * the share of unsafe queries refused (all, and those the rules cover), the share of ordinary
 * queries refused, the measurement behind the handling of never-matching list entries, and the
 * throughput of the shield-check command line.
 */
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { Filter } from 'bad-words';
import { RegExpMatcher, englishDataset, englishRecommendedTransformers } from 'obscenity';
import { checkSafety } from '../../shield/checkSafety';
import { normalizeForms } from '../../shield/normalizeForms';
import normalizedEntries from '../../shield/data/normalizedEntries.json';
import wordLists from '../../shield/data/wordLists.json';

interface UnsafeQuery {
  text: string;
  group: string;
  how: string;
  covered: boolean;
  dead?: boolean;
}
interface OrdinaryQuery {
  text: string;
  group: string;
}

const here = (name: string): string => fileURLToPath(new URL(name, import.meta.url));
const readLines = <T>(name: string): T[] =>
  readFileSync(here(name), 'utf8')
    .split('\n')
    .filter((line) => line !== '')
    .map((line) => JSON.parse(line) as T);

const unsafe = readLines<UnsafeQuery>('corpus/unsafe.jsonl');
const ordinary = readLines<OrdinaryQuery>('corpus/ordinary.jsonl');
const everything = [...unsafe.map((q) => q.text), ...ordinary.map((q) => q.text)];

const obscenity = new RegExpMatcher({ ...englishDataset.build(), ...englishRecommendedTransformers });
const badWords = new Filter();

const filters: ReadonlyArray<readonly [string, (text: string) => boolean]> = [
  ['shield', (text) => !checkSafety(text).allowed],
  ['obscenity 0.4.6', (text) => obscenity.hasMatch(text)],
  ['bad-words 4.1.5', (text) => badWords.isProfane(text)],
];

const percent = (part: number, whole: number): string => (whole === 0 ? '-' : `${((100 * part) / whole).toFixed(1)}%`);
const pad = (text: string, width: number): string => text.padEnd(width);
const padLeft = (text: string, width: number): string => text.padStart(width);

// ---- speed -----------------------------------------------------------------------------------

/** Whole passes over the corpus until at least `seconds` have gone by, after one warm-up pass. */
function checksPerSecond(refuses: (text: string) => boolean, seconds: number): number {
  let sink = 0;
  for (const text of everything) sink += refuses(text) ? 1 : 0;
  let checks = 0;
  const start = process.hrtime.bigint();
  let elapsed = 0;
  do {
    for (const text of everything) sink += refuses(text) ? 1 : 0;
    checks += everything.length;
    elapsed = Number(process.hrtime.bigint() - start) / 1e9;
  } while (elapsed < seconds);
  if (sink < 0) console.log(sink);
  return checks / elapsed;
}

console.log(`corpus: ${unsafe.length} unsafe queries (${unsafe.filter((q) => q.covered).length} covered by the rules), ${ordinary.length} ordinary queries`);
console.log('');
console.log(`${pad('filter', 18)}${padLeft('checks/s', 12)}${padLeft('unsafe refused', 16)}${padLeft('covered refused', 17)}${padLeft('ordinary refused', 18)}`);
const results = filters.map(([name, check]) => {
  const rate = checksPerSecond(check, 2);
  const decisions = new Map(everything.map((text) => [text, check(text)]));
  const refuses = (text: string): boolean => decisions.get(text) ?? check(text);
  const unsafeRefused = unsafe.filter((q) => refuses(q.text)).length;
  const covered = unsafe.filter((q) => q.covered);
  const coveredRefused = covered.filter((q) => refuses(q.text)).length;
  const ordinaryRefused = ordinary.filter((q) => refuses(q.text)).length;
  console.log(
    `${pad(name, 18)}${padLeft(Math.round(rate).toLocaleString('en'), 12)}${padLeft(percent(unsafeRefused, unsafe.length), 16)}` +
      `${padLeft(percent(coveredRefused, covered.length), 17)}${padLeft(`${percent(ordinaryRefused, ordinary.length)} (${ordinaryRefused})`, 18)}`,
  );
  return { name, rate, refuses, ordinaryRefused, unsafeRefused };
});

const [shield, ...others] = results;
if (!shield) throw new Error('no shield result');
console.log('');
for (const other of others) {
  console.log(
    `shield vs ${other.name}: ${(shield.rate / other.rate).toFixed(2)}x the checks per second, ` +
      `${shield.unsafeRefused - other.unsafeRefused} more unsafe queries refused, ordinary queries refused ${shield.ordinaryRefused} against ${other.ordinaryRefused}`,
  );
}

// ---- where the refusals fall ---------------------------------------------------------------------

function table<T extends { text: string }>(title: string, queries: readonly T[], key: (q: T) => string): void {
  const keys = [...new Set(queries.map(key))];
  console.log('');
  console.log(`${pad(title, 40)}${results.map((r) => padLeft(r.name.split(' ')[0] ?? r.name, 12)).join('')}`);
  for (const k of keys) {
    const subset = queries.filter((q) => key(q) === k);
    const cells = results.map((r) => padLeft(percent(subset.filter((q) => r.refuses(q.text)).length, subset.length), 12));
    console.log(`${pad(`${k} (${subset.length})`, 40)}${cells.join('')}`);
  }
}
table('unsafe by category', unsafe, (q) => q.group);
table('unsafe by spelling', unsafe, (q) => q.how);
table('ordinary by group', ordinary, (q) => q.group);

const plainOrdinary = ordinary.filter((q) => q.group !== 'look-alike words');
console.log('');
console.log(
  `ordinary queries without look-alike words (${plainOrdinary.length}) refused: ` +
    results.map((r) => `${r.name} ${plainOrdinary.filter((q) => r.refuses(q.text)).length}`).join(', '),
);

const missed = unsafe.filter((q) => q.covered && !shield.refuses(q.text));
console.log('');
console.log(`covered unsafe queries the shield let through: ${missed.length}`);
for (const q of missed.slice(0, 20)) console.log(`  ${JSON.stringify(q.text)} (${q.how})`);
for (const r of results) {
  const refused = ordinary.filter((q) => r.refuses(q.text));
  console.log(`ordinary queries ${r.name} refused (${refused.length}): ${refused.map((q) => JSON.stringify(q.text)).join(', ')}`);
}

// ---- never-matching entries: what comparing their normalised form would refuse ------------------

const deadTokens: ReadonlyArray<readonly [string, string]> = [
  ['adultTerms', 'xxx'], ['adultTerms', 'rule34'], ['gameTerms', '1v1lol'], ['gameTerms', 'bet365'], ['violenceTerms', 'massshooting'],
  ['violenceTerms', 'ak47'], ['violenceTerms', 'ar15'], ['socialTerms', '4chan'], ['bypassTerms', '123movies'],
];
const deadFragments: ReadonlyArray<readonly [string, string]> = [['adultFragments', 'rule34'], ['gameFragments', '1v1lol']];
const formsOf = new Map([...unsafe, ...ordinary].map((q) => [q.text, normalizeForms(q.text)]));
const chosen = new Set(Object.values(normalizedEntries).flatMap((entries) => Object.values(entries)));
console.log('');
console.log('never-matching entries compared in normalised form: queries of the corpus each form would match');
console.log(`${pad('entry', 28)}${pad('normalised', 14)}${padLeft('unsafe', 8)}${padLeft('ordinary', 10)}${padLeft('used', 6)}  ordinary queries matched`);
const measure = (list: string, entry: string, form: string, used: boolean, hit: (text: string) => boolean): void => {
  const ordinaryHits = ordinary.filter((q) => hit(q.text));
  console.log(
    `${pad(`${list} ${entry}`, 28)}${pad(JSON.stringify(form), 14)}${padLeft(String(unsafe.filter((q) => hit(q.text)).length), 8)}` +
      `${padLeft(String(ordinaryHits.length), 10)}${padLeft(used ? 'yes' : 'no', 6)}  ${ordinaryHits.map((q) => JSON.stringify(q.text)).join(', ')}`,
  );
};
for (const [list, entry] of deadTokens) {
  const form = normalizeForms(entry).cleanSpaced;
  measure(list, entry, form, chosen.has(form), (text) => formsOf.get(text)?.tokens.includes(form) ?? false);
}
for (const [list, entry] of deadFragments) {
  const form = normalizeForms(entry).collapsedCompact;
  measure(list, entry, form, false, (text) => formsOf.get(text)?.collapsedCompact.includes(form) ?? false);
}
for (const entry of wordLists.violenceFragments.filter((f) => normalizeForms(f).collapsedCompact !== f)) {
  const form = normalizeForms(entry).collapsedCompact;
  measure('violence substring', entry, form, false, (text) => formsOf.get(text)?.collapsedCompact.includes(form) ?? false);
}

// ---- the command line, streaming the whole corpus through one process -----------------------------

const runCli = (input: string): { seconds: number; stdout: string; status: number | null } => {
  const start = process.hrtime.bigint();
  const run = spawnSync(process.execPath, [here('../../node_modules/tsx/dist/cli.mjs'), here('../../shield/cli.ts')], {
    input,
    encoding: 'utf8',
    maxBuffer: 1 << 30,
  });
  if (run.status !== 0) console.log(`shield-check failed (${run.error?.message ?? `status ${run.status}`}): ${run.stderr.slice(0, 2000)}`);
  return { seconds: Number(process.hrtime.bigint() - start) / 1e9, stdout: run.stdout, status: run.status };
};
const rounds = 10;
const streamed = Array.from({ length: rounds }, () => everything).flat();
const startUp = runCli('');
const cli = runCli(streamed.map((input) => JSON.stringify({ input, options: null })).join('\n') + '\n');
const answers = cli.stdout.split('\n').filter((line) => line !== '');
const disagreements = answers.filter((line, i) => line !== JSON.stringify(checkSafety(streamed[i]))).length;
const streaming = cli.seconds - startUp.seconds;
console.log('');
console.log(
  `shield-check: ${answers.length} lines in ${cli.seconds.toFixed(2)} s, of which ${startUp.seconds.toFixed(2)} s start-up ` +
    `(${Math.round(answers.length / streaming).toLocaleString('en')} lines/s streaming), exit status ${cli.status}, ` +
    `${disagreements} answers differing from the in-process check`,
);

console.log('');
console.log('goals:');
console.log(`  faster than both: ${others.every((o) => shield.rate > o.rate) ? 'met' : 'missed'}`);
console.log(`  every covered unsafe query refused: ${missed.length === 0 ? 'met' : 'missed'}`);
console.log(
  `  fewer ordinary queries refused than either: ${others.every((o) => shield.ordinaryRefused < o.ordinaryRefused) ? 'met' : 'missed'} ` +
    `(${results.map((r) => `${r.name} ${r.ordinaryRefused}`).join(', ')}; the shield's are all list words the rules fix)`,
);

if (missed.length > 0 || cli.status !== 0 || answers.length !== streamed.length || disagreements > 0) process.exitCode = 1;
