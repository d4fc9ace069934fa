import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import type { BrowserContext, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { openPage, startHarness, type Harness } from './harness';

const builtInterface = fileURLToPath(new URL('../../build/web', import.meta.url));
const cacheName = 'orvane-kids-safe-v1';
const offlineAssets = ['/', '/manifest.webmanifest', '/icons/icon-192.png', '/icons/icon-512.png'];

let harness: Harness;
beforeAll(async () => {
  // A bare `vite build` leaves the PNG icons out; the offline cache needs them.
  for (const icon of ['icon-192.png', 'icon-512.png']) {
    if (!existsSync(`${builtInterface}/icons/${icon}`)) throw new Error(`build/web/icons/${icon} is missing: run \`npm run build\``);
  }
  harness = await startHarness();
});
afterAll(async () => {
  await harness?.close();
});

/**
 * A context that allows service workers (the harness blocks them). Its page is a plain text
 * file of the origin, which registers nothing by itself, so each test decides when a worker starts.
 */
async function openWorkerPage(
  before: (context: BrowserContext) => Promise<void> = async () => {},
  path = 'sw.js',
): Promise<{ context: BrowserContext; page: Page }> {
  const context = await harness.browser.newContext();
  await before(context);
  const page = await context.newPage();
  await page.goto(new URL(path, harness.baseUrl).href);
  return { context, page };
}

/** Registers /sw.js and waits until it controls the page. */
async function installWorker(page: Page): Promise<void> {
  await page.evaluate(async () => {
    const controlled = new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
    const registration = await navigator.serviceWorker.register('/sw.js', { scope: '/' });
    const worker = registration.installing ?? registration.waiting ?? registration.active;
    const failed = new Promise((_, reject) =>
      worker?.addEventListener('statechange', () => worker.state === 'redundant' && reject(new Error('the worker failed to install'))),
    );
    if (!navigator.serviceWorker.controller) await Promise.race([controlled, failed]);
  });
}

function cacheContents(page: Page) {
  return page.evaluate(async (name) => {
    const names = await caches.keys();
    const cache = await caches.open(name);
    const entries = await Promise.all(
      (await cache.keys()).map(async (request) => {
        const response = await cache.match(request);
        return { path: new URL(request.url).pathname, type: response?.headers.get('content-type') ?? '' };
      }),
    );
    return { names, entries };
  }, cacheName);
}

/** Fetches from inside the page (through the worker); a network error comes back as 'failed'. */
function fetchInPage(page: Page, path: string, init: { method?: string; body?: string; cache?: RequestCache } = {}) {
  return page.evaluate(
    async ({ path, init }) => {
      try {
        const response = await fetch(path, init);
        const body = new Uint8Array(await response.arrayBuffer());
        return { status: response.status, type: response.headers.get('content-type') ?? '', size: body.length, head: Array.from(body.slice(0, 8)) };
      } catch {
        return 'failed' as const;
      }
    },
    { path, init },
  );
}

const pngSignature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];

