import { KeyRound } from 'lucide-preact';
import { ageAcademies, ageBands, normalizeAgeBand } from '../../i18n/ageBands';
import { textsFor } from '../../i18n/textsByLanguage';
import { keepPinDigits, withAgeBand, withoutPin, withPin } from './edits';
import type { ParentDashboardProps } from './ParentDashboardProps';
import { isPinSet } from './pin';
import { writeSettings } from './settingsWriter';
import { patchView, type DashboardView } from './viewState';

export const examplePin = '4816';

type ReportTabProps = Pick<ParentDashboardProps, 'lang' | 'settings' | 'stats'> & { view: DashboardView };

async function savePin(digits: string): Promise<void> {
  patchView({ newPin: '', savingPin: true, pinSaveFailed: false });
  try {
    await writeSettings((s) => withPin(s, digits), { newPin: true });
    patchView({ savingPin: false });
  } catch {
    patchView({ savingPin: false, pinSaveFailed: true });
  }
}

export function ReportTab({ lang, settings, stats, view }: ReportTabProps) {
  const texts = textsFor(lang);
  const pinSet = isPinSet(settings.parentPin);
  const band = normalizeAgeBand(settings.ageGroup);
  const tiles = [
    { value: String(stats.stampsCount), label: '🏅 Scholar Stamps' },
    { value: String(stats.completedLessonsCount), label: '📚 Course Lessons' },
    { value: String(stats.vocabPracticedCount), label: '🗣️ Words Practiced' },
    { value: `${stats.todayMinutesUsed}m`, label: '⏱️ Study Time Today' },
  ];

  return (
    <div class="dash-stack">
      <ul class="dash-tiles" aria-label="Progress">
        {tiles.map((tile) => (
          <li class="dash-tile" key={tile.label}>
            <span class="dash-tile-value" dir="ltr">{tile.value}</span>
            <span class="dash-tile-label" dir="auto">
              {tile.label}
            </span>
          </li>
        ))}
      </ul>

      <section class="dash-card" aria-labelledby="dash-pin-heading">
        <div class="dash-card-head">
          <h3 id="dash-pin-heading" dir="auto">
            <KeyRound size={18} aria-hidden="true" /> 4-Digit Parent PIN Lock
          </h3>
          {pinSet && (
            <button dir="auto" type="button" class="secondary-button" onClick={() => void writeSettings(withoutPin)}>
              Remove PIN
            </button>
          )}
        </div>
        <p class="dash-muted" dir="auto">
          Prevent older children from changing their age band, bedtime rules, or clearing history.
        </p>
        <form
          class="dash-row"
          onSubmit={(event) => {
            event.preventDefault();
            const digits = keepPinDigits(view.newPin);
            if (digits.length === 4 && !view.savingPin) void savePin(digits);
          }}
        >
          <input
            class="dash-input dash-pin-input"
            type="password"
            inputMode="numeric"
            autoComplete="off"
            maxLength={4}
            aria-label={pinSet ? 'New parent PIN' : 'Parent PIN'}
            placeholder={pinSet ? 'Change 4-digit PIN' : `Set 4-digit PIN (e.g. ${examplePin})`}
            value={view.newPin}
            onInput={(event) => {
              const field = event.currentTarget;
              field.value = keepPinDigits(field.value);
              patchView({ newPin: field.value, pinSaveFailed: false });
            }}
          />
          <button
            dir="auto"
            type="submit"
            class="primary-button"
            disabled={view.newPin.length !== 4 || view.savingPin}
            aria-busy={view.savingPin}
          >
            {pinSet ? 'Update PIN' : 'Enable Parent PIN'}
          </button>
        </form>
        {view.pinSaveFailed && (
          <p class="dash-error" role="alert">
            The PIN could not be saved on this device. Nothing was changed.
          </p>
        )}
      </section>

      <section class="dash-card" aria-labelledby="dash-band-heading">
        <h3 id="dash-band-heading" dir="auto">
          Active Child Developmental Academy Level
        </h3>
        <div class="dash-bands">
          {ageBands.map((b) => (
            <button
              dir="auto"
              type="button"
              key={b}
              class="dash-band"
              aria-pressed={b === band}
              onClick={() => void writeSettings((s) => withAgeBand(s, b))}
            >
              <span class="dash-band-emoji" aria-hidden="true">
                {ageAcademies[b].emoji}
              </span>
              <span class="dash-band-text">
                <strong dir="auto">{texts.academyNameByAge[b]}</strong>
                <span class="dash-muted" dir="auto">
                  {texts.pedagogySummaryByAge[b]}
                </span>
              </span>
            </button>
          ))}
        </div>
      </section>
    </div>
  );
}
