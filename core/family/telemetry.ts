import type { LanguageCode } from '../../i18n/languages';
import type { ServiceClient } from '../service/client';
import type { ParentSettings } from '../storage/records';

/** Reports a refused text to the Learning Service; fire and forget, every failure ignored. */
export function reportRefusal(service: ServiceClient, settings: ParentSettings, rawInput: string, lang: LanguageCode): void {
  void service
    .postJson('/api/kid-telemetry', {
      rawInput,
      lang,
      customBlockedWords: settings.customBlockedWords,
      customAllowedDomains: settings.customAllowedDomains,
    })
    .catch(() => undefined);
}
