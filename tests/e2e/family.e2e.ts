import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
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

const dialog = (page: Page) => page.getByRole('dialog');
const storedSettings = (page: Page) =>
  page.evaluate(() => JSON.parse(localStorage.getItem('orvanekids_parent_settings_v4') ?? '{}') as Record<string, unknown>);

async function openDashboard(page: Page) {
  await page.locator('.shield-button').click();
  await dialog(page).waitFor();
}

async function closeDashboard(page: Page) {
  await dialog(page).getByRole('button', { name: 'Close', exact: true }).click();
  await expect.poll(() => dialog(page).count()).toBe(0);
}

async function addProfile(page: Page, name: string) {
  await dialog(page).getByRole('tab', { name: /Siblings/ }).click();
  await dialog(page).getByRole('textbox', { name: 'Child’s first name' }).fill(name);
  await dialog(page).getByRole('button', { name: 'Create Child Profile' }).click();
}

/** Searches, opens the first article and answers its quiz right, reading the answers from the service. */
async function earnArticleStamp(page: Page, query: string): Promise<string> {
  await page.getByRole('searchbox').fill(query);
  await page.getByRole('button', { name: 'Explore Safely 🚀' }).click();
  const reader = page.waitForResponse((r) => r.url().endsWith('/api/kid-reader'));
  await page.locator('.results > .article-cards .article-card').first().click();
  const { article } = (await (await reader).json()) as { article: { title: string; quiz: { options: string[]; correctIndex: number }[] } };
  const questions = page.locator('.quiz-question');
  for (const [i, q] of article.quiz.entries()) {
    await questions.nth(i).getByRole('button', { name: q.options[q.correctIndex], exact: true }).click();
  }
  await page.getByRole('button', { name: 'Submit Answers & Collect Stamp 🏅' }).click();
  await page.getByText('🎉 Stamp recorded in your Knowledge & Wisdom Passport!').waitFor();
  return article.title;
}

