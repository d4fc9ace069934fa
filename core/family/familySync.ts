import type { ServiceClient } from '../service/client';
import { isPlainObject } from '../storage/shapes';
import type { RootStore } from '../state/rootStore';
import { applyVault, buildVault } from './vault';

const setStatus = (store: RootStore, syncStatus: string): void => store.update((s) => ({ ...s, syncStatus }));

const errorText = (answer: unknown, fallback: string): string =>
  isPlainObject(answer) && typeof answer.error === 'string' && answer.error !== '' ? answer.error : fallback;

export async function pushFamilySync(store: RootStore, service: ServiceClient): Promise<void> {
  setStatus(store, '⏳ Syncing Family Vault...');
  const state = store.getState();
  const result = await service.exchange('POST', '/api/kid-family-sync', {
    code: state.syncCode || undefined,
    vault: buildVault(state),
  });
  if (!result || result.json === undefined) return setStatus(store, '⚠️ Network error while syncing Family Vault.');
  const answer = result.json;
  if (result.ok && isPlainObject(answer) && answer.ok === true && typeof answer.code === 'string' && answer.code !== '') {
    const code = answer.code;
    store.update((s) => ({ ...s, syncCode: code, syncStatus: `✅ Synced! Family Code: ${code}` }));
    return;
  }
  setStatus(store, `⚠️ ${errorText(answer, 'Could not sync right now.')}`);
}

export async function pullFamilySync(store: RootStore, service: ServiceClient, code: string): Promise<void> {
  const trimmed = code.trim();
  if (trimmed === '') return;
  setStatus(store, '⏳ Restoring Family Vault...');
  const result = await service.exchange('GET', '/api/kid-family-sync', { code: trimmed });
  if (!result || result.json === undefined) return setStatus(store, '⚠️ Could not reach Family Cloud Sync.');
  const answer = result.json;
  if (result.ok && isPlainObject(answer) && answer.ok === true && isPlainObject(answer.vault)) {
    const vault = answer.vault;
    const linked = typeof answer.code === 'string' && answer.code !== '' ? answer.code : trimmed;
    store.update((s) => ({ ...applyVault(s, vault), syncCode: linked, syncStatus: `✅ Family Vault linked (${linked})!` }));
    return;
  }
  setStatus(store, `⚠️ ${errorText(answer, 'Sync Code not found.')}`);
}
