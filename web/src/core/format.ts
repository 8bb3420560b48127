// Money and date helpers shared by every screen, report and export.
// Dates are local calendar dates held as YYYY-MM-DD text so that they sort and
// compare as plain text; months are YYYY-MM.

export const MONTHS = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'] as const;

const ENTITIES: Record<string, string> = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' };

/** Text of any value, safe to place inside markup and attribute values. */
export function esc(value: unknown): string {
  if (value === null || value === undefined) return '';
  return String(value).replace(/[&<>"']/g, (ch) => ENTITIES[ch] ?? ch);
}

export function pad(n: number): string {
  return String(n).padStart(2, '0');
}

/** Local calendar date of a moment, as YYYY-MM-DD. */
export function iso(date: Date): string {
  return `${String(date.getFullYear()).padStart(4, '0')}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
}

/**
 * Today's date, fixed once when the page starts: a page left open past midnight
 * keeps dating entries and exports with the day it was opened. Tests pin it with
 * `setToday`.
 */
export let TODAY: string = iso(new Date());

export function setToday(day: string): void {
  TODAY = day;
}

/** A random identifier of up to 8 characters from 0-9 and a-z. */
export function uid(): string {
  return Math.random().toString(36).slice(2, 10);
}

export function sum(values: readonly number[]): number {
  let total = 0;
  for (const v of values) total += v;
  return total;
}

/** Digits of a whole non-negative number with Indian grouping: 1,23,45,678. */
function groupIndian(digits: string): string {
  if (digits.length <= 3) return digits;
  const last3 = digits.slice(-3);
  let rest = digits.slice(0, -3);
  const groups: string[] = [];
  while (rest.length > 2) {
    groups.unshift(rest.slice(-2));
    rest = rest.slice(0, -2);
  }
  groups.unshift(rest);
  return `${groups.join(',')},${last3}`;
}

/**
 * Whole rupees with Indian grouping; halves round away from zero (-2500.5 is -2,501).
 * A value that rounds to nothing prints as 0, never as "-0".
 */
export function fmt(n: number): string {
  if (!Number.isFinite(n)) return String(n);
  const whole = Math.round(Math.abs(n));
  const sign = n < 0 && whole !== 0 ? '-' : '';
  return sign + groupIndian(whole.toFixed(0));
}

export function rs(n: number): string {
  return `Rs ${fmt(n)}`;
}

/** Fixed decimals without trailing zeros or a trailing point: 2.50 → 2.5, 1.00 → 1. */
function trimmed(value: number, decimals: number): string {
  // toFixed rounds from the exact binary value and sends an exact half upwards,
  // which is the rounding these labels promise (1250 → 1.3k).
  return value.toFixed(decimals).replace(/\.?0+$/, '');
}

const CRORE = 10_000_000;
const LAKH = 100_000;

/** Compact rupees: 1.25 Cr, 85 Lakh, 1.5k, 850. The unit is chosen before rounding. */
export function short(n: number): string {
  if (!Number.isFinite(n)) return String(n);
  const a = Math.abs(n);
  let text: string;
  if (a >= CRORE) text = `${trimmed(a / CRORE, 2)} Cr`;
  else if (a >= LAKH) text = `${trimmed(a / LAKH, 2)} Lakh`;
  else if (a >= 1000) text = `${trimmed(a / 1000, 1)}k`;
  else text = String(Math.round(a));
  return n < 0 && text !== '0' ? `-${text}` : text;
}

/** "2026-09" → "Sep 2026". Reads the digits by position without checking them. */
export function monLabel(month: string): string {
  return `${MONTHS[Number(month.slice(5, 7)) - 1] ?? ''} ${month.slice(0, 4)}`;
}

/** "2026-09-05" → "5 Sep 2026". Reads the digits by position without checking them. */
export function dLabel(date: string): string {
  return `${Number(date.slice(8, 10))} ${MONTHS[Number(date.slice(5, 7)) - 1] ?? ''} ${date.slice(0, 4)}`;
}

/** Last day of a month: "2028-02" → "2028-02-29". */
export function monthEnd(month: string): string {
  const year = Number(month.slice(0, 4));
  const monthIndex = Number(month.slice(5, 7));
  // Day zero of the following month is the last day of this one.
  return iso(new Date(year, monthIndex, 0));
}
