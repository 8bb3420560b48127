// What the add-entry screen decides without touching the page: reading the draft
// form's values, re-drafting after a change of type or category, and the checks
// that turn a form into an entry or refuse it.
import type { CatKey, DraftEntry, Entry, EntryType, Project } from '../core/index.ts';
import { acctLabel, CATS, isCatKey, readMoney, rs, summarize, TYPES, uid } from '../core/index.ts';

/** A draft on show. `amountText` keeps the amount field as typed once the user has touched it. */
export type ScreenDraft = DraftEntry & { amountText?: string };

/** The draft form's fields by element id; a field that is not on the form is absent. */
export type FieldValues = Partial<Record<'f_type' | 'f_date' | 'f_cat' | 'f_sub' | 'f_partner' | 'f_amt' | 'f_acct' | 'f_to' | 'f_desc', string>>;

export interface FormRecord {
  date: string;
  type: EntryType;
  cat: CatKey | null;
  sub: 'mat' | 'lab' | null;
  /** Whole rupees; 0 for an empty field, null when the field cannot be read as an amount. */
  amount: number | null;
  /** The amount field as typed. */
  amountText: string;
  acct: string;
  to: string;
  partner: string | null;
  desc: string;
}

export const NOTICES = {
  amount: 'Enter an amount greater than zero.',
  unreadableAmount: 'Could not read the amount. Type it in figures, e.g. 45000, 45,000 or 45 hazar.',
  date: 'Choose a valid date.',
  partner: 'Choose which partner this is for.',
  notSold: 'Contingency claims start after the house is sold.',
  transfer: 'Choose two different accounts for a transfer.',
} as const;

const PARTNER_TYPES: readonly EntryType[] = ['capital', 'dist'];

export function takesPartner(type: EntryType): boolean {
  return PARTNER_TYPES.includes(type);
}

function isEntryType(value: unknown): value is EntryType {
  return typeof value === 'string' && Object.prototype.hasOwnProperty.call(TYPES, value);
}

export function isSplit(cat: CatKey | null): boolean {
  return cat !== null && CATS[cat].split === true;
}

/** The form's values when no sentence was read: a cash payment for grey-structure material, dated today. */
export function manualDraft(today: string): ScreenDraft {
  return { date: today, type: 'pay', cat: 'grey', sub: 'mat', amount: 0, acct: 'cash', to: '', partner: null, desc: '', notes: [] };
}

/**
 * The amount field read strictly, in whole rupees: "12.5" is 13, "5 lakh" is 500000, an
 * empty field is 0 (refused as no amount), and anything that is not an amount is null.
 */
export function readAmount(text: string): number | null {
  return text.trim() === '' ? 0 : readMoney(text);
}

/** The record that saving and re-drafting work on, from the form's field values. */
export function recordFromFields(v: FieldValues, today: string): FormRecord {
  const type = isEntryType(v.f_type) ? v.f_type : 'pay';
  const cat = v.f_cat !== undefined && isCatKey(v.f_cat) ? v.f_cat : null;
  const sub = v.f_sub === 'lab' || v.f_sub === 'mat' ? v.f_sub : null;
  const amountText = v.f_amt ?? '';
  return {
    date: v.f_date || today,
    type,
    cat,
    sub: v.f_sub === undefined ? null : sub,
    amount: readAmount(amountText),
    amountText,
    acct: v.f_acct || 'cash',
    to: v.f_to ?? '',
    partner: v.f_partner ? v.f_partner : null,
    desc: v.f_desc ?? '',
  };
}

const CATEGORY_GUESSED = 'Category guessed — please check';
const PARTNER_NOT_RECOGNISED = 'Partner not recognised — pick one';
const AMOUNT_NOT_HEARD = 'Amount not heard — please enter it';

/** Notes of a draft that the form's values have since answered. */
function stillApplies(note: string, f: FormRecord, changed: 'type' | 'cat'): boolean {
  if (note === CATEGORY_GUESSED) return changed !== 'cat' && f.type === 'pay';
  if (note === PARTNER_NOT_RECOGNISED) return takesPartner(f.type) && f.partner === null;
  if (note === AMOUNT_NOT_HEARD) return !f.amount;
  return true;
}

/**
 * The draft after the user changed the entry type or the category: the old draft with
 * every value of the form laid over it, a payment without a category in grey structure,
 * material or labour only where the category is split.
 */