describe('the service worker', () => {
  it('is registered by the page itself when it starts, for the whole origin', async () => {
    const { context, page } = await openWorkerPage(async () => {}, '');
    await page.getByRole('navigation', { name: 'Modes' }).waitFor();
    const registration = await page.evaluate(async () => {
      const ready = await navigator.serviceWorker.ready;
      return { scope: ready.scope, script: ready.active?.scriptURL, all: (await navigator.serviceWorker.getRegistrations()).length };
    });
    expect(registration).toEqual({ scope: harness.baseUrl, script: `${harness.baseUrl}sw.js`, all: 1 });
    await context.close();
  });

  it('caches the four offline assets and answers them, and only them, without a network', async () => {
    const { context, page } = await openWorkerPage();
    await installWorker(page);

    const { names, entries } = await cacheContents(page);
    expect(names).toEqual([cacheName]);
    expect(entries.map((e) => e.path).sort()).toEqual([...offlineAssets].sort());
    // The real files, not the preview server's page fallback.
    expect(entries.find((e) => e.path === '/icons/icon-192.png')?.type).toMatch(/^image\/png/);
    expect(entries.find((e) => e.path === '/manifest.webmanifest')?.type).not.toMatch(/html/);

    const online = await Promise.all(offlineAssets.map((path) => fetchInPage(page, path)));
    await context.setOffline(true);
    const offline = await Promise.all(offlineAssets.map((path) => fetchInPage(page, path)));
    expect(offline).toEqual(online);
    expect(offline.every((answer) => answer !== 'failed' && answer.status === 200)).toBe(true);
    expect(offline[2]).toMatchObject({ head: pngSignature });

    // The network really is gone for the worker: whatever it did not cache fails. (no-store keeps
    // the browser's own HTTP cache out of the question: the service lets static files be cached.)
    await expect(fetchInPage(page, '/icons/orvane-kids-k.svg', { cache: 'no-store' })).resolves.toBe('failed');
    await expect(fetchInPage(page, '/sw.js', { cache: 'no-store' })).resolves.toBe('failed');
    // A POST to a cached address is never answered from the cache.
    await expect(fetchInPage(page, '/', { method: 'POST', body: '{"query":"volcano"}' })).resolves.toBe('failed');
    await expect(fetchInPage(page, '/manifest.webmanifest', { method: 'POST', body: 'x' })).resolves.toBe('failed');

    await context.setOffline(false);
    await expect(fetchInPage(page, '/icons/orvane-kids-k.svg')).resolves.toMatchObject({ status: 200 });
    await context.close();
  });

  it('passes the network answer through unchanged, whatever its status, even for a cached address', async () => {
    const { context, page } = await openWorkerPage();
    await installWorker(page);

    // Unknown page paths answer the page itself; an unknown service path is a real 404.
    const missing = await page.evaluate(async () => {
      const response = await fetch('/api/kid-no-such-endpoint', { headers: { accept: 'application/json' } });
      return { status: response.status, body: await response.text() };
    });
    const direct = await fetch(`${harness.baseUrl}api/kid-no-such-endpoint`, { headers: { accept: 'application/json' } });
    expect(missing).toEqual({ status: 404, body: await direct.text() });

    const servedBy: (string | null)[] = [];
    await context.route('**/manifest.webmanifest', async (route) => {
      servedBy.push(route.request().serviceWorker() ? 'worker' : 'page');
      await route.fulfill({ status: 404, headers: { 'x-probe': 'kept' }, contentType: 'text/plain', body: 'gone' });
    });
    const answer = await page.evaluate(async () => {
      const response = await fetch('/manifest.webmanifest');
      return { status: response.status, probe: response.headers.get('x-probe'), body: await response.text() };
    });
    expect(answer).toEqual({ status: 404, probe: 'kept', body: 'gone' });
    expect(servedBy).toEqual(['worker']);

    // Run-time answers are never added to the cache.
    await fetchInPage(page, '/icons/orvane-kids-k.svg');
    const { entries } = await cacheContents(page);
    expect(entries.map((e) => e.path).sort()).toEqual([...offlineAssets].sort());
    await context.close();
  });

  it('still installs, with nothing cached, when one offline asset cannot be fetched', async () => {
    const { context, page } = await openWorkerPage(async (context) => {
      await context.route('**/icons/icon-512.png', (route) => route.fulfill({ status: 404, body: '' }));
    });
    await installWorker(page);

    const { entries } = await cacheContents(page);
    expect(entries).toEqual([]);
    await context.setOffline(true);
    await expect(fetchInPage(page, '/')).resolves.toBe('failed');
    await context.close();
  });

  it('a worker with another cache name removes the older caches when it takes over', async () => {
    const { context, page } = await openWorkerPage();
    // A cache left by an older version, before any worker ran.
    await page.evaluate(async () => {
      const old = await caches.open('orvane-kids-safe-v0');
      await old.put('/', new Response('old page'));
    });
    await installWorker(page);
    expect((await cacheContents(page)).names).toEqual([cacheName]);

    // A new version of the worker script; a query keeps the browser from reusing the old one.
    await context.route('**/sw.js?next', async (route) => {
      const current = await (await route.fetch({ url: new URL('/sw.js', harness.baseUrl).href })).text();
      expect(current).toContain(`'${cacheName}'`);
      await route.fulfill({ status: 200, contentType: 'text/javascript', body: current.replace(`'${cacheName}'`, "'orvane-kids-safe-v2'") });
    });
    const names = await page.evaluate(async () => {
      const controlled = new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
      const registration = await navigator.serviceWorker.register('/sw.js?next', { scope: '/' });
      await controlled;
      // Activation (the deletions) completes before the new worker reports "activated".
      const worker = registration.active;
      if (worker && worker.state !== 'activated') {
        await new Promise((resolve) => worker.addEventListener('statechange', () => worker.state === 'activated' && resolve(undefined)));
      }
      return caches.keys();
    });
    expect(names).toEqual(['orvane-kids-safe-v2']);
    await context.close();
  });
});

