// One spoken or typed sentence — English, Roman Urdu, Urdu script or a mix —
// becomes a draft entry for the open project. The steps run in a fixed order and
// each sees what the earlier ones decided; that order settles every conflict.
// Nothing is refused: what is not understood keeps its default and earns a note.

import { CATS } from '../books.ts';
import { fmt, iso, TODAY } from '../format.ts';
import type { EntryType, Partner, Project } from '../types.ts';
import { detectAccounts } from './accounts-detect.ts';
import { parseAmount } from './amount.ts';
import type { DraftEntry } from './draft.ts';
import { normalise } from './normalise.ts';
import {
  FALLBACK_CAT,
  KW,
  LABOUR,
  NOTES,
  PARTNER_WORD_MIN_LENGTH,
  TAX_236C,
  TAX_236K,
  TYPE_RULES,
  YESTERDAY_WORDS,
} from './tables.ts';
import { allKeywordSpans, findWord, hasAnyKeyword } from './words.ts';

/** The local calendar day before the given moment. */
function dayBefore(now: Date): string {
  return iso(new Date(now.getFullYear(), now.getMonth(), now.getDate() - 1));
}

function partnersOf(p: Project): Partner[] {
  return Array.isArray(p?.partners) ? p.partners.filter((x) => x && typeof x.name === 'string') : [];
}

/** The first partner, in stored order, one of whose longer name words stands whole in the text. */
function namedPartner(text: string, p: Project): string | null {
  for (const partner of partnersOf(p)) {
    const words = partner.name.toLowerCase().split(' ').filter((w) => w.length >= PARTNER_WORD_MIN_LENGTH);
    if (words.some((word) => findWord(text, word) !== null)) return partner.id;
  }
  return null;
}

function entryType(text: string, partner: string | null): EntryType {
  const rule = TYPE_RULES.find(
    (row) =>
      hasAnyKeyword(text, row.words) &&
      !(row.unless && hasAnyKeyword(text, row.unless)) &&
      !(row.needsPartner && partner === null) &&
      !(row.needsAlso && !hasAnyKeyword(text, row.needsAlso)),
  );
  return rule?.type ?? 'pay';
}

function setCategory(text: string, draft: DraftEntry): void {
  const labour = hasAnyKeyword(text, LABOUR);
  const row = KW.find((r) => hasAnyKeyword(text, r.words));
  if (row) {
    draft.cat = row.cat;
  } else {
    draft.cat = labour ? FALLBACK_CAT.labour : FALLBACK_CAT.other;
    draft.notes.push(NOTES.categoryGuessed);
  }
  draft.sub = CATS[draft.cat].split ? (labour ? 'lab' : 'mat') : null;
}

/**
 * "236 k" and "236 c" name a tax category; read as numbers they would turn
 * "registration 236k 25000" into 261,000. The amount reader gets the text with
 * them blanked out.
 */
function withoutTaxSections(text: string): string {
  const spans = [TAX_236K, TAX_236C]
    .flatMap((keyword) => allKeywordSpans(text, keyword))
    .sort((a, b) => a.start - b.start);
  let out = '';
  let copied = 0;
  for (const { start, end } of spans) {
    out += text.slice(copied, start) + ' '.repeat(end - start);
    copied = end;
  }
  return out + text.slice(copied);
}

function setAmount(text: string, draft: DraftEntry): void {
  const reading = parseAmount(withoutTaxSections(text));
  draft.amount = Math.round(reading.amount);
  if (reading.qty !== undefined && reading.rate !== undefined) {
    draft.notes.push(NOTES.quantityTimesRate(fmt(reading.qty), fmt(reading.rate), fmt(draft.amount)));
  }
}

function blankDraft(desc: string): DraftEntry {
  return {
    date: TODAY,
    type: 'pay',
    cat: null,
    sub: null,
    amount: 0,
    acct: 'cash',
    to: '',
    partner: null,
    desc,
    notes: [],
  };
}

/**
 * A draft entry for the open project from one sentence. Never throws.
 * "Yesterday" is the day before the clock's date, not before `TODAY`: a page left
 * open past midnight keeps its `TODAY`, but the user means the real yesterday.
 * `now` is there for tests.
 */
export function parseCommand(raw: string, p: Project, now: () => Date = () => new Date()): DraftEntry {
  const sentence = typeof raw === 'string' ? raw : String(raw ?? '');
  const text = normalise(sentence);
  const draft = blankDraft(sentence.trim());
  if (hasAnyKeyword(text, YESTERDAY_WORDS)) draft.date = dayBefore(now());
  draft.partner = namedPartner(text, p);
  draft.type = entryType(text, draft.partner);
  if (draft.type === 'pay') setCategory(text, draft);
  detectAccounts(text, p, draft);
  setAmount(text, draft);
  if ((draft.type === 'capital' || draft.type === 'dist') && draft.partner === null) {
    draft.notes.push(NOTES.partnerNotRecognised);
  }
  if (draft.amount === 0) draft.notes.push(NOTES.amountNotHeard);
  return draft;
}
