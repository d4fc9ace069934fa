import { createReadAloud, type ReadAloud, type SpeechPlatform } from '../../i18n/readAloud';
import { createTranslator, type Translator } from '../../i18n/translation';
import { checkSafety } from '../../shield/checkSafety';
import { createExploreOperations, type ExploreOperations } from '../explore/operations';
import { reportRefusal } from '../family/telemetry';
import { createServiceClient, type Fetch, type ServiceClient } from '../service/client';
import type { KeyValueStore } from '../storage/keyValueStore';
import { createRootStore, type RootStore } from '../state/rootStore';

/** Everything the shell works with, built once per page. */
export interface AppServices {
  store: RootStore;
  service: ServiceClient;
  explore: ExploreOperations;
  readAloud: ReadAloud;
  translator: Translator;
  print: () => void;
  pageVisible: () => boolean;
}

export interface Platform {
  keyValueStore: KeyValueStore;
  clock: () => Date;
  fetch?: Fetch;
  serviceUrl?: (path: string) => string;
  speech: (serviceUrl: (path: string) => string) => SpeechPlatform;
  /** Opens the print dialog. */
  print: () => void;
  /** Whether the page is visible to the child right now. */
  pageVisible: () => boolean;
}

export function createAppServices(platform: Platform): AppServices {
  const store = createRootStore(platform.keyValueStore, platform.clock);
  const service = createServiceClient(platform.fetch, platform.serviceUrl);
  const readAloud = createReadAloud(platform.speech(service.url));
  const translator = createTranslator({
    postJson: service.postJson,
    read: (key) => platform.keyValueStore.read(key),
    write: (key, value) => platform.keyValueStore.write(key, value),
  });
  const explore = createExploreOperations({
    store,
    service,
    checkSafety: (input, options) => checkSafety(input, options),
    stopSpeaking: readAloud.stopSpeaking,
    reportBlocked: (input, _verdict, lang) => reportRefusal(service, store.getState().settings, input, lang),
  });
  return { store, service, explore, readAloud, translator, print: platform.print, pageVisible: platform.pageVisible };
}
