import { hydrate, render } from 'preact';
import { browserSpeechPlatform } from '../i18n/readAloud';
import { App } from '../core/shell/App';
import { createAppServices } from '../core/shell/services';
import { browserStore } from '../core/storage/keyValueStore';
import './styles/app.css';
import './styles/explore.css';
import './styles/reader.css';

const services = createAppServices({
  keyValueStore: browserStore(),
  clock: () => new Date(),
  speech: browserSpeechPlatform,
  print: () => window.print(),
  pageVisible: () => document.visibilityState === 'visible',
});

const root = document.getElementById('app');
// The packaged page arrives pre-rendered in its start state: take that markup over.
if (root) (root.firstElementChild ? hydrate : render)(<App services={services} />, root);
