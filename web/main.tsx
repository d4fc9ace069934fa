import { render } from 'preact';
import { App } from '../core/shell/App';
import { browserStore } from '../core/storage/keyValueStore';
import './styles/app.css';

const stopSpeech = (): void => {
  try {
    globalThis.speechSynthesis?.cancel();
  } catch {
    // No speech facility: nothing to stop.
  }
};

const root = document.getElementById('app');
if (root) render(<App store={browserStore()} stopSpeech={stopSpeech} />, root);
