import { ageBands, type AgeBand } from '../../i18n/ageBands';
import type { UiTexts } from '../../i18n/uiTexts';

interface BandPickerProps {
  band: AgeBand;
  texts: UiTexts;
  onChoose: (band: AgeBand) => void;
}

export function BandPicker({ band, texts, onChoose }: BandPickerProps) {
  return (
    <div class="band-picker" role="group" aria-label="Age band">
      {ageBands.map((b) => (
        <button type="button" key={b} class="band-button" data-band={b} aria-pressed={b === band} onClick={() => onChoose(b)}>
          {texts.ageShortByBand[b]}
        </button>
      ))}
    </div>
  );
}
