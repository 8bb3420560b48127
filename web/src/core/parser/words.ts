// Whole-word search over normalised text. A word character is an ASCII letter,
// an ASCII digit or the underscore; everything else — blanks, punctuation and
// Urdu letters alike — is a boundary. All searches are indexOf loops, so their
// cost grows with the length of the text and never worse.

/** A keyword of the parser's tables. */
export type Keyword =
  /** A whole word or phrase; a trailing "*" means any word beginning with it. */
  | string
  /** A whole word, except where `notFollowedBy` stands directly after it. */
  | { readonly word: string; readonly notFollowedBy: string }
  /** A tax section such as "236" with "c": joined, or one white-space character apart. */
  | { readonly section: string; readonly letter: string };

export interface Span {
  readonly start: number;
  readonly end: number;
}

export function isWordChar(ch: string | undefined): boolean {
  if (ch === undefined || ch.length === 0) return false;
  const c = ch.charCodeAt(0);
  return (c >= 48 && c <= 57) || (c >= 65 && c <= 90) || (c >= 97 && c <= 122) || c === 95;
}

export function isDigit(ch: string | undefined): boolean {
  if (ch === undefined || ch.length === 0) return false;
  const c = ch.charCodeAt(0);
  return c >= 48 && c <= 57;
}

export function isLetterAZ(ch: string | undefined): boolean {
  if (ch === undefined || ch.length === 0) return false;
  const c = ch.charCodeAt(0);
  return c >= 97 && c <= 122;
}

export function isWhiteSpace(ch: string | undefined): boolean {
  return ch !== undefined && ch.length > 0 && /\s/.test(ch);
}

/** True when no word character touches position `at` from the left. */
export function boundaryBefore(text: string, at: number): boolean {
  return at <= 0 || !isWordChar(text[at - 1]);
}

/** True when no word character stands at position `at`. */
export function boundaryAt(text: string, at: number): boolean {
  return at >= text.length || !isWordChar(text[at]);
}

/** First place where `word` stands as a whole word (or, with `prefix`, begins a word). */
export function findWord(text: string, word: string, from = 0, prefix = false): Span | null {
  if (word.length === 0) return null;
  let at = text.indexOf(word, from);
  while (at !== -1) {
    const end = at + word.length;
    if (boundaryBefore(text, at) && (prefix || boundaryAt(text, end))) return { start: at, end };
    at = text.indexOf(word, at + 1);
  }
  return null;
}

function findTaxSection(text: string, section: string, letter: string, from: number): Span | null {
  let found = findWord(text, section, from, true);
  while (found) {
    const next = found.end;
    if (text.startsWith(letter, next) && boundaryAt(text, next + letter.length)) {
      return { start: found.start, end: next + letter.length };
    }
    if (isWhiteSpace(text[next]) && text.startsWith(letter, next + 1) && boundaryAt(text, next + 1 + letter.length)) {
      return { start: found.start, end: next + 1 + letter.length };
    }
    found = findWord(text, section, found.start + 1, true);
  }
  return null;
}

function findNotFollowed(text: string, word: string, notFollowedBy: string, from: number): Span | null {
  let found = findWord(text, word, from);
  while (found) {
    if (!text.startsWith(notFollowedBy, found.end)) return found;
    found = findWord(text, word, found.start + 1);
  }
  return null;
}

/** First place at or after `from` where the keyword stands in the text, or null. */
export function findKeyword(text: string, keyword: Keyword, from = 0): Span | null {
  if (typeof keyword !== 'string') {
    return 'section' in keyword
      ? findTaxSection(text, keyword.section, keyword.letter, from)
      : findNotFollowed(text, keyword.word, keyword.notFollowedBy, from);
  }
  return keyword.endsWith('*') ? findWord(text, keyword.slice(0, -1), from, true) : findWord(text, keyword, from);
}

export function hasKeyword(text: string, keyword: Keyword): boolean {
  return findKeyword(text, keyword) !== null;
}

export function hasAnyKeyword(text: string, keywords: readonly Keyword[]): boolean {
  return keywords.some((keyword) => hasKeyword(text, keyword));
}

/** Every place where the keyword stands, left to right, without overlaps. */
export function allKeywordSpans(text: string, keyword: Keyword): Span[] {
  const spans: Span[] = [];
  let found = findKeyword(text, keyword);
  while (found) {
    spans.push(found);
    found = findKeyword(text, keyword, found.end);
  }
  return spans;
}