describe('the install dialog in the browser', () => {
  it.each([
    { width: 375, height: 740 },
    { width: 1280, height: 860 },
  ])('opens from the header as a modal at most 90% high, scrolls under its title bar, and closes only by its buttons ($width px)', async (viewport) => {
    const { context, page } = await openPage(harness, viewport);
    const apps = page.getByRole('button', { name: 'Apps' });
    await apps.click();
    const dialog = page.getByRole('dialog', { name: 'Download Orvane Kids Everywhere' });
    await dialog.waitFor();
    await expect.poll(() => dialog.evaluate((d) => d.contains(document.activeElement))).toBe(true);

    const box = (await dialog.boundingBox())!;
    expect(box.height).toBeLessThanOrEqual(viewport.height * 0.9 + 1);
    expect(box.width).toBeLessThanOrEqual(viewport.width);
    const titleBar = page.locator('.install-titlebar');
    const barTop = (await titleBar.boundingBox())!.y;
    await dialog.evaluate((d) => d.scrollTo(0, d.scrollHeight));
    expect(await dialog.evaluate((d) => d.scrollTop)).toBeGreaterThan(0);
    expect((await titleBar.boundingBox())!.y).toBe(barTop);
    const links = dialog.getByRole('link', { name: /Download Installer/ });
    await expect(links.nth(5).getAttribute('download')).resolves.toBe('Orvane-Kids-Linux-x86_64.rpm');
    // Two entries side by side on wide screens, one above the other on phones.
    const [first, second] = [(await links.nth(0).boundingBox())!, (await links.nth(1).boundingBox())!];
    expect(first.y === second.y).toBe(viewport.width >= 640);

    await page.mouse.click(4, viewport.height - 4); // the dim layer
    await expect(dialog.isVisible()).resolves.toBe(true);
    await dialog.getByRole('button', { name: 'Install Instant App ✨' }).click();
    await expect.poll(() => dialog.count()).toBe(0);
    await expect.poll(() => apps.evaluate((button) => button === document.activeElement)).toBe(true);

    await apps.click();
    await dialog.getByRole('button', { name: 'Close' }).click();
    await expect.poll(() => dialog.count()).toBe(0);
    await context.close();
  });
});

