/** The six refusal categories, as written on the wire and in storage. */
export const SHIELD_CATEGORIES = [
  'ADULT_NSFW',
  'GAMES_GAMBLING',
  'VIOLENCE_WEAPONS',
  'SELF_HARM_SUBSTANCES',
  'SOCIAL_CHAT_TROLLS',
  'PROXY_UNVERIFIED_DOMAIN',
] as const;

export type ShieldCategory = (typeof SHIELD_CATEGORIES)[number];

/**
 * The answer of a safety check; the Learning Service sends its refusals in the same shape.
 * `category` stays a plain string because refusals read from the service may carry any text;
 * the local check only ever writes a `ShieldCategory`.
 */
export interface ShieldVerdict {
  allowed: boolean;
  category?: string;
  reason?: string;
  friendlyKidMessage?: string;
  normalizedInput: string;
}
