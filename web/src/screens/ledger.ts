// The ledger: every entry of the open project, newest first under month headings, with
// a search box, type filters and a two-tap Delete on each row. Entries are never edited
// in place: a wrong one is deleted and entered again.
import { esc, monLabel, putBack } from '../core/index.ts';
import { P, S, save } from '../host/storage.ts';
import { addRU } from '../i18n/dictionary.ts';
import { onClick, registerView, render, toastUndo, twoTap } from '../shell/index.ts';
import { liHTML } from './home.ts';
import { FILTERS, isFilterKey, ledgerItems, removeEntry, type LedgerFilter } from './ledgerData.ts';

/** The ledger's search and filter; kept across views until the page reloads. */
export const LF: LedgerFilter = { q: '', type: 'all' };

/** Clears search and filter, so a newly saved entry is in view when the ledger opens. */
export function clearLedgerFilter(): void {
  LF.q = '';
  LF.type = 'all';
}

const DISARM_MS = 3000;

function deleteButton(id: string, at: number): string {
  return (
    `<button type="button" class="btn sm ghost danger" data-del="${esc(id)}" data-at="${at}" ` +
    'aria-label="Delete entry">Delete</button>'
  );
}

function list(): string {
  const items = ledgerItems(P().entries, LF);
  if (items.length === 0) return '<div class="card sec empty">No entries match.</div>';
  const rows = items.map((item) =>
    'month' in item
      ? `<div class="monthhead">${esc(monLabel(item.month))}</div>`
      : liHTML(item.entry, deleteButton(item.entry.id, item.at)),
  );
  return `<div class="card sec ledger"><div class="list">${rows.join('')}</div></div>`;
}

function filterRow(): string {
  const buttons = FILTERS.map(
    (f) => `<button type="button" data-lf="${f.key}" aria-pressed="${f.key === LF.type}">${f.label}</button>`,
  );
  return `<div class="seg sec" role="group" aria-label="Type">${buttons.join('')}</div>`;
}

export function vEntries(): string {
  const count = P().entries.length;
  return (
    `<div class="sec sec-h"><h2>Ledger</h2><span class="sub">${count === 1 ? '1 entry' : `${count} entries`}</span></div>` +
    '<div class="row lsearch"><div class="field"><label for="lf_q">Search</label>' +
    `<input id="lf_q" type="search" autocomplete="off" placeholder="cement, mistri, broker…" value="${esc(LF.q)}"></div>` +
    '<button type="button" class="btn primary" data-go="add">+ New entry</button></div>' +
    filterRow() +
    list()
  );
}

/** Filters as the user types; the new search box gets the focus and caret back. */
export function afterEntries(): void {
  const box = document.getElementById('lf_q') as HTMLInputElement | null;
  if (!box) return;
  const apply = (): void => {
    LF.q = box.value;
    const caret = box.selectionStart ?? box.value.length;
    render();
    const next = document.getElementById('lf_q') as HTMLInputElement | null;
    next?.focus();
    next?.setSelectionRange(caret, caret);
  };
  // Redrawing mid-composition (Android and Urdu keyboards) would drop the composed characters.
  box.addEventListener('input', (ev) => {
    if (!(ev as InputEvent).isComposing) apply();
  });
  box.addEventListener('compositionend', apply);
}

function deleteEntry(id: string, at: number): void {
  const p = P();
  const taken = removeEntry(p.entries, id, at);
  if (!taken) return render();
  save();
  render();
  toastUndo('Entry deleted.', () => {
    if (!S.projects.includes(p)) return false;
    putBack(p.entries, [taken]);
    return true;
  });
}

onClick(7, '[data-lf]', (el) => {
  if (isFilterKey(el.dataset.lf)) LF.type = el.dataset.lf;
  render();
});
onClick(7, '[data-del]', (el) => {
  const id = el.dataset.del ?? '';
  const at = Number(el.dataset.at);
  twoTap(el, 'Tap again to delete', () => deleteEntry(id, at), DISARM_MS);
});

registerView('entries', vEntries, afterEntries);

addRU({
  '+ New entry': '+ Nayi entry',
  'cement, mistri, broker…': 'cement, mistri, broker…',
  'Delete entry': 'Entry mitayein',
  'Tap again to delete': 'Mitane ke liye dobara dabayein',
  'No entries match.': 'Koi entry nahin mili.',
  'Entry deleted.': 'Entry mita di gayi.',
  '1 entry': '1 entry',
});