describe('the web app manifest and icons', () => {
  it('serves the manifest with its fields in order and the icons it names', async () => {
    const response = await fetch(`${harness.baseUrl}manifest.webmanifest`);
    expect(response.status).toBe(200);
    const text = await response.text();
    const manifest = JSON.parse(text) as Record<string, unknown>;
    expect(Object.keys(manifest)).toEqual([
      'name',
      'short_name',
      'description',
      'start_url',
      'scope',
      'display',
      'display_override',
      'background_color',
      'theme_color',
      'orientation',
      'categories',
      'icons',
    ]);
    expect(manifest).toEqual({
      name: 'Orvane Kids — Safe Learning Explorer',
      short_name: 'Orvane Kids',
      description:
        '100% Child-Safe Walled-Garden Discovery Browser — Zero Adult Content, Zero Games, Zero Violence, Zero Trackers.',
      start_url: '/',
      scope: '/',
      display: 'standalone',
      display_override: ['window-controls-overlay', 'standalone', 'minimal-ui'],
      background_color: '#f0f9ff',
      theme_color: '#0284c7',
      orientation: 'any',
      categories: ['education', 'kids', 'books'],
      icons: [
        { src: '/icons/orvane-kids-k.svg', sizes: 'any', type: 'image/svg+xml', purpose: 'any' },
        { src: '/icons/icon-192.png', sizes: '192x192', type: 'image/png', purpose: 'any maskable' },
        { src: '/icons/icon-512.png', sizes: '512x512', type: 'image/png', purpose: 'any maskable' },
      ],
    });
    for (const icon of manifest.icons as { src: string; sizes: string; type: string }[]) {
      const file = await fetch(new URL(icon.src, harness.baseUrl));
      expect(file.status).toBe(200);
      expect(file.headers.get('content-type')).toContain(icon.type);
      const bytes = Buffer.from(await file.arrayBuffer());
      if (icon.type === 'image/png') {
        expect([...bytes.subarray(0, 8)]).toEqual(pngSignature);
        const size = `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
        expect(size).toBe(icon.sizes);
        expect(bytes[25]).toBe(6); // colour type RGBA: the corners stay transparent
      } else {
        expect(bytes.toString('utf8')).toContain('viewBox="0 0 108 108"');
      }
    }
  });

  it('links the manifest, the icons and the theme colour from the page, and the PNGs show the design', async () => {
    const { context, page } = await openPage(harness);
    const head = await page.evaluate(() => ({
      manifest: document.querySelector('link[rel="manifest"]')?.getAttribute('href'),
      icon: document.querySelector('link[rel="icon"]')?.getAttribute('href'),
      touch: document.querySelector('link[rel="apple-touch-icon"]')?.getAttribute('href'),
      theme: document.querySelector('meta[name="theme-color"]')?.getAttribute('content'),
    }));
    expect(head).toEqual({
      manifest: '/manifest.webmanifest',
      icon: '/icons/orvane-kids-k.svg',
      touch: '/icons/icon-512.png',
      theme: '#0284c7',
    });

    // Sample points in the 108-unit design: outside the rounded corner, the outline, the dark
    // tile, the yaz bar and the amber badge.
    const samples = { corner: [1, 1], outline: [54, 1.5], tile: [14, 54], bar: [52, 54], badge: [76, 96] };
    for (const size of [192, 512]) {
      const pixels = await page.evaluate(
        async ({ size, samples }) => {
          const image = new Image();
          image.src = `/icons/icon-${size}.png`;
          await image.decode();
          const canvas = document.createElement('canvas');
          canvas.width = image.naturalWidth;
          canvas.height = image.naturalHeight;
          const context2d = canvas.getContext('2d')!;
          context2d.drawImage(image, 0, 0);
          const at = ([x, y]: number[]) => Array.from(context2d.getImageData(Math.floor((x! * size) / 108), Math.floor((y! * size) / 108), 1, 1).data);
          return { width: image.naturalWidth, at: Object.fromEntries(Object.entries(samples).map(([k, point]) => [k, at(point)])) };
        },
        { size, samples },
      );
      const near = (rgba: number[], hex: string) => {
        const want = [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
        return want.every((c, i) => Math.abs(c - rgba[i]!) <= 24) && rgba[3] === 255;
      };
      expect(pixels.width).toBe(size);
      const { corner, outline, tile, bar, badge } = pixels.at as Record<keyof typeof samples, number[]>;
      expect(corner[3]).toBe(0);
      expect({ outline: near(outline, '#34D399'), tile: near(tile, '#0b1520'), bar: near(bar, '#2DD4BF'), badge: near(badge, '#FBBF24') }).toEqual(
        { outline: true, tile: true, bar: true, badge: true },
      );
    }
    await context.close();
  });
});
