import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { chromium, type Browser, type BrowserContext, type Page } from 'playwright-core';
import { preview, type PreviewServer } from 'vite';

const repoRoot = fileURLToPath(new URL('../..', import.meta.url));
const builtInterface = `${repoRoot}build/web`;

export const chromiumFlags = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
];

export interface Harness {
  baseUrl: string;
  browser: Browser;
  close(): Promise<void>;
}

/** Serves build/web on a free loopback port and starts Debian's chromium. */
export async function startHarness(): Promise<Harness> {
  if (!existsSync(`${builtInterface}/index.html`)) throw new Error('build/web is missing: run `npm run build` first');
  const server: PreviewServer = await preview({
    root: `${repoRoot}web`,
    configFile: false,
    logLevel: 'silent',
    build: { outDir: builtInterface },
    preview: { host: '127.0.0.1', port: 0, strictPort: false, open: false },
  });
  const address = server.httpServer.address();
  if (address === null || typeof address === 'string') throw new Error('preview server has no port');
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: chromiumFlags });
  return {
    baseUrl: `http://127.0.0.1:${address.port}/`,
    browser,
    async close() {
      await browser.close();
      await server.close();
    },
  };
}

export async function openPage(
  harness: Harness,
  viewport = { width: 1280, height: 860 },
): Promise<{ context: BrowserContext; page: Page }> {
  const context = await harness.browser.newContext({ viewport, serviceWorkers: 'block' });
  const page = await context.newPage();
  const errors: string[] = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(harness.baseUrl);
  await page.getByRole('navigation', { name: 'Modes' }).waitFor();
  if (errors.length) throw new Error(`page errors: ${errors.join('; ')}`);
  return { context, page };
}
