import type { BrowserContext, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { openPage, startHarness, type Harness } from './harness';

let harness: Harness;
beforeAll(async () => {
  harness = await startHarness();
});
afterAll(async () => {
  await harness?.close();
});

const article = {
  title: 'Volcano',
  paragraphs: ['A volcano is an opening in the ground.'],
  quiz: [
    { question: 'What comes out of a volcano?', options: ['Lava', 'Milk'], correctIndex: 0 },
    { question: 'Where is a volcano?', options: ['In the sky', 'On the ground'], correctIndex: 1 },
    { question: 'Is lava hot?', options: ['Yes', 'No'], correctIndex: 0 },
  ],
  wikiLang: 'en',
};

/** A page whose clock starts at the given local time, with parent settings already stored. */
async function pageAt(time: string, settings: object): Promise<{ context: BrowserContext; page: Page }> {
  const context = await harness.browser.newContext({ viewport: { width: 1280, height: 860 }, serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.clock.install({ time: new Date(time) });
  await page.goto(harness.baseUrl);
  await page.evaluate((s) => localStorage.setItem('orvanekids_parent_settings_v4', JSON.stringify(s)), settings);
  await page.reload();
  await page.getByRole('navigation', { name: 'Modes' }).waitFor();
  return { context, page };
}

describe('passport and screen time in a real browser', () => {
  it('a passed quiz puts a stamp in the passport and the mode bar counts it', async () => {
    const { context, page } = await openPage(harness);
    await page.route('**/api/kid-search', (route) =>
      route.fulfill({ json: { ok: true, articles: [{ id: 'v', title: 'Volcano', summary: 's', badge: 'Earth', wikiSlug: 'Volcano', wikiLang: 'en' }] } }),
    );
    await page.route('**/api/kid-reader', (route) => route.fulfill({ json: { ok: true, article } }));
    await expect(page.getByRole('button', { name: /Passport \(0\)/ }).count()).resolves.toBe(1);
    await page.getByRole('searchbox').fill('volcano');
    await page.getByRole('button', { name: 'Explore Safely 🚀' }).click();
    await page.locator('.article-card').first().click();
    await page.getByRole('button', { name: 'Lava' }).click();
    await page.getByRole('button', { name: 'On the ground' }).click();
    await page.getByRole('button', { name: 'No', exact: true }).click();
    await page.getByRole('button', { name: 'Submit Answers & Collect Stamp 🏅' }).click();
    await expect(page.getByText('🎉 Stamp recorded in your Knowledge & Wisdom Passport!').count()).resolves.toBe(1);
    await expect(page.locator('.quiz-option[data-verdict="wrong"]').textContent()).resolves.toBe('No');

    await page.getByRole('button', { name: 'View Passport →' }).click();
    await expect.poll(() => page.locator('.stamp-title').allTextContents()).toEqual(['Volcano (Ages 7-9)']);
    await expect(page.locator('.stamp-score').textContent()).resolves.toBe('Verified • 2/3');
    await expect(page.getByRole('button', { name: /Passport \(1\)/ }).count()).resolves.toBe(1);

    // Printing the passport keeps its content and drops the navigation.
    await page.emulateMedia({ media: 'print' });
    for (const selector of ['.mode-bar', '.site-footer', '.mode-banner', '.passport .secondary-button']) {
      await expect(page.locator(selector).first().isVisible(), selector).resolves.toBe(false);
    }
    await expect(page.locator('.stamp-card').isVisible()).resolves.toBe(true);
    await context.close();
  });

  it('a 30-minute limit locks the main area at the 30th counted minute', async () => {
    const { context, page } = await pageAt('2026-03-07T10:00:00', { ageGroup: '7-9', customBlockedWords: [], customAllowedDomains: [], dailyLimitMinutes: 30 });
    await page.clock.runFor(29 * 60_000);
    await expect(page.locator('.lock-screen').count()).resolves.toBe(0);
    await page.clock.runFor(60_000);
    await expect.poll(() => page.locator('.lock-badge').textContent()).toBe('Healthy Daily Study Goal Reached (30 mins)');
    await expect(page.getByRole('heading', { name: 'Wonderful Learning Today, 🚀 Explorer 1!' }).count()).resolves.toBe(1);
    await expect(page.locator('.lock-figures dd').allTextContents()).resolves.toEqual(['0', '0', '30m']);
    // The header and the mode bar stay usable.
    await expect(page.getByRole('navigation', { name: 'Modes' }).isVisible()).resolves.toBe(true);

    // A parent grants 30 minutes from the dashboard: unlocked until minute 60.
    await page.getByRole('button', { name: 'Parent Guardian Unlock / +30m Bonus' }).click();
    await page.getByRole('tab', { name: /Study Timer & Bedtime/ }).click();
    await page.getByRole('button', { name: '+30m Bonus Today' }).click();
    await page.getByRole('dialog').getByRole('button', { name: 'Close', exact: true }).click();
    await expect.poll(() => page.locator('.lock-screen').count()).toBe(0);
    await page.clock.runFor(29 * 60_000);
    await expect(page.locator('.lock-screen').count()).resolves.toBe(0);
    await page.clock.runFor(60_000);
    await expect.poll(() => page.locator('.lock-badge').textContent()).toBe('Healthy Daily Study Goal Reached (60 mins)');
    await context.close();
  });

  it.each([
    ['23:00', true],
    ['06:59', true],
    ['07:00', false],
    ['20:29', false],
  ])('bedtime 20:30–07:00 at %s locks: %s', async (time, locked) => {
    const { context, page } = await pageAt(`2026-03-07T${time}:00`, {
      ageGroup: '7-9',
      customBlockedWords: [],
      customAllowedDomains: [],
      bedtimeEnabled: true,
      bedtimeStart: '20:30',
      bedtimeEnd: '07:00',
    });
    await expect(page.locator('.lock-screen').count()).resolves.toBe(locked ? 1 : 0);
    if (locked) await expect(page.locator('.lock-badge').textContent()).resolves.toBe('Quiet Bedtime Hours (20:30 – 07:00)');
    await context.close();
  });
});
