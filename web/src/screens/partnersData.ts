// What the partners screen shows and how its forms are read, as plain data, so it can be
// checked without a browser. Every typed share and amount goes through the shared strict
// readers: a field that cannot be read is refused with a notice naming it.
import type { Partner, PartnerPosition, Project } from '../core/index.ts';
import { fmt, readMoney, readShare, sharesMakeWhole, shareTotalText } from '../core/index.ts';

/** A form read either into a value or into the notice that refuses it. */
export type Outcome<T> = { ok: true; value: T } | { ok: false; notice: string; field?: number };

/** The first character of each word of the name, as typed, at most two. */
export function initials(name: string): string {
  const firsts = String(name ?? '')
    .split(' ')
    .filter((word) => word !== '')
    .map((word) => Array.from(word)[0] ?? '');
  return Array.from(firsts.join('')).slice(0, 2).join('');
}

/** How much of the partner's capital their share of costs has used, 0 to 100 per cent. */
export function costBarPercent(pos: Pick<PartnerPosition, 'contributed' | 'costShare'>): number {
  const divisor = pos.contributed || 1;
  return Math.min(100, Math.max(0, (pos.costShare / divisor) * 100));
}

/** The funding figure: signed after rounding to whole rupees, so a square partner shows 0. */
export function fundingFigure(funding: number): { text: string; owes: boolean; caption: string } {
  const rupees = Math.round(funding);
  if (rupees < 0) return { text: `\u2212${fmt(-rupees)}`, owes: true, caption: 'due from partner' };
  return { text: rupees === 0 ? '0' : `+${fmt(rupees)}`, owes: false, caption: 'unspent capital' };
}

/**
 * The total of the shares as shown (at most two decimals) and whether it is 100, both
 * from the same hundredths, so "100" is never shown beside "must be 100%".
 */
export function shareTotal(shares: readonly number[]): { label: string; is100: boolean } {
  // A hand-edited file may hold a share as text; it counts as the number it spells.
  const numbers = shares.map((share) => (Number.isFinite(Number(share)) ? Number(share) : 0));
  return { label: shareTotalText(numbers), is100: sharesMakeWhole(numbers) };
}

/** Ids of the partners that some entry names; those stay, or the entry would lose its partner. */
export function partnersInUse(p: Project): Set<string> {
  const used = new Set<string>();
  for (const e of p.entries) if (e.partner) used.add(e.partner);
  return used;
}

export const NAME_MISSING = 'Enter the partner name.';
export const SHARE_UNREADABLE = 'Share % must be a number from 0 to 100.';

export function shareUnreadableOf(name: string): string {
  return `Share % of ${name} must be a number from 0 to 100.`;
}

export function inUseNotice(name: string): string {
  return `${name} has entries and cannot be removed.`;
}

/** A partner id not yet used in the project. */
function freshId(taken: readonly Partner[], makeId: () => string): string {
  for (;;) {
    const id = makeId();
    if (id && !taken.some((x) => x.id === id)) return id;
  }
}

/** The add-partner form: a name and a share; the total of shares is not tested here. */
export function readNewPartner(
  name: string, share: string, partners: readonly Partner[], makeId: () => string,
): Outcome<Partner> {
  const trimmed = String(name ?? '').trim();
  if (!trimmed) return { ok: false, notice: NAME_MISSING, field: 0 };
  const value = readShare(share);
  if (value === null) return { ok: false, notice: SHARE_UNREADABLE, field: 1 };
  return { ok: true, value: { id: freshId(partners, makeId), name: trimmed, share: value } };
}

/** One row of the edit-shares form. */
export interface ShareRow {
  id: string;
  name: string;
  share: string;
}

/**
 * The edit-shares form. Each kept partner is a copy of its record with only the name
 * (the old one when the field is empty) and the share set, so keys this version does not
 * know survive. A partner whose row is missing is removed, unless an entry names it.
 * `field` is the index of the row to put right.
 */
export function readShareRows(partners: readonly Partner[], rows: readonly ShareRow[], inUse: ReadonlySet<string>): Outcome<Partner[]> {
  const next: Partner[] = [];
  for (const [index, row] of rows.entries()) {
    const old = partners.find((x) => x.id === row.id);
    if (!old) continue;
    const name = String(row.name ?? '').trim() || old.name;
    const share = readShare(row.share);
    if (share === null) return { ok: false, notice: shareUnreadableOf(name), field: index };
    next.push({ ...old, name, share });
  }
  const dropped = partners.find((x) => inUse.has(x.id) && !next.some((y) => y.id === x.id));
  if (dropped) {
    return { ok: false, notice: inUseNotice(dropped.name) };
  }
  const total = shareTotal(next.map((x) => x.share));
  if (!total.is100) return { ok: false, notice: `Shares add up to ${total.label}%. Make them 100%.` };
  return { ok: true, value: next };
}

export const CONTINGENCY_UNREADABLE = 'Amount kept (Rs) must be an amount such as 50,000 or 5 lakh.';

/** The contingency field: whole rupees, 0 or more; anything unreadable, empty included, is refused. */
export function readContingency(text: string): Outcome<number> {
  const amount = readMoney(text);
  if (amount === null) return { ok: false, notice: CONTINGENCY_UNREADABLE };
  return { ok: true, value: amount };
}
