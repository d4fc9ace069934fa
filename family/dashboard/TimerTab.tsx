import { Clock, Moon, Plus } from 'lucide-preact';
import {
  bedtimeTimes,
  dailyLimitChoices,
  dailyLimitOf,
  isTimeOfDay,
  withBedtimeTime,
  withBedtimeToggled,
  withDailyLimit,
} from './edits';
import type { ParentDashboardProps } from './ParentDashboardProps';
import { writeSettings } from './settingsWriter';

type TimerTabProps = Pick<ParentDashboardProps, 'settings' | 'stats' | 'onGrantBonusMinutes'>;

export function TimerTab({ settings, stats, onGrantBonusMinutes }: TimerTabProps) {
  const limit = dailyLimitOf(settings);
  const bedtime = settings.bedtimeEnabled === true;
  const times = bedtimeTimes(settings);

  return (
    <div class="dash-stack">
      <section class="dash-card" aria-labelledby="dash-limit-heading">
        <div class="dash-card-head">
          <h3 id="dash-limit-heading" dir="auto">
            <Clock size={18} aria-hidden="true" /> Healthy Daily Screen-Time Limit
          </h3>
          <button dir="auto" type="button" class="secondary-button dash-with-icon" onClick={() => onGrantBonusMinutes(30)}>
            <Plus size={14} aria-hidden="true" />
            +30m Bonus Today
          </button>
        </div>
        <p class="dash-muted" dir="auto">
          {`Today used: ${stats.todayMinutesUsed} minutes. Choose a gentle daily limit:`}
        </p>
        <div class="dash-choices" role="group" aria-labelledby="dash-limit-heading">
          {dailyLimitChoices.map((choice) => (
            <button
              dir="auto"
              type="button"
              key={choice.minutes}
              class="dash-choice"
              aria-pressed={choice.minutes === limit}
              onClick={() => void writeSettings((s) => withDailyLimit(s, choice.minutes))}
            >
              {choice.label}
            </button>
          ))}
        </div>
      </section>

      <section class="dash-card" aria-labelledby="dash-bedtime-heading">
        <div class="dash-card-head">
          <h3 id="dash-bedtime-heading" dir="auto">
            <Moon size={18} aria-hidden="true" /> Bedtime Quiet Hours
          </h3>
          <button
            dir="auto"
            type="button"
            class="dash-toggle"
            aria-pressed={bedtime}
            onClick={() => void writeSettings(withBedtimeToggled)}
          >
            {bedtime ? '🌙 Bedtime ON' : 'Enable Bedtime'}
          </button>
        </div>
        <p class="dash-muted" dir="auto">
          Automatically shows a calm goodnight screen during sleep hours so children rest well.
        </p>
        {bedtime && (
          <div class="dash-times">
            <label class="dash-time">
              <span dir="auto">Sleep Starts:</span>
              <input
                class="dash-input"
                type="time"
                value={times.start}
                onInput={(event) => {
                  const value = event.currentTarget.value;
                  if (isTimeOfDay(value)) void writeSettings((s) => withBedtimeTime(s, 'bedtimeStart', value));
                }}
              />
            </label>
            <label class="dash-time">
              <span dir="auto">Morning Wake:</span>
              <input
                class="dash-input"
                type="time"
                value={times.end}
                onInput={(event) => {
                  const value = event.currentTarget.value;
                  if (isTimeOfDay(value)) void writeSettings((s) => withBedtimeTime(s, 'bedtimeEnd', value));
                }}
              />
            </label>
          </div>
        )}
      </section>
    </div>
  );
}
