// The meaning of entries (types and categories), the upgrade of projects from
// older documents, and the acceptance of a stored document.
import type { Books, CatKey, Category, EntryType, Project } from './types.ts';
import { uid } from './format.ts';

/** Entry types with their labels, in the order of the type picker. */
export const TYPES: Readonly<Record<EntryType, string>> = {
  pay: 'Payment (cost / expense)',
  capital: 'Capital from partner',
  sale: 'Sale receipt',
  dist: 'Payout to partner',
  contuse: 'Contingency claim paid',
  contra: 'Cash ⇄ Bank transfer',
};

/** Categories in the order every report and chart lists them. */
export const CATS: Readonly<Record<CatKey, Category>> = {
  plot: { label: 'Plot purchase', kind: 'cost' },
  ptax: { label: 'Taxes & fees on purchase', kind: 'cost' },
  arch: { label: 'Architecture & approvals', kind: 'cost' },
  grey: { label: 'Grey structure', kind: 'cost', split: true },
  wood: { label: 'Wood work', kind: 'cost', split: true },
  tile: { label: 'Tile & marble', kind: 'cost', split: true },
  plumb: { label: 'Plumbing & sanitary', kind: 'cost', split: true },
  elec: { label: 'Electrical', kind: 'cost', split: true },
  paint: { label: 'Paint & polish', kind: 'cost', split: true },
  finish: { label: 'Finishing & misc.', kind: 'cost', split: true },
  comm: { label: 'Broker commission', kind: 'expense' },
  mkt: { label: 'Marketing', kind: 'expense' },
  stax: { label: 'Taxes on sale', kind: 'expense' },
  admin: { label: 'Admin & misc. expenses', kind: 'expense' },
};

export const CAT_KEYS = Object.keys(CATS) as CatKey[];

export function isCatKey(key: unknown): key is CatKey {
  return typeof key === 'string' && Object.prototype.hasOwnProperty.call(CATS, key);
}

/**
 * Category under which a payment is counted. A payment whose category is missing
 * or unknown (only possible in a hand-edited or damaged document) counts as
 * admin, so the books still balance; the stored entry is left as it is.
 */
export function catOf(entry: { cat?: unknown }): CatKey {
  return isCatKey(entry.cat) ? entry.cat : 'admin';
}

/**
 * Brings a project of an older document to the current form, in place.
 * Older entries carried `mode` ("cash"/"bank") instead of account ids; entries
 * without an id get one so that the ledger can delete them.
 */
export function normalize(p: Project): Project {
  if (!Array.isArray(p.accounts)) {
    p.accounts = [{ id: 'cash', kind: 'cash' }];
    if (entriesOf(p).some((e) => e.mode === 'bank')) {
      p.accounts.push({ id: 'bank1', kind: 'bank', bank: 'Bank account', branch: '', title: '', number: '' });
    }
  }
  if (!p.accounts.some((a) => a && a.id === 'cash')) p.accounts.unshift({ id: 'cash', kind: 'cash' });
  for (const e of entriesOf(p)) {
    if (!e || typeof e !== 'object') continue;
    if (e.acct === undefined || e.acct === null) {
      if (e.type === 'contra') {
        const withdrawal = e.mode === 'bank';
        e.acct = withdrawal ? 'bank1' : 'cash';
        e.to = withdrawal ? 'cash' : 'bank1';
      } else {
        e.acct = e.mode === 'bank' ? 'bank1' : 'cash';
      }
      delete e.mode;
    }
    if (e.id === undefined || e.id === null || e.id === '') e.id = uid();
  }
  return p;
}

function entriesOf(p: Project): Project['entries'] {
  return Array.isArray(p.entries) ? p.entries : [];
}
