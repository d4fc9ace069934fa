/**
 * How the page recognises the desktop host, and where the Learning Service lives from there.
 * The host serves the page from `orvanekids://app/`; the service origin is fixed at build time
 * (VITE_LEARNING_SERVICE_ORIGIN; local builds use the loopback service).
 */
export const hostScheme = 'orvanekids:';
export const hostAssetName = 'app';
export const hostBridgeName = '__orvaneKidsHost';

export const learningServiceOrigin: string =
  (import.meta.env?.VITE_LEARNING_SERVICE_ORIGIN as string | undefined) || 'http://127.0.0.1:8787';
