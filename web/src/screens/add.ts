// The add-entry screen: speak, type or pick a sentence, check the draft it gives in
// the form, save it as one entry of the open project.
import type { Books, Project } from '../core/index.ts';
import { acctOptionsHtml, CATS, CAT_KEYS, esc, parseCommand, TODAY, TYPES } from '../core/index.ts';
import { P, S, save } from '../host/storage.ts';
import { speechAvailable, startListening } from '../host/speech.ts';
import { T } from '../i18n/translate.ts';
import { go, icon, onAct, onClick, PAGE, registerView, render, toast } from '../shell/index.ts';
import {
  accountsFor, entryOf, isSplit, manualDraft, negativeWarning, recordFromFields, redraft, refusalOf, savedNotice,
  takesPartner, type FieldValues, type FormRecord, type ScreenDraft,
} from './addDraft.ts';
import { createMic } from './mic.ts';
import { clearLedgerFilter } from './ledger.ts';
import './addText.ts';

export const ADD_VIEW = 'add';
export const LEDGER_VIEW = 'entries';
export const WARNING_DELAY_MS = 2700;
export const WARNING_MS = 4200;

export const EXAMPLES: readonly string[] = [
  'Cement 200 bori 1450 fi bori grey structure',
  'Mistri ki mazdoori 45 hazar',
  'Tile mistri 60 hazar cash',
  'Kamran ne 5 lakh capital jama karaya bank se',
  'Broker commission 2 lakh 5 hazar bank',
  'Kal sariya 1.2 lakh bank transfer',
  'Zameen.com ad 15000',
  'Buyer claim leakage repair 8000',
];

const LANGS: readonly [code: 'en-PK' | 'ur-PK', label: string][] = [
  ['en-PK', 'English voice'],
  ['ur-PK', 'Urdu voice (اردو)'],
];

// ---------- page state: kept while the page is open, never saved ----------

/** The parsed (or re-drafted) draft on show; null shows the manual-entry defaults. */
let DRAFT: ScreenDraft | null = null;
/** Values typed into the draft form since it was last drawn, so a redraw keeps them. */
let FIELDS: FieldValues | null = null;
/** The document and project the draft and the typed values belong to. */
let OWNER: { books: Books; project: string } | null = null;
/** The sentence the draft was read from, for the heard line. */
let HEARD: string | null = null;
/** The type-in box as typed. */
let CMD = '';

function forgetDraft(): void {
  DRAFT = null;
  FIELDS = null;
  OWNER = null;
  HEARD = null;
  CMD = '';
}

function own(): void {
  OWNER = { books: S, project: P().id };
}

/**
 * The draft belongs to the project it was made in. Sample houses share account ids
 * such as "bank1", so after a project switch or a replaced document (restore, erase)
 * it is dropped rather than posted to another house's accounts.
 */
function dropStaleDraft(): void {
  if (OWNER && (OWNER.books !== S || OWNER.project !== P().id)) forgetDraft();
}

function draftOnShow(): ScreenDraft {
  dropStaleDraft();
  const base = DRAFT ?? manualDraft(TODAY);
  if (!FIELDS) return base;
  const kept = recordFromFields(FIELDS, TODAY);
  return { ...base, ...kept, amount: kept.amount ?? 0, notes: base.notes };
}

function byId<E extends HTMLElement = HTMLElement>(id: string): E | null {
  return document.getElementById(id) as E | null;
}

function onScreen(): boolean {
  return PAGE.VIEW === ADD_VIEW && byId('draft') !== null;
}

// ---------- markup ----------

function option(value: string, label: string, selected: boolean): string {
  return `<option value="${esc(value)}"${selected ? ' selected' : ''}>${esc(label)}</option>`;
}

function field(id: string, label: string, control: string, full = false): string {
  return `<div class="field${full ? ' full' : ''}"><label for="${id}">${label}</label>${control}</div>`;
}

function select(id: string, options: string, disabled = false): string {
  return `<select id="${id}"${disabled ? ' disabled' : ''}>${options}</select>`;
}

function acctLabelFor(type: ScreenDraft['type']): string {
  if (type === 'contra') return 'From';
  return type === 'capital' || type === 'sale' ? 'Received in' : 'Paid from';
}

function amountValue(d: ScreenDraft): string {
  if (d.amountText !== undefined) return d.amountText;
  return d.amount ? String(d.amount) : '';
}

