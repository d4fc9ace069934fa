import { KeyRound, Lock } from 'lucide-preact';
import type { JSX } from 'preact';
import { useEffect, useRef } from 'preact/hooks';
import { keepPinDigits } from './edits';
import { checkAhead, recoveryQuestion, submitPin, submitRecovery } from './lock';
import { patchView, type DashboardView } from './viewState';

interface LockPanelProps {
  view: DashboardView;
  storedPin: string;
}

export function LockPanel({ view, storedPin }: LockPanelProps) {
  const answerField = useRef<HTMLInputElement>(null);
  // The link that opened the form is gone; the answer field takes its focus.
  useEffect(() => {
    if (view.recoveryShown && (!document.activeElement || document.activeElement === document.body)) answerField.current?.focus();
  }, [view.recoveryShown]);

  const onPinInput = (event: JSX.TargetedEvent<HTMLInputElement>) => {
    const field = event.currentTarget;
    const digits = keepPinDigits(field.value);
    // Put the filtered text back even when the state stays the same (a letter typed after digits).
    field.value = digits;
    patchView({ pinEntry: digits });
    checkAhead(digits, storedPin);
  };

  return (
    <section class="dash-lock" aria-labelledby="dash-lock-heading">
      <Lock class="dash-lock-icon" size={36} aria-hidden="true" />
      <h3 id="dash-lock-heading" dir="auto">
        Enter 4-Digit Parent PIN
      </h3>
      <p class="dash-muted" dir="auto">
        Parent settings, screen-time schedules, and safety logs are protected so children cannot alter rules.
      </p>
      <form
        class="dash-lock-form"
        onSubmit={(event) => {
          event.preventDefault();
          void submitPin(storedPin);
        }}
      >
        <input
          class="dash-pin-input"
          type="password"
          inputMode="numeric"
          autoComplete="off"
          maxLength={4}
          placeholder="••••"
          aria-label="Parent PIN"
          data-autofocus
          value={view.pinEntry}
          onInput={onPinInput}
        />
        <button dir="auto" type="submit" class="primary-button" disabled={view.verifying} aria-busy={view.verifying}>
          Unlock Parent Vault
        </button>
      </form>
      {view.error !== '' && (
        <p class="dash-error" role="alert" dir="auto">
          {view.error}
        </p>
      )}
      {view.recoveryShown ? (
        <form
          class="dash-recovery"
          onSubmit={(event) => {
            event.preventDefault();
            submitRecovery();
          }}
        >
          <label for="dash-recovery-answer" dir="auto">
            {`Adult Verification: Solve ${recoveryQuestion} = ?`}
          </label>
          <div class="dash-row">
            <input
              ref={answerField}
              id="dash-recovery-answer"
              class="dash-input dash-recovery-input"
              type="number"
              inputMode="numeric"
              autoComplete="off"
              value={view.recoveryAnswer}
              onInput={(event) => patchView({ recoveryAnswer: event.currentTarget.value })}
            />
            <button dir="auto" type="submit" class="secondary-button">
              Reset PIN
            </button>
          </div>
        </form>
      ) : (
        <button dir="auto" type="button" class="dash-link" onClick={() => patchView({ recoveryShown: true })}>
          <KeyRound size={14} aria-hidden="true" />
          Forgot PIN? Reset via Adult Calculation
        </button>
      )}
    </section>
  );
}
