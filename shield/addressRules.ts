import { approvedDomains, reasons } from './tables';
import { trimWhiteSpace } from './textClasses';

const unsafeScheme = /^(?:javascript|data|file|vbscript|blob|about|chrome|edge):/i;
const schemePrefix = /^[A-Za-z][A-Za-z0-9+.-]*:\/\//;
// Labels each followed by a dot, a final label of two or more letters, then an optional path
// without line breaks (the line terminators of ECMAScript).
const hostAndPath = /^(?:[A-Za-z0-9-]+\.)+[A-Za-z]{2,}(?:\/[^\n\r\u2028\u2029]*)?$/;
const httpPrefix = /^https?:\/\//i;

export function hasUnsafeScheme(input: string): boolean {
  return unsafeScheme.test(input);
}

/** A scheme followed by "://", or (with no space anywhere) a bare host name with an optional path. */
export function looksLikeAddress(text: string): boolean {
  const t = trimWhiteSpace(text);
  return schemePrefix.test(t) || (!t.includes(' ') && hostAndPath.test(t));
}

/** Host names the parent added: lower-cased and trimmed; empty entries dropped, since "" would admit every host ending in ".". */
export function parentDomains(customAllowedDomains: unknown): string[] {
  if (!Array.isArray(customAllowedDomains)) return [];
  const domains: string[] = [];
  for (const entry of customAllowedDomains as unknown[]) {
    if (typeof entry !== 'string') continue;
    const domain = trimWhiteSpace(entry.toLowerCase());
    if (domain !== '') domains.push(domain);
  }
  return domains;
}

const isAllowedHost = (host: string, domain: string): boolean => host === domain || host.endsWith(`.${domain}`);

/** Default-deny judgement of an address: the reason of the refusal, or null when the host is allowed. */
export function addressRefusal(input: string, customAllowedDomains: unknown): string | null {
  const target = httpPrefix.test(input) ? input : `https://${input}`;
  let url: URL;
  try {
    url = new URL(target);
  } catch {
    return reasons.malformedUrl;
  }
  if (url.protocol !== 'https:') return reasons.nonHttps;
  const host = url.hostname.toLowerCase();
  if (approvedDomains.some((d) => isAllowedHost(host, d))) return null;
  if (parentDomains(customAllowedDomains).some((d) => isAllowedHost(host, d))) return null;
  return reasons.walledGarden.replace('{host}', () => host);
}
