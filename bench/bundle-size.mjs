// Size of the built interface: every script and style, and what the first load of the
// explore home fetches (index.html, its entry script and style and their static imports).
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';

const root = new URL('../build/web/', import.meta.url).pathname;
const firstLoadGoal = 120 * 1024;

const brotli = (bytes) =>
  brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;

function* files(dir) {
  for (const name of readdirSync(dir)) {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) yield* files(path);
    else yield path;
  }
}

const assets = [...files(root)].filter((p) => /\.(js|css)$/.test(p));
const size = (paths) =>
  paths.reduce(
    (sum, p) => {
      const bytes = readFileSync(p);
      return { raw: sum.raw + bytes.length, brotli: sum.brotli + brotli(bytes) };
    },
    { raw: 0, brotli: 0 },
  );

// Follow static imports from the page's own tags; dynamic imports load later, on entering a mode.
const html = readFileSync(join(root, 'index.html'), 'utf8');
const firstLoad = new Set();
const queue = [...html.matchAll(/(?:src|href)="\/([^"]+\.(?:js|css))"/g)].map((m) => join(root, m[1]));
while (queue.length) {
  const path = queue.pop();
  if (firstLoad.has(path)) continue;
  firstLoad.add(path);
  if (!path.endsWith('.js')) continue;
  const code = readFileSync(path, 'utf8');
  for (const m of code.matchAll(/(?:^|[;\s}])import\s*(?:[\w*{}\s,$]+from\s*)?["']\.\/([^"']+)["']/g)) {
    queue.push(join(path, '..', m[1]));
  }
}

const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
const all = size(assets);
const first = size([...firstLoad]);
console.log('interface size (scripts and styles)');
console.log(`  all:        ${kb(all.raw).padStart(10)} raw   ${kb(all.brotli).padStart(9)} brotli   (${assets.length} files)`);
console.log(`  first load: ${kb(first.raw).padStart(10)} raw   ${kb(first.brotli).padStart(9)} brotli   (${firstLoad.size} files)`);
for (const p of [...firstLoad].sort()) console.log(`    ${relative(root, p)}`);
console.log(`  first load / goal (120 KB brotli): ${(first.brotli / firstLoadGoal).toFixed(2)}`);
