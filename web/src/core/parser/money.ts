// The money reader behind the new-project wizard's seed fund and the voice setup.

import { parseAmount } from './amount.ts';
import { isDigit } from './words.ts';

function isPlainDecimal(text: string): boolean {
  let at = 0;
  while (isDigit(text[at])) at++;
  if (at === 0) return false;
  if (text[at] === '.') {
    const fractionStart = ++at;
    while (isDigit(text[at])) at++;
    if (at === fractionStart) return false;
  }
  return at === text.length;
}

/**
 * Rupees in a money field: "9000000" as it stands, "90 lakh" or "1 crore 20 lakh"
 * through the amount reader (rounded to whole rupees); 0 for blank or unreadable
 * text. Digits must be Latin; Urdu script is not mapped here.
 */
export function parseMoney(text: string): number {
  const cleaned = String(text ?? '').split(',').join('').toLowerCase();
  const trimmed = cleaned.trim();
  if (trimmed === '') return 0;
  // A number too long to hold is no amount; 0 makes the caller ask again.
  const value = isPlainDecimal(trimmed) ? Number(trimmed) : Math.round(parseAmount(` ${cleaned} `).amount);
  return Number.isFinite(value) ? value : 0;
}
