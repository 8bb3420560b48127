// The working copy of a sentence that every parser test runs against.

import { CURRENCY_STEM, CURRENCY_WORDS, URDU_MAP } from './tables.ts';
import { isDigit, isLetterAZ } from './words.ts';

const EXTENDED_ARABIC_ZERO = 0x06f0; // Urdu and Persian digits
const ARABIC_INDIC_ZERO = 0x0660;

/** Urdu, Persian and Arabic-Indic digits become the ASCII digit of the same value. */
export function asciiDigits(text: string): string {
  let out = '';
  for (const ch of text) {
    const code = ch.charCodeAt(0);
    if (code >= EXTENDED_ARABIC_ZERO && code <= EXTENDED_ARABIC_ZERO + 9) {
      out += String(code - EXTENDED_ARABIC_ZERO);
    } else if (code >= ARABIC_INDIC_ZERO && code <= ARABIC_INDIC_ZERO + 9) {
      out += String(code - ARABIC_INDIC_ZERO);
    } else {
      out += ch;
    }
  }
  return out;
}

export function romaniseUrdu(text: string): string {
  let out = text;
  for (const [urdu, roman] of URDU_MAP) out = out.split(urdu).join(` ${roman} `);
  return out;
}

/** Drops digit-group commas, so "1,00,000" reads as one number. */
export function dropDigitCommas(text: string): string {
  let out = '';
  for (let i = 0; i < text.length; i++) {
    const ch = text[i];
    if (ch === ',' && isDigit(out[out.length - 1]) && isDigit(text[i + 1])) continue;
    out += ch;
  }
  return out;
}

// Longest first, so "rs." takes its dot along and "rupees" is not cut to "rupee".
const CURRENCY_LONGEST_FIRST = [...CURRENCY_WORDS].sort((a, b) => b.length - a.length);

function currencyLength(text: string, at: number): number {
  if (text.startsWith(CURRENCY_STEM, at)) {
    let end = at + CURRENCY_STEM.length;
    while (isLetterAZ(text[end])) end++;
    return end - at;
  }
  for (const word of CURRENCY_LONGEST_FIRST) {
    if (!text.startsWith(word, at)) continue;
    const endsInLetter = isLetterAZ(word[word.length - 1]);
    if (endsInLetter && isLetterAZ(text[at + word.length])) continue;
    return word.length;
  }
  return 0;
}

/**
 * Blanks out "rs", "rs.", "rupee(s)", words beginning "rupay" and the Urdu word
 * for rupees, so "Rs. 5,000", "rs 5000" and "5000rs" all leave the bare number.
 * A currency word glued to a letter before or after it is part of another word
 * ("doors", "first") and stays.
 */
export function blankCurrency(text: string): string {
  let out = '';
  let i = 0;
  while (i < text.length) {
    const length = isLetterAZ(text[i - 1]) ? 0 : currencyLength(text, i);
    if (length > 0) {
      out += ' '.repeat(length);
      i += length;
    } else {
      out += text[i];
      i++;
    }
  }
  return out;
}

/** Lower-cased, blank-ended, digits in ASCII, Urdu words in Roman, currency words gone. */
export function normalise(sentence: string): string {
  const lower = ` ${sentence.toLowerCase()} `;
  return blankCurrency(dropDigitCommas(romaniseUrdu(asciiDigits(lower))));
}
