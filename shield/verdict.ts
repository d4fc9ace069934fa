/** The answer of a safety check; the Learning Service sends its refusals in the same shape. */
export interface ShieldVerdict {
  allowed: boolean;
  category?: string;
  reason?: string;
  friendlyKidMessage?: string;
  normalizedInput: string;
}
