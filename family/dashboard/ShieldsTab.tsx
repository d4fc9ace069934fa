import { Ban, ShieldCheck } from 'lucide-preact';
import { approvedDomains } from '../../shield/tables';
import { blockedWordOf, withBlockedWord, withoutBlockedWord } from './edits';
import type { ParentDashboardProps } from './ParentDashboardProps';
import { writeSettings } from './settingsWriter';
import { patchView, type DashboardView } from './viewState';

type ShieldsTabProps = Pick<ParentDashboardProps, 'settings'> & { view: DashboardView };

const shieldTiles: readonly { title: string; text: string }[] = [
  { title: 'Zero Adult / NSFW Content', text: 'Strict 18-language lexical + article content inspection' },
  { title: 'Zero Games & Gambling', text: 'Blocks Roblox, Fortnite, Minecraft, Poki, casinos & lootboxes' },
  { title: 'Zero Violence, Gore & Horror', text: 'Filters weapons, horror, self-harm & graphic history' },
  { title: 'Zero Social Media & Stranger Chat', text: 'Blocks TikTok, Instagram, Snapchat, Discord & YouTube comments' },
];

export function ShieldsTab({ settings, view }: ShieldsTabProps) {
  const block = () => {
    const word = blockedWordOf(view.customWord);
    if (word === '') return;
    void writeSettings((s) => withBlockedWord(s, word));
    patchView({ customWord: '' });
  };

  return (
    <div class="dash-stack">
      <ul class="dash-shields">
        {shieldTiles.map((tile) => (
          <li key={tile.title} class="dash-shield">
            <ShieldCheck size={22} aria-hidden="true" />
            <span>
              <strong dir="auto">{tile.title}</strong>
              <span class="dash-muted" dir="auto">
                {tile.text}
              </span>
            </span>
          </li>
        ))}
      </ul>

      <section class="dash-card" aria-labelledby="dash-words-heading">
        <h3 id="dash-words-heading" dir="auto">
          Custom Parent-Blocked Keywords
        </h3>
        <form
          class="dash-row"
          onSubmit={(event) => {
            event.preventDefault();
            block();
          }}
        >
          <input
            class="dash-input"
            type="text"
            autoComplete="off"
            dir="auto"
            aria-label="Word to block"
            placeholder="Add custom word to block..."
            value={view.customWord}
            onInput={(event) => patchView({ customWord: event.currentTarget.value })}
          />
          <button dir="auto" type="submit" class="primary-button dash-with-icon">
            <Ban size={16} aria-hidden="true" /> Block
          </button>
        </form>
        {settings.customBlockedWords.length > 0 && (
          <ul class="dash-chips" aria-label="Blocked words">
            {settings.customBlockedWords.map((word, index) => (
              <li key={`${index}:${word}`} class="dash-chip" dir="auto">
                <bdi>{word}</bdi>
                <button
                  type="button"
                  class="dash-chip-remove"
                  aria-label={`Stop blocking “${word}”`}
                  onClick={() => void writeSettings((s) => withoutBlockedWord(s, word))}
                >
                  ×
                </button>
              </li>
            ))}
          </ul>
        )}
      </section>

      <p class="dash-domains" dir="ltr">
        <strong>{`Default-Deny Walled-Garden Domains (${approvedDomains.length}):`}</strong>{' '}
        {approvedDomains.join(', ')}
      </p>
    </div>
  );
}
