/**
 * The key-value store as the interface sees it. Every access is guarded: a store that is
 * missing, full or refuses access behaves as empty for reads and silently drops writes.
 */
export interface KeyValueStore {
  read(key: string): string | null;
  write(key: string, value: string): void;
  remove(key: string): void;
}

type WebStorageLike = Pick<Storage, 'getItem' | 'setItem' | 'removeItem'>;

export function guardedStore(getStorage: () => WebStorageLike | null | undefined): KeyValueStore {
  const storage = (): WebStorageLike | null => {
    try {
      return getStorage() ?? null;
    } catch {
      // Some browsers throw on merely touching localStorage when it is disabled.
      return null;
    }
  };
  return {
    read(key) {
      try {
        return storage()?.getItem(key) ?? null;
      } catch {
        return null;
      }
    },
    write(key, value) {
      try {
        storage()?.setItem(key, value);
      } catch {
        // Full or refused: the in-memory state already holds the change.
      }
    },
    remove(key) {
      try {
        storage()?.removeItem(key);
      } catch {
        // Same as a refused write.
      }
    },
  };
}

export function browserStore(): KeyValueStore {
  return guardedStore(() => globalThis.localStorage);
}

/** An in-memory store, for tests and for pages where Web Storage is unavailable. */
export function memoryStore(initial: Record<string, string> = {}): KeyValueStore & { entries(): Record<string, string> } {
  const map = new Map(Object.entries(initial));
  return {
    read: (key) => map.get(key) ?? null,
    write: (key, value) => void map.set(key, value),
    remove: (key) => void map.delete(key),
    entries: () => Object.fromEntries(map),
  };
}
