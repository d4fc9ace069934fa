import { serviceUrl } from './address';

export type Fetch = (input: string, init?: RequestInit) => Promise<Response>;

/** A JSON call to the Learning Service: undefined for any failure, never a thrown error. */
export interface ServiceClient {
  postJson(path: string, body: Record<string, unknown>): Promise<unknown>;
  getJson(path: string, params: Record<string, string | undefined>): Promise<unknown>;
  /**
   * A call whose answer is read whatever its status: `json` is undefined when the body is not
   * JSON; the whole result is undefined when the request itself failed.
   */
  exchange(
    method: 'GET' | 'POST',
    path: string,
    payload: Record<string, unknown> | Record<string, string | undefined>,
  ): Promise<{ ok: boolean; json: unknown } | undefined>;
  /** The address of a service path, for media that the page streams itself. */
  url(path: string): string;
}

/** Drops fields without a value, as the service expects. */
export function withoutEmpty(body: Record<string, unknown>): Record<string, unknown> {
  return Object.fromEntries(Object.entries(body).filter(([, value]) => value !== undefined && value !== null));
}

export function queryString(params: Record<string, string | undefined>): string {
  const pairs = Object.entries(params)
    .filter((entry): entry is [string, string] => entry[1] !== undefined)
    .map(([key, value]) => `${encodeURIComponent(key)}=${encodeURIComponent(value)}`);
  return pairs.length ? `?${pairs.join('&')}` : '';
}

export function createServiceClient(fetchImpl: Fetch = (input, init) => globalThis.fetch(input, init), url = serviceUrl): ServiceClient {
  const readJson = async (request: Promise<Response>): Promise<unknown> => {
    try {
      const response = await request;
      if (!response.ok) return undefined;
      return (await response.json()) as unknown;
    } catch {
      return undefined;
    }
  };
  // async, so that a fetch that throws at once becomes a rejected promise like any other failure.
  const send = async (method: 'GET' | 'POST', path: string, payload: Record<string, unknown>): Promise<Response> =>
    method === 'POST'
      ? fetchImpl(url(path), {
          method: 'POST',
          headers: { 'Content-Type': 'application/json' },
          body: JSON.stringify(withoutEmpty(payload)),
          credentials: 'omit',
        })
      : fetchImpl(url(path + queryString(payload as Record<string, string | undefined>)), { credentials: 'omit' });
  return {
    url,
    async exchange(method, path, payload) {
      let response: Response;
      try {
        response = await send(method, path, payload);
      } catch {
        return undefined;
      }
      try {
        return { ok: response.ok, json: (await response.json()) as unknown };
      } catch {
        return { ok: response.ok, json: undefined };
      }
    },
    postJson: (path, body) => readJson(send('POST', path, body)),
    getJson: (path, params) => readJson(send('GET', path, params)),
  };
}
