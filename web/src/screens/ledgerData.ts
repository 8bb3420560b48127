// What the ledger lists: the entries that pass the type filter and the search, newest
// first under month headings. Kept apart from the markup so it can be checked without
// a browser.
import type { Entry } from '../core/index.ts';
import { CATS, isCatKey, takeAt, TYPES, type Taken } from '../core/index.ts';
import { newestFirst } from './homeData.ts';

export type FilterKey = 'all' | 'pay' | 'mat' | 'lab' | 'capital' | 'sale' | 'dist' | 'contra';

/** The ledger's search and type filter; lives while the page is open, never saved. */
export interface LedgerFilter {
  q: string;
  type: FilterKey;
}

/** The filter buttons in their order. Contingency claims have none: they show under "All" only. */
export const FILTERS: readonly { key: FilterKey; label: string; passes: (e: Entry) => boolean }[] = [
  { key: 'all', label: 'All', passes: () => true },
  { key: 'pay', label: 'Payments', passes: (e) => e.type === 'pay' },
  { key: 'mat', label: 'Material', passes: (e) => e.sub === 'mat' },
  { key: 'lab', label: 'Labour', passes: (e) => e.sub === 'lab' },
  { key: 'capital', label: 'Capital', passes: (e) => e.type === 'capital' },
  { key: 'sale', label: 'Sale', passes: (e) => e.type === 'sale' },
  { key: 'dist', label: 'Payouts', passes: (e) => e.type === 'dist' },
  { key: 'contra', label: 'Contra', passes: (e) => e.type === 'contra' },
];

export function isFilterKey(key: unknown): key is FilterKey {
  return FILTERS.some((f) => f.key === key);
}

/** Description, category label and type label, in English, for the search to look in. */
export function searchText(e: Entry): string {
  const cat = isCatKey(e.cat) ? CATS[e.cat].label : '';
  return `${e.desc ?? ''} ${cat} ${TYPES[e.type] ?? e.type}`;
}

/** The test an entry must pass, made once per drawing rather than once per entry. */
export function matcher(lf: LedgerFilter): (e: Entry) => boolean {
  const filter = FILTERS.find((f) => f.key === lf.type) ?? FILTERS[0];
  const q = lf.q.toLowerCase();
  return (e) => filter.passes(e) && (q === '' || searchText(e).toLowerCase().includes(q));
}

export function passes(e: Entry, lf: LedgerFilter): boolean {
  return matcher(lf)(e);
}

/** An entry with its place in the project's list, so a delete removes exactly that one. */
export interface LedgerRow {
  entry: Entry;
  at: number;
}

export type LedgerItem = { month: string } | LedgerRow;

/**
 * The rows to draw: the passing entries, newest first (entries of one day in the order
 * they were recorded), each month's first entry preceded by its heading. The project's
 * own list is never reordered.
 */
export function ledgerItems(entries: readonly Entry[], lf: LedgerFilter): LedgerItem[] {
  const keep = matcher(lf);
  const rows: LedgerRow[] = [];
  entries.forEach((entry, at) => {
    if (keep(entry)) rows.push({ entry, at });
  });
  rows.sort((a, b) => newestFirst(a.entry, b.entry));
  const items: LedgerItem[] = [];
  let month = '';
  for (const row of rows) {
    const m = row.entry.date.slice(0, 7);
    if (m !== month) items.push({ month: (month = m) });
    items.push(row);
  }
  return items;
}

/**
 * Removes exactly one entry: the one at `at` when it still carries `id`, else the first
 * with `id` (ids may repeat in old files). Returns the entry with its place, for undo,
 * or null when none was removed.
 */
export function removeEntry(entries: Entry[], id: string, at: number): Taken<Entry> | null {
  const index = entries[at]?.id === id ? at : entries.findIndex((e) => e.id === id);
  return takeAt(entries, index);
}
