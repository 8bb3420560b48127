// Reads a partner list typed or spoken as "Kamran 40, Zeeshan 35 aur Usman 25".

import { isDigit, isWordChar } from './words.ts';

export interface PartnerDraft {
  name: string;
  /** The share in per cent as written, or empty text when none was given. */
  share: string;
}

const LIST_JOINERS = ['aur', 'and', 'or'];
/** Split a list like commas do. */
const OTHER_SEPARATORS = [';', '\n', '\r'];
const SHARE_SUFFIXES = ['%', 'percent', 'fisad', 'feesad'];
const FILLER_WORDS = ['ka', 'ki', 'ke', 'share', 'hissa', 'percent'];

/** Replaces every whole word of `words` (any letter case) by `replacement`. */
function replaceWords(text: string, words: readonly string[], replacement: string): string {
  let out = '';
  let at = 0;
  while (at < text.length) {
    if (!isWordChar(text[at])) {
      out += text[at++];
      continue;
    }
    const start = at;
    while (isWordChar(text[at])) at++;
    const word = text.slice(start, at);
    out += words.includes(word.toLowerCase()) ? replacement : word;
  }
  return out;
}

function numberEnd(text: string, start: number): number {
  let at = start;
  while (isDigit(text[at])) at++;
  if (text[at] === '.' && isDigit(text[at + 1])) {
    at++;
    while (isDigit(text[at])) at++;
  }
  return at;
}

function firstNumber(piece: string): string {
  for (let at = 0; at < piece.length; at++) {
    if (isDigit(piece[at])) return piece.slice(at, numberEnd(piece, at));
  }
  return '';
}

/** The piece without its numbers, each taken together with a following "%", "percent"… */
function withoutNumbers(piece: string): string {
  let out = '';
  let at = 0;
  while (at < piece.length) {
    if (!isDigit(piece[at])) {
      out += piece[at++];
      continue;
    }
    at = numberEnd(piece, at);
    let afterBlanks = at;
    while (piece[afterBlanks] === ' ') afterBlanks++;
    const suffix = SHARE_SUFFIXES.find(
      (word) => piece.slice(afterBlanks, afterBlanks + word.length).toLowerCase() === word,
    );
    if (suffix) at = afterBlanks + suffix.length;
  }
  return out;
}

function capitalise(word: string): string {
  return word.charAt(0).toUpperCase() + word.slice(1);
}

function nameOf(piece: string): string {
  const words = replaceWords(withoutNumbers(piece), FILLER_WORDS, ' ')
    .split(/\s+/)
    .filter((word) => word !== '');
  return words.map(capitalise).join(' ');
}

/** Equal shares that add up to exactly 100: 33.33, 33.33, 33.34 for three. */
function equalShares(count: number): string[] {
  const base = Math.floor(10000 / count) / 100;
  const last = Math.round((100 - base * (count - 1)) * 100) / 100;
  return Array.from({ length: count }, (_, i) => String(i === count - 1 ? last : base));
}

/**
 * Partners with their shares. When nobody was given a share, everybody gets an
 * equal one; when only some were, the others stay without.
 */
export function parsePartners(text: string): PartnerDraft[] {
  let listed = replaceWords(String(text ?? ''), LIST_JOINERS, ',');
  for (const separator of OTHER_SEPARATORS) listed = listed.split(separator).join(',');
  const partners = listed
    .split(',')
    .map((piece) => piece.trim())
    .filter((piece) => piece !== '')
    .map((piece) => ({ name: nameOf(piece), share: firstNumber(piece) }))
    .filter((partner) => partner.name !== '');
  if (partners.length > 0 && partners.every((partner) => partner.share === '')) {
    const shares = equalShares(partners.length);
    partners.forEach((partner, i) => (partner.share = shares[i]));
  }
  return partners;
}