export function redraft(old: ScreenDraft | null, f: FormRecord, changed: 'type' | 'cat'): ScreenDraft {
  const next: ScreenDraft = {
    ...(old ?? manualDraft(f.date)),
    date: f.date,
    type: f.type,
    cat: f.cat,
    sub: f.sub,
    amount: f.amount ?? 0,
    amountText: f.amountText,
    acct: f.acct,
    to: f.to,
    partner: f.partner,
    desc: f.desc,
    notes: (old?.notes ?? []).filter((note) => stillApplies(note, f, changed)),
  };
  if (next.type === 'pay' && next.cat === null) next.cat = 'grey';
  if (next.type !== 'pay') next.cat = null;
  if (!isSplit(next.cat)) next.sub = null;
  else if (next.sub === null) next.sub = 'mat';
  return next;
}

function firstMoneyAccount(p: Project): string | undefined {
  return p.accounts.find((a) => a.kind === 'bank' || a.kind === 'wallet')?.id;
}

const CASH = 'cash';

/** The accounts the form shows for a draft: paid from / received in / from, and the transfer's "To". */
export function accountsFor(p: Project, d: ScreenDraft): { acct: string; to: string } {
  const cashId = p.accounts[0]?.id ?? CASH;
  if (d.type !== 'contra') return { acct: d.acct || CASH, to: '' };
  const acct = d.acct || firstMoneyAccount(p) || cashId;
  // A transfer from cash with nowhere named to go is most likely a deposit into the bank.
  const to = d.to || (acct === cashId ? (firstMoneyAccount(p) ?? cashId) : cashId);
  return { acct, to };
}

function freshId(p: Project): string {
  const taken = new Set(p.entries.map((e) => e.id));
  let id = uid();
  while (taken.has(id)) id = uid();
  return id;
}

/** A calendar date written YYYY-MM-DD; lists and reports compare dates as text, so nothing else may be stored. */
export function isCalendarDate(text: string): boolean {
  if (!/^\d{4}-\d{2}-\d{2}$/.test(text)) return false;
  const [year, month, day] = text.split('-').map(Number) as [number, number, number];
  const date = new Date(year, month - 1, day);
  return date.getFullYear() === year && date.getMonth() === month - 1 && date.getDate() === day;
}

function hasAccount(p: Project, id: string): boolean {
  return p.accounts.some((a) => a.id === id);
}

/** Why the form cannot be saved, checked in the order the user is told; null when it can. */
export function refusalOf(p: Project, f: FormRecord): string | null {
  if (f.amount === null) return NOTICES.unreadableAmount;
  if (f.amount < 1) return NOTICES.amount;
  if (!isCalendarDate(f.date)) return NOTICES.date;
  if (takesPartner(f.type) && !p.partners.some((x) => x.id === f.partner)) return NOTICES.partner;
  // Sold as at the claim's own date: a claim dated before the sale would leave the reserve short.
  if (f.type === 'contuse' && !summarize(p, f.date).sold) return NOTICES.notSold;
  if (f.type === 'contra' && (!f.to || f.to === f.acct || !hasAccount(p, f.to) || !hasAccount(p, f.acct))) {
    return NOTICES.transfer;
  }
  return null;
}

/** The entry a checked form writes: only the fields its type uses. */
export function entryOf(p: Project, f: FormRecord): Entry {
  const amount = f.amount ?? 0;
  const desc = f.desc.trim() || (f.type === 'pay' && f.cat ? CATS[f.cat].label : TYPES[f.type]);
  const entry: Entry = { id: freshId(p), date: f.date, type: f.type, amount, acct: f.acct || CASH, desc };
  if (f.type === 'pay') {
    const cat = f.cat ?? 'grey';
    entry.cat = cat;
    entry.sub = isSplit(cat) ? (f.sub ?? 'mat') : null;
  }
  if (takesPartner(f.type) && f.partner) entry.partner = f.partner;
  if (f.type === 'contra') entry.to = f.to;
  return entry;
}

/** "Saved Rs 2,90,000. Each 1% share = Rs 2,900." — the share only for payments. */
export function savedNotice(e: Entry): string {
  if (e.type !== 'pay') return `Saved ${rs(e.amount)}.`;
  return `Saved ${rs(e.amount)}. Each 1% share = ${rs(Math.round(e.amount / 100))}.`;
}

/** The warning about the first account (in stored order) whose balance is below zero, or null. */
export function negativeWarning(p: Project): string | null {
  const s = summarize(p);
  const low = p.accounts.find((a) => Math.round(s.acct[a.id] ?? 0) < 0);
  return low ? `Heads up: ${acctLabel(low)} balance is now negative. Add a capital call or a transfer.` : null;
}
