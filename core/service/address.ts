import { hostAssetName, hostBridgeName, hostScheme, learningServiceOrigin } from './hostIdentity';

export interface PageLocation {
  protocol: string;
  hostname: string;
}

/** Inside the desktop host when any one of its three marks is present. */
export function isInsideHost(location: PageLocation, globals: object): boolean {
  return location.protocol === hostScheme || location.hostname === hostAssetName || hostBridgeName in globals;
}

/** The address of a service path: the service origin in front inside the host, unchanged on the web. */
export function serviceUrl(
  path: string,
  location: PageLocation = globalThis.location,
  globals: object = globalThis,
): string {
  return isInsideHost(location, globals) ? `${learningServiceOrigin}${path}` : path;
}
