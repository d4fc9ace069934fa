// Pre-renders the packaged page's start state into OUT_DIR/index.html (after `vite build`) and
// writes the not-found page OUT_DIR/404.html unless web/public supplied one.
// Usage: node scripts/prerender.mjs OUT_DIR
import { access, readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { createServer } from 'vite';

const outDir = process.argv[2];
if (!outDir) {
  console.error('usage: node scripts/prerender.mjs OUT_DIR');
  process.exit(2);
}

const repoRoot = fileURLToPath(new URL('..', import.meta.url));
const mount = '<div id="app"></div>';
const notFoundText = '404: This page could not be found.';
// The asset server replaces this with a fresh nonce in each answer and lists it in style-src.
const noncePlaceholder = '__ORVANE_STYLE_NONCE__';

const notFoundPage = `<!doctype html>
<html lang="en">
  <head>
    <meta charset="utf-8" />
    <meta name="viewport" content="width=device-width, initial-scale=1" />
    <title>${notFoundText}</title>
    <style nonce="${noncePlaceholder}">
      body { margin: 0; min-height: 100vh; display: grid; place-items: center; font-family: system-ui, sans-serif; color: #0f172a; background: #f0f9ff; }
      h1 { font-size: 1.25rem; font-weight: 600; }
    </style>
  </head>
  <body>
    <h1>${notFoundText}</h1>
  </body>
</html>
`;

const vite = await createServer({
  root: join(repoRoot, 'web'),
  configFile: join(repoRoot, 'vite.config.ts'),
  logLevel: 'error',
  appType: 'custom',
  server: { middlewareMode: true, hmr: false, ws: false },
});
try {
  const { renderStartState } = await vite.ssrLoadModule(join(repoRoot, 'scripts/prerender-app.tsx'));
  const shell = renderStartState();
  if (!shell) throw new Error('the shell rendered nothing');

  const pagePath = join(outDir, 'index.html');
  const page = await readFile(pagePath, 'utf8');
  if (page.split(mount).length !== 2) throw new Error(`${pagePath} needs exactly one ${mount}`);
  await writeFile(pagePath, page.replace(mount, () => `<div id="app">${shell}</div>`));
  const notFoundPath = join(outDir, '404.html');
  if (!(await access(notFoundPath).then(() => true, () => false))) await writeFile(notFoundPath, notFoundPage);
} finally {
  await vite.close();
}
