import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { openPage, startHarness, type Harness } from './harness';

let harness: Harness;
beforeAll(async () => {
  harness = await startHarness();
});
afterAll(async () => {
  await harness?.close();
});

/** A short silent WAV: 8 kHz, 8-bit mono. */
function silentWav(seconds: number): Buffer {
  const samples = Math.round(8000 * seconds);
  const wav = Buffer.alloc(44 + samples, 128);
  wav.write('RIFF', 0);
  wav.writeUInt32LE(36 + samples, 4);
  wav.write('WAVEfmt ', 8);
  wav.writeUInt32LE(16, 16);
  wav.writeUInt16LE(1, 20);
  wav.writeUInt16LE(1, 22);
  wav.writeUInt32LE(8000, 24);
  wav.writeUInt32LE(8000, 28);
  wav.writeUInt16LE(1, 32);
  wav.writeUInt16LE(8, 34);
  wav.write('data', 36);
  wav.writeUInt32LE(samples, 40);
  return wav;
}

const article = {
  title: 'Moon',
  paragraphs: ['The Moon circles the Earth.', 'It has no air.'],
  chapters: [{ heading: 'Phases', paragraphs: ['The Moon seems to change shape.'] }],
  glossary: [{ term: 'orbit', definition: 'a path around something' }],
  relatedTopics: ['Sun'],
  quiz: [{ question: 'What does the Moon circle?', options: ['The Earth', 'Mars'], correctIndex: 0 }],
  sourceLabel: 'Starter Encyclopedia',
  wikiLang: 'en',
};

/** Records synthesis instead of speaking, and finishes each utterance at once. */
async function recordSynthesis(page: Page) {
  await page.addInitScript(() => {
    const spoken: { text: string; lang: string; rate: number }[] = [];
    (window as unknown as { __spoken: typeof spoken }).__spoken = spoken;
    speechSynthesis.speak = (utterance: SpeechSynthesisUtterance) => {
      spoken.push({ text: utterance.text, lang: utterance.lang, rate: utterance.rate });
      setTimeout(() => utterance.onend?.(new Event('end') as SpeechSynthesisEvent), 50);
    };
  });
}

async function openMoon(page: Page) {
  await page.route('**/api/kid-search', (route) =>
    route.fulfill({ json: { ok: true, articles: [{ id: 'm', title: 'Moon', summary: 's', badge: 'Space', wikiSlug: 'Moon', wikiLang: 'en' }] } }),
  );
  await page.route('**/api/kid-reader', (route) => route.fulfill({ json: { ok: true, article } }));
  await page.getByRole('searchbox').fill('moon');
  await page.getByRole('button', { name: 'Explore Safely 🚀' }).click();
  await page.locator('.article-card').first().click();
  await page.getByRole('heading', { name: 'Moon', level: 2 }).waitFor();
}

describe('read-aloud in a real browser', () => {
  it("plays the service's audio for the article", async () => {
    const { context, page } = await openPage(harness);
    await recordSynthesis(page);
    await page.reload();
    const ttsRequests: string[] = [];
    await page.route('**/api/kid-tts**', async (route) => {
      ttsRequests.push(route.request().url());
      await route.fulfill({ body: silentWav(1.5), contentType: 'audio/wav' });
    });
    await openMoon(page);
    await page.getByRole('button', { name: 'Read Aloud (EN)' }).click();
    await expect.poll(() => page.getByRole('button', { name: 'Stop Voice' }).count()).toBe(1);
    const url = new URL(ttsRequests[0]!);
    expect(url.searchParams.get('lang')).toBe('en');
    expect(url.searchParams.get('text')).toBe('Moon. The Moon circles the Earth. It has no air.');
    await expect.poll(() => page.getByRole('button', { name: 'Read Aloud (EN)' }).count(), { timeout: 8000 }).toBe(1);
    expect(await page.evaluate(() => (window as unknown as { __spoken: unknown[] }).__spoken)).toEqual([]);
    await context.close();
  });

  it('falls back to speech synthesis when the service fails', async () => {
    const { context, page } = await openPage(harness);
    await recordSynthesis(page);
    await page.reload();
    await page.route('**/api/kid-tts**', (route) => route.fulfill({ status: 503, body: 'busy' }));
    await openMoon(page);
    await page.getByRole('button', { name: 'Read Aloud (EN)' }).click();
    await expect
      .poll(() => page.evaluate(() => (window as unknown as { __spoken: unknown[] }).__spoken))
      .toEqual([{ text: 'Moon. The Moon circles the Earth. It has no air.', lang: expect.any(String), rate: expect.closeTo(0.94, 5) }]);
    await expect.poll(() => page.getByRole('button', { name: 'Read Aloud (EN)' }).count()).toBe(1);
    await context.close();
  });
});
