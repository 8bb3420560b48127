// The two readers every form shares: money and partner shares. A field the user typed is
// read strictly: when it cannot be read exactly it is refused (null), never guessed at,
// so a screen can tell the user instead of saving a misread figure.

import { asciiDigits, romaniseUrdu } from './parser/normalise.ts';
import { UNITS } from './parser/tables.ts';

const PLAIN_NUMBER = /^[0-9]+(\.[0-9]+)?$/;
// Digit groups, by commas or blanks, in the Indian (1,00,000) or the Western (100,000) style.
const INDIAN_GROUPS = /^[0-9]{1,2}([, ][0-9]{2})*[, ][0-9]{3}(\.[0-9]+)?$/;
const WESTERN_GROUPS = /^[0-9]{1,3}([, ][0-9]{3})+(\.[0-9]+)?$/;
const COMMA_GROUPED = /^[0-9]{1,3}(,[0-9]{2,3})+(\.[0-9]+)?$/;
// A number glued to its unit, as people type it: "45k", "1.2lakh".
const NUMBER_WITH_UNIT = /^([0-9]+(?:\.[0-9]+)?)([a-z]+)$/;

function isGroupedNumber(text: string): boolean {
  return PLAIN_NUMBER.test(text) || INDIAN_GROUPS.test(text) || WESTERN_GROUPS.test(text);
}

function numberOf(text: string): number {
  return Number(text.replace(/[, ]/g, ''));
}

/** Splits "1.2lakh" into its number and unit; keeps every other word whole. */
function wordsOf(text: string): string[] {
  return text.split(' ').filter(Boolean).flatMap((word) => {
    const glued = NUMBER_WITH_UNIT.exec(word);
    return glued && UNITS.has(glued[2]) ? [glued[1], glued[2]] : [word];
  });
}

/** "1 crore 20 lakh 50 hazar", units falling, a bare number allowed only last. */
function unitAmount(text: string): number | null {
  const words = wordsOf(text);
  let total = 0;
  let lastUnit = Infinity;
  for (let at = 0; at < words.length; at++) {
    const figure = words[at];
    if (!PLAIN_NUMBER.test(figure) && !COMMA_GROUPED.test(figure)) return null;
    const unit = UNITS.get(words[at + 1] ?? '');
    if (unit === undefined) {
      const last = at === words.length - 1;
      return last && at > 0 && numberOf(figure) < lastUnit ? total + numberOf(figure) : null;
    }
    if (unit >= lastUnit) return null;
    lastUnit = unit;
    total += numberOf(figure) * unit;
    at++;
  }
  return words.length > 0 ? total : null;
}

/**
 * Whole rupees in a money field, or null when the text is not an amount. Takes a number
 * with optional digit grouping by commas or blanks and one decimal point ("450000",
 * "4,50,000", "50 000", "50,000.00"), or number-and-unit parts with the units falling
 * ("5 lakh", "1 crore 20 lakh 50 hazar", "45k", "2 lakh 500"); Urdu digits and unit
 * words read like their Latin twins. The figure is rounded to whole rupees ("12.5" is 13).
 * Anything else is refused: a sign, a currency word ("Rs. 5000" would otherwise read as
 * ".5000"), blank text, or an amount past what a number holds exactly. Callers decide
 * whether 0 is allowed.
 */
export function readMoney(text: string): number | null {
  const cleaned = romaniseUrdu(asciiDigits(String(text ?? '').toLowerCase())).trim().replace(/\s+/g, ' ');
  if (cleaned === '') return null;
  const value = isGroupedNumber(cleaned) ? numberOf(cleaned) : unitAmount(cleaned);
  if (value === null) return null;
  const rupees = Math.round(value);
  return Number.isSafeInteger(rupees) ? rupees : null;
}

/**
 * A partner's share in per cent, or null when the text is not one: a plain decimal from
 * 0 to 100, "%" and blanks stripped ("40", "33.33", "25 %", Urdu digits). Blank is
 * refused, so a share is never taken as 0 by accident.
 */
export function readShare(text: string): number | null {
  const cleaned = asciiDigits(String(text ?? '')).replace(/[\s%]/g, '');
  if (!PLAIN_NUMBER.test(cleaned)) return null;
  const share = Number(cleaned);
  return share <= 100 ? share : null;
}

/** The shares' total in hundredths of a per cent, so 33.4 + 33.3 + 33.3 is exactly 10,000. */
export function shareHundredths(shares: readonly number[]): number {
  return shares.reduce((total, share) => total + Math.round(share * 100), 0);
}

/** Whether the shares make up the whole: exactly 100 when compared in hundredths. */
export function sharesMakeWhole(shares: readonly number[]): boolean {
  return shareHundredths(shares) === 10_000;
}

/** A shares total as people read it: at most two decimals, never 99.99999999999999. */
export function shareTotalText(shares: readonly number[]): string {
  return String(shareHundredths(shares) / 100);
}
