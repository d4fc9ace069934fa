import { ShieldAlert } from 'lucide-preact';
import type { ShieldVerdict } from '../../shield/verdict';

export function SafetyNotice({ verdict, onDismiss }: { verdict: ShieldVerdict; onDismiss: () => void }) {
  return (
    <section class="safety-notice" role="alert" aria-labelledby="safety-notice-heading">
      <span class="notice-badge">
        <ShieldAlert size={14} aria-hidden="true" />
        Orvane Kids Guardian Shield
      </span>
      <h2 id="safety-notice-heading" dir="auto">Protected Walled-Garden Notice 🛡️</h2>
      <p>{verdict.friendlyKidMessage}</p>
      <button type="button" class="primary-button" onClick={onDismiss}>
        Got It!
      </button>
    </section>
  );
}
