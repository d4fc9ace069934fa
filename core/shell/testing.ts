import type { SpeechPlatform } from '../../i18n/readAloud';
import { memoryStore } from '../storage/keyValueStore';
import { createAppServices, type AppServices } from './services';

/** Services over an in-memory store, a scripted service and a silent speech platform, for view tests. */
export function testServices(
  stored: Record<string, string> = {},
  answer: (path: string, body: unknown) => unknown = () => ({ ok: true }),
): AppServices & { kv: ReturnType<typeof memoryStore>; requests: { path: string; body: unknown }[] } {
  const kv = memoryStore(stored);
  const requests: { path: string; body: unknown }[] = [];
  const speech: SpeechPlatform = {
    serviceUrl: (path) => path,
    fetch: () => Promise.reject(new Error('offline')),
    createPlayer: () => ({ setRate: () => {}, play: () => Promise.reject(new Error('no audio')), stop: () => {} }),
    objectUrl: () => 'blob:test',
    revokeObjectUrl: () => {},
    synthesis: () => undefined,
  };
  const services = createAppServices({
    keyValueStore: kv,
    clock: () => new Date(2026, 2, 7, 9, 0),
    fetch: async (url, init) => {
      const body = init?.body ? (JSON.parse(String(init.body)) as unknown) : undefined;
      requests.push({ path: url, body });
      return new Response(JSON.stringify(answer(url, body)), { status: 200, headers: { 'Content-Type': 'application/json' } });
    },
    serviceUrl: (path) => path,
    speech: () => speech,
    print: () => {},
    pageVisible: () => true,
  });
  return { ...services, kv, requests };
}
