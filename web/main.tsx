import { render } from 'preact';
import { browserSpeechPlatform } from '../i18n/readAloud';
import { App } from '../core/shell/App';
import { createAppServices } from '../core/shell/services';
import { browserStore } from '../core/storage/keyValueStore';
import './styles/app.css';

const services = createAppServices({
  keyValueStore: browserStore(),
  clock: () => new Date(),
  speech: browserSpeechPlatform,
});

const root = document.getElementById('app');
if (root) render(<App services={services} />, root);