function formFields(p: Project, d: ScreenDraft): string {
  const { acct, to } = accountsFor(p, d);
  const types = Object.entries(TYPES).map(([id, label]) => option(id, label, id === d.type)).join('');
  let html = field('f_type', 'Entry type', select('f_type', types));
  html += field('f_date', 'Date', `<input type="date" id="f_date" value="${esc(d.date)}" required>`);
  if (d.type === 'pay') {
    const cats = CAT_KEYS.map((k) => option(k, CATS[k].kind === 'expense' ? `${CATS[k].label} (expense)` : CATS[k].label, k === d.cat)).join('');
    html += field('f_cat', 'Category', select('f_cat', cats));
    const subs = option('mat', 'Material', d.sub !== 'lab') + option('lab', 'Labour', d.sub === 'lab');
    html += field('f_sub', 'Material or labour', select('f_sub', subs, !isSplit(d.cat)));
  }
  if (takesPartner(d.type)) {
    const partners = p.partners.map((x) => option(x.id, `${x.name} (${x.share}%)`, x.id === d.partner)).join('');
    html += field('f_partner', 'Partner', select('f_partner', option('', 'Choose…', false) + partners));
  }
  html += field(
    'f_amt',
    'Amount (Rs)',
    `<input type="text" id="f_amt" inputmode="decimal" autocomplete="off" placeholder="0" value="${esc(amountValue(d))}">`,
  );
  html += field('f_acct', acctLabelFor(d.type), select('f_acct', acctOptionsHtml(p, acct)));
  if (d.type === 'contra') html += field('f_to', 'To', select('f_to', acctOptionsHtml(p, to)));
  html += field(
    'f_desc',
    'Description',
    `<input type="text" id="f_desc" autocomplete="off" placeholder="e.g. Cement 200 bags @ 1,450" value="${esc(d.desc)}">`,
    true,
  );
  return html;
}

function notesLine(notes: readonly string[]): string {
  if (notes.length === 0) return '';
  // One element per note, so each is looked up in the Roman Urdu dictionary whole.
  return `<p class="draftnotes small">${notes.map((n) => `<span>${esc(n)}</span>`).join(' · ')}</p>`;
}

/** The draft card's content for project `p`, from the draft on show or the defaults. */
export function draftForm(p: Project): string {
  const d = draftOnShow();
  const parsed = DRAFT !== null;
  const heading = parsed
    ? '<div class="sec-h"><h3>Check and save</h3><span class="conf">✓ Understood</span></div>'
    : '<div class="sec-h"><h3>Manual entry</h3></div>';
  const discard = parsed ? '<button type="button" class="btn" data-act="cleardraft">Discard</button>' : '';
  return (
    heading +
    notesLine(d.notes) +
    `<form id="entryform" class="fgrid" novalidate>${formFields(p, d)}` +
    `<div class="row full"><button type="submit" class="btn primary">Save entry</button>${discard}` +
    '<span class="small muted">Split across partners automatically by share</span></div></form>'
  );
}

function heardHTML(listening: boolean): string {
  if (listening) return 'Listening… bolein';
  if (HEARD !== null && DRAFT !== null) return `<span class="nt">“${esc(HEARD)}”</span>`;
  return 'Tap the mic and say the entry';
}

function voiceCard(): string {
  const inUse = S.lang ?? 'en-PK';
  const langs = LANGS.map(
    ([code, label]) => `<button type="button" data-lang="${code}" aria-pressed="${code === inUse}">${label}</button>`,
  ).join('');
  const on = mic.listening;
  const examples = EXAMPLES.map((x) => `<button type="button" data-ex="${esc(x)}">${esc(x)}</button>`).join('');
  return (
    '<section class="card voice">' +
    '<div class="lbl">Voice recognition language</div>' +
    `<div class="langs" role="group" aria-label="Voice recognition language">${langs}</div>` +
    `<button type="button" id="mic" class="bigmic${on ? ' on' : ''}" aria-label="${on ? 'Stop listening' : 'Start speaking'}">${icon('mic', 44)}</button>` +
    `<div id="heard" class="heard" aria-live="polite"${on ? ' data-listening="1"' : ''}>${heardHTML(on)}</div>` +
    '<form id="cmdform" class="cmdbox">' +
    `<input type="text" id="cmd" aria-label="Type the entry instead" placeholder="…or type it: cement 200 bori 1450 fi bori" value="${esc(CMD)}" ` +
    'autocomplete="off" autocorrect="off" autocapitalize="off" spellcheck="false" enterkeyhint="go">' +
    '<button type="submit" class="btn primary">Read</button></form>' +
    '<div class="lbl">Try an example</div>' +
    `<div class="examples">${examples}</div>` +
    '</section>'
  );
}

/** The whole view: the voice card and the draft card. */
export function vAdd(): string {
  const p = P();
  dropStaleDraft();
  return voiceCard() + `<section id="draft" class="card sec${DRAFT ? ' parsed' : ''}">${draftForm(p)}</section>`;
}

// ---------- reading and saving ----------

const FIELD_IDS = ['f_type', 'f_date', 'f_cat', 'f_sub', 'f_partner', 'f_amt', 'f_acct', 'f_to', 'f_desc'] as const;

