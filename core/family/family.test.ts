import { describe, expect, it } from 'vitest';
import { createServiceClient } from '../service/client';
import { memoryStore } from '../storage/keyValueStore';
import { defaultProfile } from '../storage/records';
import { derive } from '../state/derive';
import { initialRootState, type RootState } from '../state/rootState';
import { createRootStore } from '../state/rootStore';
import { pullFamilySync, pushFamilySync } from './familySync';
import { addSibling, deleteSibling, selectSibling } from './profiles';
import { applyVault, buildVault } from './vault';

const now = new Date(2026, 2, 7, 9, 0);
const two = (): RootState => ({
  ...initialRootState(),
  profiles: [
    { ...defaultProfile, id: 'sib_a', name: 'Amal', lang: 'ar', ageBand: '4-6' },
    { ...defaultProfile, id: 'sib_b', name: 'Badr', lang: 'fr', ageBand: '13-16' },
  ],
  activeProfileId: 'sib_a',
  lang: 'ar',
  settings: { ...initialRootState().settings, ageGroup: '4-6' },
});

describe('profiles', () => {
  it('selecting follows the profile’s language and band and refreshes the active search', () => {
    const base = two();
    const searching = { ...base, tabs: [{ ...base.tabs[0]!, activeQuery: 'moon' }] };
    const { state, refresh } = selectSibling(searching, 'sib_b');
    expect([state.activeProfileId, state.lang, state.settings.ageGroup]).toEqual(['sib_b', 'fr', '13-16']);
    expect(refresh).toEqual({ kind: 'search', query: 'moon', band: '13-16', lang: 'fr', country: '' });
    expect(selectSibling(base, 'nobody').state).toBe(base);
  });

  it('adding makes the new profile active with its name cut to 24 characters', () => {
    const state = addSibling(two(), `  ${'N'.repeat(30)}  `, '🦉', '10-12', 'de', now);
    const profile = derive(state).profile;
    expect(profile).toMatchObject({ id: `sib_${now.getTime()}`, name: 'N'.repeat(24), avatar: '🦉', ageBand: '10-12', lang: 'de' });
    expect([state.lang, state.settings.ageGroup]).toEqual(['de', '10-12']);
    expect(addSibling(two(), '   ', '🦉', '10-12', 'de', now).profiles).toHaveLength(2);
  });

  it('adds no seventh profile', () => {
    let state = two();
    for (let i = 0; i < 6; i++) state = addSibling(state, `c${i}`, '🐼', '7-9', 'en', new Date(now.getTime() + i));
    expect(state.profiles).toHaveLength(6);
  });

  it('removing the active profile selects the first remaining; the last one stays', () => {
    const { state } = deleteSibling(two(), 'sib_a');
    expect(state.profiles.map((p) => p.id)).toEqual(['sib_b']);
    expect([state.activeProfileId, state.lang, state.settings.ageGroup]).toEqual(['sib_b', 'fr', '13-16']);
    expect(deleteSibling(state, 'sib_b').state).toBe(state);
  });
});

describe('vault', () => {
  it('round-trips the family state and folds an older band', () => {
    const base = { ...two(), stampsByProfile: { sib_a: [{ id: 'stamp_x', title: 'X', earnedAt: 'd', score: '1/1' }] } };
    const vault = JSON.parse(JSON.stringify(buildVault(base))) as Record<string, unknown>;
    vault.settings = { ageGroup: '8-10', customBlockedWords: ['boo'] };
    const applied = applyVault(initialRootState(), vault);
    expect(applied.profiles).toEqual(base.profiles);
    expect(applied.activeProfileId).toBe('sib_a');
    expect(applied.lang).toBe('ar');
    expect(applied.settings).toEqual({ ageGroup: '7-9', customBlockedWords: ['boo'], customAllowedDomains: [] });
    expect(applied.stampsByProfile).toEqual(base.stampsByProfile);
  });

  it('keeps the device’s profiles when the vault’s list is empty, and applies the rest', () => {
    const device = two();
    const applied = applyVault(device, { siblings: [], savedNotebook: [{ title: 'Moon', slug: 'Moon', lang: 'en' }] });
    expect(applied.profiles).toBe(device.profiles);
    expect(applied.notebook).toEqual([{ title: 'Moon', slug: 'Moon', lang: 'en' }]);
  });
});

describe('family sync', () => {
  const setup = (respond: (url: string, init?: RequestInit) => Response | Promise<Response>) => {
    const calls: { url: string; body: unknown }[] = [];
    const kv = memoryStore();
    const store = createRootStore(kv, () => now);
    const service = createServiceClient(async (url, init) => {
      calls.push({ url, body: init?.body ? JSON.parse(String(init.body)) : undefined });
      return respond(url, init);
    }, (path) => path);
    return { store, service, calls, kv };
  };
  const json = (body: unknown, status = 200) => new Response(JSON.stringify(body), { status });

  it('the first push sends no code and stores the code it gets', async () => {
    const { store, service, calls, kv } = setup(() => json({ ok: true, code: 'OK-ABCD-EFGH' }));
    await pushFamilySync(store, service);
    expect(calls[0]?.body).not.toHaveProperty('code');
    expect(calls[0]?.body).toHaveProperty('vault.siblings');
    expect(store.getState()).toMatchObject({ syncCode: 'OK-ABCD-EFGH', syncStatus: '✅ Synced! Family Code: OK-ABCD-EFGH' });
    expect(kv.entries()['orvanekids_family_sync_code_v5']).toBe('OK-ABCD-EFGH');
    await pushFamilySync(store, service);
    expect(calls[1]?.body).toHaveProperty('code', 'OK-ABCD-EFGH');
  });

  it.each([
    ['a refusal with an error', () => json({ ok: false, error: 'Vault too large.' }, 413), '⚠️ Vault too large.'],
    ['a refusal without one', () => json({ ok: false }, 500), '⚠️ Could not sync right now.'],
    ['a network failure', () => Promise.reject(new Error('down')), '⚠️ Network error while syncing Family Vault.'],
    ['an answer that is not JSON', () => new Response('<html>', { status: 502 }), '⚠️ Network error while syncing Family Vault.'],
  ])('push reports %s', async (_, respond, status) => {
    const { store, service } = setup(respond);
    await pushFamilySync(store, service);
    expect(store.getState().syncStatus).toBe(status);
    expect(store.getState().syncCode).toBe('');
  });

  it('pull applies the vault and links the code; an unknown code shows the service’s error', async () => {
    const vault = buildVault(two());
    const { store, service, calls } = setup((url) =>
      url.includes('OK-GOOD') ? json({ ok: true, vault, code: 'OK-GOOD-0000' }) : json({ ok: false, error: 'Unknown family code.' }, 404),
    );
    await pullFamilySync(store, service, '  OK-GOOD-0000 ');
    expect(calls[0]?.url).toBe('/api/kid-family-sync?code=OK-GOOD-0000');
    expect(store.getState()).toMatchObject({ lang: 'ar', activeProfileId: 'sib_a', syncStatus: '✅ Family Vault linked (OK-GOOD-0000)!' });
    await pullFamilySync(store, service, 'OK-BAD');
    expect(store.getState().syncStatus).toBe('⚠️ Unknown family code.');
    await pullFamilySync(store, service, '   ');
    expect(calls).toHaveLength(2);
  });
});
