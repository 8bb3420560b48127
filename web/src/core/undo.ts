// What a destructive action took away, kept so that it can be put back exactly: a
// record with the place it held in its list, or the whole document as text.

/** A record taken out of a list, with the index it held. */
export interface Taken<T> {
  item: T;
  at: number;
}

/** Removes the record at `at` and returns it with its place; null when there is none. */
export function takeAt<T>(list: T[], at: number): Taken<T> | null {
  if (!Number.isInteger(at) || at < 0 || at >= list.length) return null;
  const [item] = list.splice(at, 1);
  return { item: item as T, at };
}

/**
 * Puts taken records back where they were. Records taken one after another are put
 * back in the reverse order, so each lands at its own former index; a list that has
 * since grown shorter gets the record at its end.
 */
export function putBack<T>(list: T[], taken: readonly Taken<T>[]): void {
  for (let i = taken.length - 1; i >= 0; i--) {
    const t = taken[i] as Taken<T>;
    list.splice(Math.min(t.at, list.length), 0, t.item);
  }
}