function fieldValues(): FieldValues {
  const values: FieldValues = {};
  for (const id of FIELD_IDS) {
    const el = byId<HTMLInputElement | HTMLSelectElement>(id);
    if (el) values[id] = el.value;
  }
  return values;
}

/** The draft form as a record: date, type, category, material or labour, amount, accounts, partner, description. */
export function readForm(): FormRecord {
  return recordFromFields(fieldValues(), TODAY);
}

/** Checks a form record and saves it as an entry of the open project, or says why not. */
export function saveEntry(f: FormRecord): boolean {
  const p = P();
  const refusal = refusalOf(p, f);
  if (refusal) {
    toast(refusal);
    return false;
  }
  const entry = entryOf(p, f);
  p.entries.push(entry);
  save();
  forgetDraft();
  toast(savedNotice(entry));
  const warning = negativeWarning(p);
  if (warning) setTimeout(() => toast(warning, WARNING_MS), WARNING_DELAY_MS);
  // The new row must be in sight, whatever the ledger was last filtered by.
  clearLedgerFilter();
  go(LEDGER_VIEW);
  return true;
}

// ---------- drawing parts of the view again ----------

function showHeard(text: string): void {
  const heard = byId('heard');
  if (!heard) return;
  const span = document.createElement('span');
  span.className = 'nt';
  span.textContent = text;
  heard.replaceChildren(span);
  delete heard.dataset.listening;
}

function redrawDraftCard(): void {
  const card = byId('draft');
  if (!card) return;
  card.classList.toggle('parsed', DRAFT !== null);
  card.innerHTML = draftForm(P());
  bindDraftForm();
}

/** Parses a sentence into the draft and shows it. */
export function understand(text: string): void {
  const p = P();
  DRAFT = parseCommand(text, p);
  FIELDS = null;
  HEARD = text.trim();
  own();
  // A spoken result may arrive after the user left: the draft waits for their return.
  if (!onScreen()) return;
  redrawDraftCard();
  showHeard(`“${HEARD}”`);
  byId('draft')?.scrollIntoView({ behavior: 'smooth', block: 'start' });
}

function redraftAfter(changed: 'type' | 'cat'): void {
  DRAFT = redraft(draftOnShow(), readForm(), changed);
  FIELDS = null;
  own();
  redrawDraftCard();
}

function keepTypedValues(): void {
  dropStaleDraft();
  FIELDS = fieldValues();
  if (!OWNER) own();
}

function bindDraftForm(): void {
  const form = byId<HTMLFormElement>('entryform');
  if (!form) return;
  form.addEventListener('submit', (ev) => {
    ev.preventDefault();
    saveEntry(readForm());
  });
  form.addEventListener('input', keepTypedValues);
  byId('f_type')?.addEventListener('change', () => redraftAfter('type'));
  byId('f_cat')?.addEventListener('change', () => redraftAfter('cat'));
}

// ---------- the microphone ----------

const mic = createMic(
  { available: speechAvailable, start: startListening, lang: () => S.lang ?? 'en-PK' },
  {
    look(on) {
      const button = byId('mic');
      if (button) {
        button.classList.toggle('on', on);
        // Attribute changes are not seen by the translation observer.
        button.setAttribute('aria-label', T(on ? 'Stop listening' : 'Start speaking'));
      }
      const heard = byId('heard');
      if (!heard) return;
      if (on) {
        heard.textContent = 'Listening… bolein';
        heard.dataset.listening = '1';
      } else if (heard.dataset.listening) {
        // Nothing was heard: the line goes back to what it said before listening.
        heard.innerHTML = heardHTML(false);
        delete heard.dataset.listening;
      }
    },
    heard: showHeard,
    understand,
    notice: toast,
    focusTypeIn: () => byId('cmd')?.focus(),
  },
);

export function toggleMic(): void {
  mic.toggle();
}

function bindView(): void {
  const cmdForm = byId<HTMLFormElement>('cmdform');
  const cmd = byId<HTMLInputElement>('cmd');
  cmdForm?.addEventListener('submit', (ev) => {
    ev.preventDefault();
    const text = (cmd?.value ?? '').trim();
    if (text) understand(text);
  });
  cmd?.addEventListener('input', () => {
    CMD = cmd.value;
  });
  byId('mic')?.addEventListener('click', toggleMic);
  bindDraftForm();
}

registerView(ADD_VIEW, vAdd, bindView);

onClick(7, '[data-ex]', (el) => {
  const sentence = el.dataset.ex ?? '';
  CMD = sentence;
  const cmd = byId<HTMLInputElement>('cmd');
  if (cmd) cmd.value = sentence;
  understand(sentence);
});

onClick(7, '[data-lang]', (el) => {
  const code = LANGS.find(([c]) => c === el.dataset.lang)?.[0];
  if (!code) return;
  S.lang = code;
  save();
  render();
});

onAct('cleardraft', () => {
  forgetDraft();
  render();
});