describe('parents and family against the real Learning Service', () => {
  it('a parent PIN locks the dashboard; a wrong PIN is refused; the recovery answer removes it', async () => {
    const { context, page } = await openPage(harness);
    await openDashboard(page);
    await dialog(page).getByRole('textbox', { name: 'Parent PIN' }).fill('2468');
    await dialog(page).getByRole('button', { name: 'Enable Parent PIN' }).click();
    await dialog(page).getByRole('heading', { name: 'Enter 4-Digit Parent PIN' }).waitFor();
    const pin = (await storedSettings(page)).parentPin;
    expect(pin).toMatch(/^pbkdf2-sha256\$/);
    expect(pin).not.toContain('2468');

    await dialog(page).getByRole('textbox', { name: 'Parent PIN' }).fill('1357');
    await dialog(page).getByRole('button', { name: 'Unlock Parent Vault' }).click();
    await expect
      .poll(() => dialog(page).getByRole('alert').textContent())
      .toBe('Incorrect Parent PIN. Try again or use Parent Math Recovery below.');

    await dialog(page).getByRole('textbox', { name: 'Parent PIN' }).fill('2468');
    await dialog(page).getByRole('button', { name: 'Unlock Parent Vault' }).click();
    await dialog(page).getByRole('tab', { name: /Progress & PIN/ }).waitFor();

    await closeDashboard(page);
    await openDashboard(page);
    await dialog(page).getByRole('button', { name: /Forgot PIN\? Reset via Adult Calculation/ }).click();
    const question = (await dialog(page).locator('label[for="dash-recovery-answer"]').textContent()) ?? '';
    const [, a, b, c] = /\((\d+) × (\d+)\) \+ (\d+)/.exec(question) ?? [];
    await dialog(page).locator('#dash-recovery-answer').fill(String(Number(a) * Number(b) + Number(c)));
    await dialog(page).getByRole('button', { name: 'Reset PIN' }).click();
    await dialog(page).getByRole('tab', { name: /Progress & PIN/ }).waitFor();
    await expect(dialog(page).getByText('🔒 PIN Armed').count()).resolves.toBe(0);
    expect(await storedSettings(page)).not.toHaveProperty('parentPin');
    await context.close();
  });

  it('keeps stamps per profile and carries the family to a fresh browser by push and pull', async () => {
    const first = await openPage(harness);
    const page = first.page;
    const title = await earnArticleStamp(page, 'volcano');
    await openDashboard(page);
    await addProfile(page, 'Yuba');
    await dialog(page).getByRole('tab', { name: /Shields/ }).click();
    await dialog(page).getByRole('textbox', { name: 'Word to block' }).fill('Spiders');
    await dialog(page).getByRole('button', { name: /Block$/ }).click();
    await closeDashboard(page);

    // The new profile is active, in the strip, with an empty passport.
    await expect(page.locator('.profile-button').allTextContents()).resolves.toEqual(['🚀 Explorer 1', '🚀 Yuba']);
    await expect(page.getByRole('button', { name: /Passport \(0\)/ }).count()).resolves.toBe(1);
    await page.getByRole('button', { name: '🚀 Explorer 1' }).click();
    await expect.poll(() => page.getByRole('button', { name: /Passport \(1\)/ }).count()).toBe(1);

    await openDashboard(page);
    await dialog(page).getByRole('tab', { name: /Siblings/ }).click();
    await dialog(page).getByRole('button', { name: 'Generate Sync Code' }).click();
    const codeText = dialog(page).locator('.dash-sync strong');
    await expect.poll(() => codeText.textContent(), { timeout: 10_000 }).toMatch(/^OK-[A-Z0-9]{4}-[A-Z0-9]{4}$/);
    const code = (await codeText.textContent()) ?? '';
    await expect(dialog(page).getByText(`✅ Synced! Family Code: ${code}`).count()).resolves.toBe(1);
    await expect(dialog(page).getByRole('button', { name: 'Backup / Sync Now' }).count()).resolves.toBe(1);
    await first.context.close();

    const second = await openPage(harness);
    const fresh = second.page;
    await openDashboard(fresh);
    await dialog(fresh).getByRole('tab', { name: /Siblings/ }).click();
    const codeField = dialog(fresh).getByRole('textbox', { name: 'Family sync code' });
    await codeField.pressSequentially(code.toLowerCase());
    await expect(codeField.inputValue()).resolves.toBe(code);
    await dialog(fresh).getByRole('button', { name: 'Link & Pull Family Data' }).click();
    await expect.poll(() => dialog(fresh).getByText(`✅ Family Vault linked (${code})!`).count()).toBe(1);
    await closeDashboard(fresh);

    await expect(fresh.locator('.profile-button').allTextContents()).resolves.toEqual(['🚀 Explorer 1', '🚀 Yuba']);
    await fresh.getByRole('button', { name: /Passport \(1\)/ }).click();
    await expect.poll(() => fresh.locator('.stamp-title').allTextContents()).toEqual([`${title} (Ages 7-9)`]);
    expect((await storedSettings(fresh)).customBlockedWords).toEqual(['spiders']);
    await second.context.close();
  });

  it("reports a refused explore query to the service's telemetry store", async () => {
    const { context, page } = await openPage(harness);
    await page.getByRole('searchbox').fill('free roblox games now');
    await page.getByRole('button', { name: 'Explore Safely 🚀' }).click();
    await page.getByRole('heading', { name: 'Protected Walled-Garden Notice 🛡️' }).waitFor();
    const rows = () =>
      JSON.parse(
        execFileSync('sqlite3', ['-json', join(harness.dataDir, 'family.sqlite'), 'SELECT raw_input, lang, category FROM telemetry'], {
          encoding: 'utf8',
        }) || '[]',
      ) as unknown[];
    await expect.poll(rows).toEqual([{ raw_input: 'free roblox games now', lang: 'en', category: expect.any(String) }]);
    await context.close();
  });
});
