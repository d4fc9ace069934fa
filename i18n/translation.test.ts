import { describe, expect, it, vi } from 'vitest';
import { acceptedTranslations, createTranslator, translationCacheKey, translationStoragePrefix } from './translation';

describe('translationCacheKey', () => {
  it.each([
    [['How do volcanoes form and why do they erupt?', 'b'], 'fr::tutor_starters_7-9::2::How do volcanoes form and why do'],
    [[], 'fr::tutor_starters_7-9::0::'],
    [['short'], 'fr::tutor_starters_7-9::1::short'],
  ])('%j', (source, key) => {
    expect(translationCacheKey('fr', 'tutor_starters_7-9', source)).toBe(key);
  });
});

describe('acceptedTranslations', () => {
  it.each([
    [['a', 'b'], 2, ['a', 'b']],
    [['a'], 2, undefined],
    [['a', 'b', 'c'], 2, undefined],
    ['ab', 2, undefined],
    [['a', 7], 2, ['a', '']],
  ])('%j for %d sources → %j', (value, expected, result) => {
    expect(acceptedTranslations(value, expected)).toEqual(result);
  });
});

describe('translator', () => {
  const source = ['Hello', 'World'];
  const setup = (answer: unknown, stored: Record<string, string> = {}) => {
    const kv = new Map(Object.entries(stored));
    const postJson = vi.fn(async () => answer);
    const translator = createTranslator({ postJson, read: (k) => kv.get(k) ?? null, write: (k, v) => void kv.set(k, v) });
    return { translator, postJson, kv };
  };

  it('never asks for English or an empty list', async () => {
    const { translator, postJson } = setup({ ok: true, translations: ['x'] });
    expect(await translator.fetch('en', 'ns', source)).toBeUndefined();
    expect(await translator.fetch('fr', 'ns', [])).toBeUndefined();
    expect(translator.cached('en', 'ns', source)).toBe(source);
    expect(postJson).not.toHaveBeenCalled();
  });

  it('fetches once, then answers from memory and from storage after a reload', async () => {
    const first = setup({ ok: true, translations: ['Bonjour', 'Monde'] });
    expect(await first.translator.fetch('fr', 'ns', source)).toEqual(['Bonjour', 'Monde']);
    expect(await first.translator.fetch('fr', 'ns', source)).toEqual(['Bonjour', 'Monde']);
    expect(first.postJson).toHaveBeenCalledOnce();
    expect(first.postJson).toHaveBeenCalledWith('/api/kid-translate', { lang: 'fr', namespace: 'ns', strings: source });
    const key = translationStoragePrefix + translationCacheKey('fr', 'ns', source);
    expect(first.kv.get(key)).toBe('["Bonjour","Monde"]');

    const reloaded = setup({ ok: false }, Object.fromEntries(first.kv));
    expect(await reloaded.translator.fetch('fr', 'ns', source)).toEqual(['Bonjour', 'Monde']);
    expect(reloaded.postJson).not.toHaveBeenCalled();
  });

  it.each([
    ['one element short', { ok: true, translations: ['Bonjour'] }],
    ['not ok', { ok: false, translations: ['Bonjour', 'Monde'] }],
    ['no answer', undefined],
  ])('ignores an answer that is %s and stores nothing', async (_, answer) => {
    const { translator, kv } = setup(answer);
    expect(await translator.fetch('fr', 'ns', source)).toBeUndefined();
    expect(translator.cached('fr', 'ns', source)).toBe(source);
    expect(kv.size).toBe(0);
  });

  it('treats an unreadable stored entry as a miss', async () => {
    const key = translationStoragePrefix + translationCacheKey('fr', 'ns', source);
    const { translator, postJson } = setup({ ok: true, translations: ['a', 'b'] }, { [key]: '{broken' });
    expect(await translator.fetch('fr', 'ns', source)).toEqual(['a', 'b']);
    expect(postJson).toHaveBeenCalledOnce();
  });
});
