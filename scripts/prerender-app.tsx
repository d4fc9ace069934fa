/**
 * The shell in its start state (English, mode "explore", one empty tab, the default profile)
 * as HTML, for the packaged page's first paint; web/main.tsx hydrates it.
 */
import { renderToString } from 'preact-render-to-string';
import { App } from '../core/shell/App';
import { createAppServices } from '../core/shell/services';
import { memoryStore } from '../core/storage/keyValueStore';
import { browserSpeechPlatform } from '../i18n/readAloud';

export function renderStartState(): string {
  const services = createAppServices({
    keyValueStore: memoryStore(),
    clock: () => new Date(),
    // Nothing leaves the build: the start state makes no request.
    fetch: () => Promise.reject(new Error('no requests while pre-rendering')),
    speech: browserSpeechPlatform,
    print: () => undefined,
    pageVisible: () => true,
  });
  return renderToString(<App services={services} />);
}
