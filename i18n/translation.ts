import { useEffect, useState } from 'preact/hooks';

/** Translation of a view's English texts through the Learning Service, cached in memory and in storage. */

export const translationStoragePrefix = 'ok_tr_v1_';

export function translationCacheKey(lang: string, namespace: string, source: readonly string[]): string {
  return `${lang}::${namespace}::${source.length}::${(source[0] ?? '').slice(0, 32)}`;
}

/** A list of exactly as many texts as the source, or nothing. */
export function acceptedTranslations(value: unknown, expected: number): string[] | undefined {
  if (!Array.isArray(value) || value.length !== expected) return undefined;
  return value.map((item) => (typeof item === 'string' ? item : ''));
}

export interface TranslationDeps {
  postJson(path: string, body: Record<string, unknown>): Promise<unknown>;
  read(key: string): string | null;
  write(key: string, value: string): void;
}

export interface Translator {
  /** What to show at once: a translation already known, or the source. */
  cached(lang: string, namespace: string, source: readonly string[]): readonly string[];
  /** A translation from memory, storage or the service; undefined when none can be had. */
  fetch(lang: string, namespace: string, source: readonly string[]): Promise<readonly string[] | undefined>;
}

export function createTranslator(deps: TranslationDeps): Translator {
  const memory = new Map<string, readonly string[]>();

  const fromStorage = (key: string, expected: number): string[] | undefined => {
    const text = deps.read(translationStoragePrefix + key);
    if (text === null) return undefined;
    try {
      return acceptedTranslations(JSON.parse(text), expected);
    } catch {
      return undefined;
    }
  };

  return {
    cached(lang, namespace, source) {
      if (lang === 'en') return source;
      return memory.get(translationCacheKey(lang, namespace, source)) ?? source;
    },
    async fetch(lang, namespace, source) {
      if (lang === 'en' || source.length === 0) return undefined;
      const key = translationCacheKey(lang, namespace, source);
      const known = memory.get(key);
      if (known && known.length === source.length) return known;
      const stored = fromStorage(key, source.length);
      if (stored) {
        memory.set(key, stored);
        return stored;
      }
      const answer = await deps.postJson('/api/kid-translate', { lang, namespace, strings: [...source] });
      if (typeof answer !== 'object' || answer === null || (answer as { ok?: unknown }).ok !== true) return undefined;
      const translations = acceptedTranslations((answer as { translations?: unknown }).translations, source.length);
      if (!translations) return undefined;
      memory.set(key, translations);
      deps.write(translationStoragePrefix + key, JSON.stringify(translations));
      return translations;
    },
  };
}

/**
 * The texts to show for a list: English at first (or a translation already known), replaced by
 * the translation when it arrives. Recomputed only when the language or the cache key changes;
 * an answer for a key that is no longer shown is dropped.
 */
export function useTranslatedList(
  translator: Translator,
  lang: string,
  namespace: string,
  source: readonly string[],
): readonly string[] {
  const key = translationCacheKey(lang, namespace, source);
  const [shown, setShown] = useState<{ key: string; list: readonly string[] }>(() => ({
    key,
    list: translator.cached(lang, namespace, source),
  }));

  useEffect(() => {
    let current = true;
    setShown({ key, list: translator.cached(lang, namespace, source) });
    void translator.fetch(lang, namespace, source).then((list) => {
      if (current && list) setShown({ key, list });
    });
    return () => {
      current = false;
    };
    // The source is deliberately left out: same key, same translation.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [translator, lang, key]);

  // Never show another key's translation while this key's is on its way.
  return shown.key === key ? shown.list : translator.cached(lang, namespace, source);
}
