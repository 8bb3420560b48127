// The amount reader: numbers with optional units, compound amounts such as
// "1 crore 20 lakh", and quantity times rate ("200 bori 1450 fi bori").
// One left-to-right pass reads the numbers; everything after works on that list.

import {
  COMPOUND_JOINERS,
  COMPOUND_MAX_GAP,
  QUANTITY_LIMIT,
  RATE_FIRST_MARKS,
  RATE_SYMBOLS,
  RATE_WORDS,
  UNITS,
} from './tables.ts';
import { boundaryAt, findWord, isDigit, isWordChar } from './words.ts';

export interface AmountReading {
  /** Rupees, not yet rounded; 0 when the text holds no number. */
  amount: number;
  /** Present, with `rate`, when the amount is quantity times rate. */
  qty?: number;
  rate?: number;
}

/** A number as read, or a compound of several, with where it stands in the text. */
interface Value {
  readonly value: number;
  readonly start: number;
  readonly end: number;
  /** The unit's multiplier, 1 for a bare number. */
  readonly multiplier: number;
}

interface RateMark {
  readonly mark: string;
  readonly start: number;
  readonly end: number;
}

function skipDigits(text: string, from: number): number {
  let at = from;
  while (isDigit(text[at])) at++;
  return at;
}

/** End of the number starting at `start`: digits, then optionally a point and more digits. */
function numberEnd(text: string, start: number): number {
  const whole = skipDigits(text, start);
  return text[whole] === '.' && isDigit(text[whole + 1]) ? skipDigits(text, whole + 1) : whole;
}

/** The unit word after blanks at `from`, when it is one and ends at a word boundary. */
function unitAfter(text: string, from: number): { multiplier: number; end: number } | null {
  let at = from;
  while (text[at] === ' ') at++;
  const wordStart = at;
  while (isWordChar(text[at])) at++;
  const multiplier = UNITS.get(text.slice(wordStart, at));
  return multiplier === undefined ? null : { multiplier, end: at };
}

/** Every number token, left to right. A number glued to letters that form no unit is none. */
function readTokens(text: string): Value[] {
  const tokens: Value[] = [];
  let at = 0;
  while (at < text.length) {
    if (!isDigit(text[at])) {
      at++;
      continue;
    }
    const start = at;
    const end = numberEnd(text, start);
    const number = Number(text.slice(start, end));
    const unit = unitAfter(text, end);
    if (unit) {
      tokens.push({ value: number * unit.multiplier, start, end: unit.end, multiplier: unit.multiplier });
    } else if (boundaryAt(text, end)) {
      tokens.push({ value: number, start, end, multiplier: 1 });
    }
    at = unit ? unit.end : end;
  }
  // A run of hundreds of digits reads as Infinity, which no amount may be.
  return tokens.filter((token) => Number.isFinite(token.value));
}

function trimBlanks(text: string): string {
  let start = 0;
  let end = text.length;
  while (text[start] === ' ') start++;
  while (end > start && text[end - 1] === ' ') end--;
  return text.slice(start, end);
}

/** Blanks only, with at most one "aur", "and" or "," among them. */
function gapJoins(text: string, from: number, to: number): boolean {
  if (to - from > COMPOUND_MAX_GAP) return false;
  const core = trimBlanks(text.slice(from, to));
  return core === '' || COMPOUND_JOINERS.includes(core);
}

/** Joins "1 crore 20 lakh 50 hazar" into one value; rising or equal units stay apart. */
function joinCompounds(text: string, tokens: readonly Value[]): Value[] {
  const values: Value[] = [];
  let next = 0;
  while (next < tokens.length) {
    const first = tokens[next++];
    let { value, end, multiplier } = first;
    while (next < tokens.length) {
      const candidate = tokens[next];
      if (candidate.multiplier >= multiplier || !gapJoins(text, end, candidate.start)) break;
      if (!Number.isFinite(value + candidate.value)) break;
      value += candidate.value;
      end = candidate.end;
      multiplier = candidate.multiplier;
      next++;
    }
    values.push({ value, start: first.start, end, multiplier: first.multiplier });
  }
  return values;
}

/** The leftmost rate mark: "@" or "*" anywhere, or a rate word standing whole. */
function firstRateMark(text: string): RateMark | null {
  let best: RateMark | null = null;
  const consider = (mark: string, start: number, end: number) => {
    if (!best || start < best.start) best = { mark, start, end };
  };
  for (const symbol of RATE_SYMBOLS) {
    const at = text.indexOf(symbol);
    if (at !== -1) consider(symbol, at, at + symbol.length);
  }
  for (const word of RATE_WORDS) {
    const found = findWord(text, word);
    if (found) consider(word, found.start, found.end);
  }
  return best;
}

function atMostOneNonBlank(text: string, from: number, to: number): boolean {
  let count = 0;
  for (let at = from; at < to && count <= 1; at++) if (text[at] !== ' ') count++;
  return count <= 1;
}

/** Quantity and rate around the mark, when the text reads as "quantity times rate". */
function quantityAndRate(text: string, values: readonly Value[], mark: RateMark) {
  const before = values.filter((v) => v.end <= mark.start);
  const lastBefore = before.length > 0 ? before[before.length - 1] : undefined;
  const after = values.find((v) => v.start >= mark.end);
  if (
    lastBefore &&
    !RATE_FIRST_MARKS.includes(mark.mark) &&
    atMostOneNonBlank(text, lastBefore.end, mark.start)
  ) {
    // "1450 fi bori": the number right before the mark is the rate.
    return { rate: lastBefore, qty: values.find((v) => v !== lastBefore) };
  }
  if (after) return { rate: after, qty: lastBefore ?? values.find((v) => v !== after) };
  return { rate: undefined, qty: undefined };
}

function largest(values: readonly Value[]): number {
  let best = 0;
  for (const v of values) if (v.value > best) best = v.value;
  return best;
}

/**
 * Reads the amount of lower-case text that has a blank at both ends (normalised
 * text, or a money field's text). Never throws; 0 when there is no number.
 */
export function parseAmount(text: string): AmountReading {
  const values = joinCompounds(text, readTokens(text));
  const mark = values.length >= 2 ? firstRateMark(text) : null;
  if (mark) {
    const { qty, rate } = quantityAndRate(text, values, mark);
    if (qty && rate && qty.value < QUANTITY_LIMIT) {
      const amount = qty.value * rate.value;
      if (Number.isFinite(amount)) return { amount, qty: qty.value, rate: rate.value };
    }
  }
  return { amount: largest(values) };
}
