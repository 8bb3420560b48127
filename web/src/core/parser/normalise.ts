// The working copy of a sentence that every parser test runs against.

import { CURRENCY_STEM, CURRENCY_WORDS, URDU_MAP } from './tables.ts';
import { isLetterAZ } from './words.ts';

const EXTENDED_ARABIC_ZERO = 0x06f0; // Urdu and Persian digits
const ARABIC_INDIC_ZERO = 0x0660;
const NON_ASCII_DIGIT = /[\u0660-\u0669\u06f0-\u06f9]/g;

/** Urdu, Persian and Arabic-Indic digits become the ASCII digit of the same value. */
export function asciiDigits(text: string): string {
  return text.replace(NON_ASCII_DIGIT, (digit) => {
    const code = digit.charCodeAt(0);
    return String(code >= EXTENDED_ARABIC_ZERO ? code - EXTENDED_ARABIC_ZERO : code - ARABIC_INDIC_ZERO);
  });
}

export function romaniseUrdu(text: string): string {
  let out = text;
  for (const [urdu, roman] of URDU_MAP) {
    if (out.includes(urdu)) out = out.split(urdu).join(` ${roman} `);
  }
  return out;
}

const DIGIT_GROUP_COMMA = /(?<=[0-9]),(?=[0-9])/g;

/** Drops digit-group commas, so "1,00,000" reads as one number. */
export function dropDigitCommas(text: string): string {
  return text.replace(DIGIT_GROUP_COMMA, '');
}

// Longest first, so "rs." takes its dot along and "rupees" is not cut to "rupee".
const CURRENCY_LONGEST_FIRST = [...CURRENCY_WORDS].sort((a, b) => b.length - a.length);
const CURRENCY_FIRST_LETTERS = new Set([...CURRENCY_WORDS, CURRENCY_STEM].map((word) => word[0]));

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
 * Replaces "rs", "rs.", "rupee(s)", words beginning "rupay" and the Urdu word for
 * rupees by one blank each, so "Rs. 5,000", "rs 5000" and "5000rs" all leave the
 * bare number. One blank, not one per letter: "1 lakh rupees 50 hazar" must stay
 * close enough to join as one amount. A currency word glued to a letter before or
 * after it is part of another word ("doors", "first") and stays.
 */
export function blankCurrency(text: string): string {
  let out = '';
  let copied = 0;
  for (let at = 0; at < text.length; at++) {
    if (!CURRENCY_FIRST_LETTERS.has(text[at]) || isLetterAZ(text[at - 1])) continue;
    const length = currencyLength(text, at);
    if (length === 0) continue;
    out += text.slice(copied, at) + ' ';
    at += length - 1;
    copied = at + 1;
  }
  return out + text.slice(copied);
}

/** Lower-cased, blank-ended, digits in ASCII, Urdu words in Roman, currency words gone. */
export function normalise(sentence: string): string {
  const lower = ` ${sentence.toLowerCase()} `;
  return blankCurrency(dropDigitCommas(romaniseUrdu(asciiDigits(lower))));
}
