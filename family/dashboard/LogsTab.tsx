import { Trash2 } from 'lucide-preact';
import type { ParentDashboardProps } from './ParentDashboardProps';

type LogsTabProps = Pick<ParentDashboardProps, 'blockedEvents' | 'learningHistory' | 'onClearHistory'>;

export function LogsTab({ blockedEvents, learningHistory, onClearHistory }: LogsTabProps) {
  return (
    <div class="dash-stack">
      <section class="dash-card" aria-labelledby="dash-blocked-heading">
        <h3 id="dash-blocked-heading" dir="auto">{`🛡️ Blocked Attempts (${blockedEvents.length})`}</h3>
        {blockedEvents.length === 0 ? (
          <p class="dash-muted" dir="auto">
            Zero blocked attempts recorded on this device.
          </p>
        ) : (
          // Scrollable, so it must be reachable from the keyboard.
          <ul class="dash-blocked" tabIndex={0} aria-labelledby="dash-blocked-heading">
            {blockedEvents.map((entry, index) => (
              <li key={`${index}:${entry.id}`} class="dash-blocked-entry" dir="auto">
                <span>
                  <strong>{entry.category}</strong>:{' '}
                  <bdi>{`“${entry.rawInput}”`}</bdi>
                </span>
                <time class="dash-muted">{entry.timestamp}</time>
              </li>
            ))}
          </ul>
        )}
      </section>

      <section class="dash-card" aria-labelledby="dash-history-heading">
        <div class="dash-card-head">
          <h3 id="dash-history-heading" dir="auto">{`📖 Recent Safe Study Topics (${learningHistory.length})`}</h3>
          {learningHistory.length > 0 && (
            <button dir="auto" type="button" class="secondary-button dash-with-icon" onClick={onClearHistory}>
              <Trash2 size={14} aria-hidden="true" />
              Clear History
            </button>
          )}
        </div>
        {learningHistory.length > 0 && (
          <ul class="dash-chips" aria-labelledby="dash-history-heading">
            {learningHistory.map((entry, index) => (
              <li key={`${index}:${entry.query}`} class="dash-chip" dir="auto">
                <bdi>{entry.query}</bdi> {`(${entry.timestamp})`}
              </li>
            ))}
          </ul>
        )}
      </section>
    </div>
  );
}
