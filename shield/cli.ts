import { createInterface } from 'node:readline';
import { answerLine } from './cliLine';

/**
 * shield-check: JSON Lines in on standard input, one {"input", "options"} per line; one verdict
 * per line out, in the same order. Blank lines are skipped. A line that cannot be judged is
 * answered with {"error": "..."} in its place, reported on standard error, and makes the exit
 * status 1 once every line has been answered.
 */
async function main(): Promise<number> {
  const lines = createInterface({ input: process.stdin, crlfDelay: Infinity });
  let lineNumber = 0;
  let failures = 0;
  for await (const line of lines) {
    lineNumber++;
    if (line.trim() === '') continue;
    const answer = answerLine(line);
    if ('error' in answer) {
      failures++;
      process.stderr.write(`shield-check: line ${lineNumber}: ${answer.error}\n`);
    }
    // One write per answer, so that a caller that waits for each answer before sending the next line is served at once.
    if (!process.stdout.write(`${JSON.stringify(answer)}\n`)) {
      await new Promise<void>((resolve) => process.stdout.once('drain', resolve));
    }
  }
  return failures === 0 ? 0 : 1;
}

main().then(
  (status) => {
    process.exitCode = status;
  },
  (error: unknown) => {
    process.stderr.write(`shield-check: ${error instanceof Error ? error.message : String(error)}\n`);
    process.exitCode = 2;
  },
);
