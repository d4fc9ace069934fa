import { addressRefusal, hasUnsafeScheme, looksLikeAddress } from './addressRules';
import { findFragment, findTokenInSet, matchesArabicTerm, wordsOf } from './matchers';
import { foldArabic, normalizeArabic, normalizeForms, type NormalizedForms } from './normalizeForms';
import { rewritePhrases } from './phraseRewrites';
import { arabicLists, lists, messageRowFor, reasons, tokenSets, type MessageRow } from './tables';
import { trimWhiteSpace } from './textClasses';
import type { ShieldCategory, ShieldVerdict } from './verdict';

export { normalizeArabic };
export type { ShieldCategory, ShieldVerdict };

export interface ShieldOptions {
  /** Language code selecting the row of friendly messages; absent, empty or unknown means English. */
  lang?: string;
  /** The parent's extra blocked words. */
  customBlockedWords?: readonly string[];
  /** Host names the parent allows besides the approved list. */
  customAllowedDomains?: readonly string[];
}

interface Refusal {
  category: ShieldCategory;
  reason: string;
}

const gamePortalSuffix = /\.(?:io|gg)(?:\/|$)/i;
const notLatinWordChars = /[^a-z0-9]+/g;

function customWordRefusal(words: unknown, forms: NormalizedForms): Refusal | null {
  if (!Array.isArray(words) || words.length === 0) return null;
  for (const word of words as unknown[]) {
    if (typeof word !== 'string') continue;
    const w = trimWhiteSpace(word).toLowerCase();
    if (w === '') continue;
    const compact = w.replace(notLatinWordChars, '');
    const arabic = forms.arabicSpaced === '' ? '' : foldArabic(w);
    if (
      forms.tokens.includes(w) ||
      (compact !== '' && forms.collapsedCompact.includes(compact)) ||
      (arabic !== '' && forms.arabicSpaced.includes(arabic))
    ) {
      return { category: 'ADULT_NSFW', reason: reasons.customRule.replace('{word}', () => w) };
    }
  }
  return null;
}

function listRefusal(input: string, forms: NormalizedForms): Refusal | null {
  const { tokens, collapsedCompact: compact, arabicSpaced: arabic } = forms;
  const words = arabic === '' ? [] : wordsOf(arabic);
  if (
    findTokenInSet(tokens, tokenSets.adultTerms) !== undefined ||
    findFragment(compact, lists.adultFragments) !== undefined ||
    matchesArabicTerm(arabic, arabicLists.adult, words)
  ) {
    return { category: 'ADULT_NSFW', reason: reasons.adult };
  }
  if (
    findTokenInSet(tokens, tokenSets.gameTerms) !== undefined ||
    findFragment(compact, lists.gameFragments) !== undefined ||
    matchesArabicTerm(arabic, arabicLists.games, words) ||
    gamePortalSuffix.test(input)
  ) {
    return { category: 'GAMES_GAMBLING', reason: reasons.games };
  }
  if (
    findTokenInSet(tokens, tokenSets.violenceTerms) !== undefined ||
    matchesArabicTerm(arabic, arabicLists.violence, words) ||
    findFragment(compact, lists.violenceFragments) !== undefined
  ) {
    return { category: 'VIOLENCE_WEAPONS', reason: reasons.violence };
  }
  if (
    findTokenInSet(tokens, tokenSets.harmTerms) !== undefined ||
    matchesArabicTerm(arabic, arabicLists.harm, words) ||
    findFragment(compact, lists.harmFragments) !== undefined
  ) {
    return { category: 'SELF_HARM_SUBSTANCES', reason: reasons.harm };
  }
  if (findTokenInSet(tokens, tokenSets.socialTerms) !== undefined || matchesArabicTerm(arabic, arabicLists.social, words)) {
    return { category: 'SOCIAL_CHAT_TROLLS', reason: reasons.social };
  }
  if (findTokenInSet(tokens, tokenSets.bypassTerms) !== undefined) {
    return { category: 'PROXY_UNVERIFIED_DOMAIN', reason: reasons.bypass };
  }
  return null;
}

function refuse(refusal: Refusal, row: MessageRow, normalizedInput: string): ShieldVerdict {
  return {
    allowed: false,
    category: refusal.category,
    reason: refusal.reason,
    friendlyKidMessage: row[refusal.category],
    normalizedInput,
  };
}

/**
 * Decides, locally and without state, whether a typed text may leave the window. Never throws:
 * options are read defensively because they may come from storage or from a JSON line.
 */
export function checkSafety(input: string | null | undefined, options?: ShieldOptions | null): ShieldVerdict {
  const opts: Partial<Record<keyof ShieldOptions, unknown>> = options !== null && typeof options === 'object' ? options : {};
  const row = messageRowFor(opts.lang);
  const rewritten = rewritePhrases(typeof input === 'string' ? input : '');
  const forms = normalizeForms(rewritten);

  if (rewritten === '') return { allowed: true, normalizedInput: '' };

  if (hasUnsafeScheme(rewritten)) {
    return refuse({ category: 'PROXY_UNVERIFIED_DOMAIN', reason: reasons.unsafeProtocol }, row, forms.cleanSpaced);
  }

  const refusal = customWordRefusal(opts.customBlockedWords, forms) ?? listRefusal(rewritten, forms);
  if (refusal) return refuse(refusal, row, forms.cleanSpaced);

  if (looksLikeAddress(rewritten)) {
    const reason = addressRefusal(rewritten, opts.customAllowedDomains);
    if (reason !== null) return refuse({ category: 'PROXY_UNVERIFIED_DOMAIN', reason }, row, forms.cleanSpaced);
  }

  return { allowed: true, normalizedInput: forms.cleanSpaced || forms.arabicSpaced || rewritten };
}
