// The two readers every form shares: money and partner shares. A field the user typed is
// read strictly: when it cannot be read exactly it is refused (null), never guessed at,
// so a screen can tell the user instead of saving a misread figure.

import { asciiDigits, romaniseUrdu } from './parser/normalise.ts';
import { CURRENCY_STEM, CURRENCY_WORDS, UNITS } from './parser/tables.ts';

const PLAIN_NUMBER = /^[0-9]+(\.[0-9]+)?$/;
// A number glued to its unit, as people type it: "45k", "1.2lakh".
const NUMBER_WITH_UNIT = /^([0-9]+(?:\.[0-9]+)?)([a-z]+)$/;
// Digit groups in either the Indian (1,00,000) or the Western (100,000) style.
const GROUPED_NUMBER = /^[0-9]{1,3}(,[0-9]{2})*,[0-9]{3}(\.[0-9]+)?$|^[0-9]{1,3}(,[0-9]{3})+(\.[0-9]+)?$/;

function isCurrencyWord(token: string): boolean {
  return CURRENCY_WORDS.includes(token) || token.startsWith(CURRENCY_STEM) || token === 'pkr';
}

// "Rs5000" and "5000rs" carry the currency glued to the figure.
const GLUED_CURRENCY = /^(?:rs\.?|pkr)([0-9].*)$|^(.*[0-9])(?:rs|pkr)$/;

function withoutGluedCurrency(token: string): string {
  const glued = GLUED_CURRENCY.exec(token);
  return glued ? (glued[1] ?? glued[2]) : token;
}

/** Splits "1.2lakh" into its number and unit; keeps every other token whole. */
function splitGluedUnits(tokens: readonly string[]): string[] {
  return tokens.flatMap((token) => {
    const glued = NUMBER_WITH_UNIT.exec(token);
    return glued && UNITS.has(glued[2]) ? [glued[1], glued[2]] : [token];
  });
}

function tokensOf(text: string): string[] {
  const words = romaniseUrdu(asciiDigits(` ${text.toLowerCase()} `)).split(/\s+/).filter(Boolean);
  return splitGluedUnits(
    words.map(withoutGluedCurrency).map((word) => (GROUPED_NUMBER.test(word) ? word.split(',').join('') : word)).filter((word) => !isCurrencyWord(word)),
  );
}

/**
 * Rupees in a money field, or null when the text is not an amount. Takes a plain number
 * ("450000", "4,50,000", "1234.50"), or number-and-unit parts with units falling from
 * left to right ("90 lakh", "1 crore 20 lakh 50 hazar", "45k") with an optional plain
 * number last ("2 lakh 500"), Urdu digits and words, and currency words anywhere
 * ("Rs 5,000", "5000 rupay"). Anything else, negative figures and amounts too large to
 * hold included, is refused. Amounts read with a unit are rounded to whole rupees.
 */
export function readMoney(text: string): number | null {
  const tokens = tokensOf(String(text ?? ''));
  if (tokens.length === 0) return null;
  let total = 0;
  let lastUnit = Infinity;
  let usedUnit = false;
  for (let at = 0; at < tokens.length; at++) {
    if (!PLAIN_NUMBER.test(tokens[at])) return null;
    const value = Number(tokens[at]);
    const unit = UNITS.get(tokens[at + 1] ?? '');
    if (unit === undefined) {
      // A bare number only closes the amount: "500 600" says two things at once.
      if (at !== tokens.length - 1) return null;
      if (usedUnit && value >= lastUnit) return null;
      total += value;
      break;
    }
    if (unit >= lastUnit) return null;
    lastUnit = unit;
    usedUnit = true;
    total += value * unit;
    at++;
  }
  const amount = usedUnit ? Math.round(total) : total;
  return Number.isFinite(amount) ? amount : null;
}

/**
 * A partner's share in per cent, or null when the text is not one: a plain number from 0
 * to 100 with an optional "%" ("40", "33.33", "25 %", Urdu digits). Blank is refused, so
 * a share is never taken as 0 by accident.
 */
export function readShare(text: string): number | null {
  let cleaned = asciiDigits(String(text ?? '')).trim();
  if (cleaned.endsWith('%')) cleaned = cleaned.slice(0, -1).trim();
  if (!PLAIN_NUMBER.test(cleaned)) return null;
  const share = Number(cleaned);
  return share <= 100 ? share : null;
}
