import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { openPage, startHarness, type Harness } from './harness';

let harness: Harness;
beforeAll(async () => {
  harness = await startHarness();
});
afterAll(async () => {
  await harness?.close();
});

describe('run-time translation in a real browser', () => {
  it('fetches a list once and serves it from the persistent cache after a reload', async () => {
    const { context, page } = await openPage(harness);
    const requests: { lang: string; namespace: string; strings: string[] }[] = [];
    await page.route('**/api/kid-translate', async (route) => {
      const body = route.request().postDataJSON() as { lang: string; namespace: string; strings: string[] };
      requests.push(body);
      await route.fulfill({ json: { ok: true, translations: body.strings.map((s) => `FR ${s}`) } });
    });
    const tagline = page.locator('.world-tagline');
    const english = await tagline.textContent();

    await page.getByRole('button', { name: 'FR', exact: true }).click();
    await expect.poll(() => tagline.textContent()).toBe(`FR ${english}`);
    expect(requests).toHaveLength(1);
    expect(requests[0]).toMatchObject({ lang: 'fr', namespace: 'world_wisdom_7-9' });
    expect(requests[0]?.strings).toHaveLength(13);
    await expect(page.locator('.topic-card strong').first().textContent()).resolves.toMatch(/^FR /);

    await page.reload();
    await page.getByRole('navigation', { name: 'Modes' }).waitFor();
    await expect.poll(() => tagline.textContent()).toBe(`FR ${english}`);
    expect(requests).toHaveLength(1);
    await context.close();
  });
});
