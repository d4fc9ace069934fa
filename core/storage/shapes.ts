/** Small shape checks for values read back from storage, which may come from any older build. */

export type PlainObject = Record<string, unknown>;

export function isPlainObject(value: unknown): value is PlainObject {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** A record whose named fields are all strings; other fields may be anything. */
export function hasStringFields<K extends string>(
  value: unknown,
  fields: readonly K[],
): value is PlainObject & Record<K, string> {
  return isPlainObject(value) && fields.every((field) => typeof value[field] === 'string');
}

/** The list's items that pass the check, or undefined when the value is not a list at all. */
export function listOf<T>(value: unknown, isItem: (item: unknown) => item is T): T[] | undefined {
  return Array.isArray(value) ? value.filter(isItem) : undefined;
}

/** A map of lists; entries that are not lists are dropped, undefined when not a map at all. */
export function mapOfLists<T>(value: unknown, isItem: (item: unknown) => item is T): Record<string, T[]> | undefined {
  if (!isPlainObject(value)) return undefined;
  const result: Record<string, T[]> = {};
  for (const [key, entry] of Object.entries(value)) {
    const list = listOf(entry, isItem);
    if (list) result[key] = list;
  }
  return result;
}

export const isString = (value: unknown): value is string => typeof value === 'string';
