/**
 * The parent PIN is kept as a salted PBKDF2-SHA-256 hash, written as
 * "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>". Older data (and data pulled from older
 * devices) holds the four digits as typed; those are still accepted and compared as text.
 */

export const pinHashScheme = 'pbkdf2-sha256';

/** About 0.12–0.15 s in Chromium on one desktop core; verification starts on the fourth digit, so the wait hides behind the click. */
export const pinIterations = 210_000;

const saltBytes = 16;
const hashBytes = 32;
/** A stored hash naming more rounds than this is refused rather than left to stall the lock screen. */
const maxIterations = 2_000_000;

const legacyPinPattern = /^[0-9]{4}$/;

/** The stored value as text, or "" when no PIN is set. */
export function storedPin(value: unknown): string {
  if (typeof value === 'string') return value;
  // A record pulled from elsewhere may carry the digits as a JSON number.
  if (typeof value === 'number' && Number.isFinite(value)) return String(value);
  return '';
}

export function isPinSet(value: unknown): boolean {
  return storedPin(value) !== '';
}

/** Four digits as typed: a PIN from before hashing, to be replaced at the next settings write. */
export function isLegacyPin(value: unknown): boolean {
  return legacyPinPattern.test(storedPin(value));
}

interface ParsedHash {
  iterations: number;
  salt: Uint8Array<ArrayBuffer>;
  hash: Uint8Array<ArrayBuffer>;
}

function toBase64(bytes: Uint8Array): string {
  let binary = '';
  for (const b of bytes) binary += String.fromCharCode(b);
  return btoa(binary);
}

function fromBase64(text: string): Uint8Array<ArrayBuffer> | null {
  if (!/^[A-Za-z0-9+/]+={0,2}$/.test(text)) return null;
  try {
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    return bytes;
  } catch {
    return null;
  }
}

function parsePinHash(stored: string): ParsedHash | null {
  const parts = stored.split('$');
  if (parts.length !== 4 || parts[0] !== pinHashScheme) return null;
  const [, iterationText = '', saltText = '', hashText = ''] = parts;
  if (!/^[1-9][0-9]{0,9}$/.test(iterationText)) return null;
  const iterations = Number(iterationText);
  if (iterations > maxIterations) return null;
  const salt = fromBase64(saltText);
  const hash = fromBase64(hashText);
  if (!salt || !hash || salt.length < 8 || hash.length < 16 || hash.length > 64) return null;
  return { iterations, salt, hash };
}

export function isPinHash(value: unknown): value is string {
  return typeof value === 'string' && parsePinHash(value) !== null;
}

async function derive(pin: string, salt: Uint8Array<ArrayBuffer>, iterations: number, length: number): Promise<Uint8Array> {
  const key = await crypto.subtle.importKey('raw', new TextEncoder().encode(pin), 'PBKDF2', false, ['deriveBits']);
  const bits = await crypto.subtle.deriveBits({ name: 'PBKDF2', hash: 'SHA-256', salt, iterations }, key, length * 8);
  return new Uint8Array(bits);
}

/** A fresh salted hash of the PIN, in the stored form. */
export async function hashPin(pin: string, iterations: number = pinIterations): Promise<string> {
  const salt = crypto.getRandomValues(new Uint8Array(saltBytes));
  const hash = await derive(pin, salt, iterations, hashBytes);
  return `${pinHashScheme}$${iterations}$${toBase64(salt)}$${toBase64(hash)}`;
}

/** Compares every byte whatever the first difference, so the time taken does not tell where they part. */
function sameBytes(a: Uint8Array, b: Uint8Array): boolean {
  if (a.length !== b.length) return false;
  let diff = 0;
  for (let i = 0; i < a.length; i++) diff |= (a[i] ?? 0) ^ (b[i] ?? 0);
  return diff === 0;
}

/**
 * Whether the typed entry opens the stored PIN. A hash is checked by deriving again; any other
 * stored text (the four digits of older data) is compared as text, as it always was.
 */
export async function verifyPin(entry: string, stored: unknown): Promise<boolean> {
  const text = storedPin(stored);
  if (text === '') return false;
  const typed = entry.trim();
  if (!text.startsWith(`${pinHashScheme}$`)) return typed === text;
  const parsed = parsePinHash(text);
  if (!parsed) return false;
  const derived = await derive(typed, parsed.salt, parsed.iterations, parsed.hash.length);
  return sameBytes(derived, parsed.hash);
}

/** Whether the entry can be compared at once, without deriving a hash. */
export function verifiesAsText(stored: unknown): boolean {
  return !storedPin(stored).startsWith(`${pinHashScheme}$`);
}
