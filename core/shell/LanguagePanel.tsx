import { languageTable, type LanguageCode } from '../../i18n/languages';

interface LanguagePanelProps {
  current: LanguageCode;
  onChoose: (code: LanguageCode) => void;
  onClose: () => void;
}

export function LanguagePanel({ current, onChoose, onClose }: LanguagePanelProps) {
  return (
    <section class="language-panel" aria-labelledby="language-panel-heading">
      <div class="panel-head">
        <h2 id="language-panel-heading" dir="auto">🌍 Choose Any of 18 World Languages (Full Native Encyclopedia + AI Mentor + Voice):</h2>
        <button type="button" class="close-button" onClick={onClose}>
          Close ✕
        </button>
      </div>
      <div class="language-grid">
        {languageTable.map((l) => (
          <button
            type="button"
            key={l.code}
            class="language-tile"
            lang={l.code}
            aria-pressed={l.code === current}
            onClick={() => onChoose(l.code)}
          >
            <span class="language-flag" aria-hidden="true">
              {l.flag}
            </span>
            <span dir="auto">{l.nativeName}</span>
          </button>
        ))}
      </div>
    </section>
  );
}
