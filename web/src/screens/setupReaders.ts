// How the voice-guided setup reads a spoken (or typed) answer, as plain functions: the
// province, the plot size, the user's name and company, the bank and the wallet.
import { ALIASES, BANK_OPTS, bestMatch, readShare, WALLETS } from '../core/index.ts';
import { findWord, isDigit, isWordChar } from '../core/parser/words.ts';
import type { DraftPartner } from './projectDraft.ts';

type Term = string | { whole: string } | { wordEnd: string };

function hasTerm(text: string, term: Term): boolean {
  if (typeof term === 'string') return text.includes(term);
  if ('whole' in term) return findWord(text, term.whole) !== null;
  // The term closing a word: "sind" in "sind" or "upper sind", not in "sindhi".
  let at = text.indexOf(term.wordEnd);
  while (at !== -1) {
    if (!isWordChar(text[at + term.wordEnd.length])) return true;
    at = text.indexOf(term.wordEnd, at + 1);
  }
  return false;
}

const PROVINCE_WORDS: readonly [readonly Term[], string][] = [
  [['baloch'], 'Balochistan'],
  [['khyber', 'pakhtun', { whole: 'kp' }, 'kpk', 'sarhad'], 'Khyber Pakhtunkhwa'],
  [['punjab'], 'Punjab'],
  [['sindh', { wordEnd: 'sind' }], 'Sindh'],
  [['islamabad', 'capital', { whole: 'ict' }], 'Islamabad Capital Territory'],
  [['kashmir', 'ajk'], 'Azad Jammu & Kashmir'],
  [['gilgit', 'baltistan', { whole: 'gb' }], 'Gilgit-Baltistan'],
];

/** The province an answer names, or null. */
export function provinceOf(text: string): string | null {
  const lower = String(text ?? '').toLowerCase();
  const hit = PROVINCE_WORDS.find(([terms]) => terms.some((t) => hasTerm(lower, t)));
  return hit ? hit[1] : null;
}

const SIZE_WORDS: readonly [string, number][] = [
  ['ek', 1], ['aik', 1], ['one', 1], ['do', 2], ['two', 2], ['teen', 3], ['char', 4], ['panch', 5], ['five', 5],
  ['das', 10], ['ten', 10], ['barah', 12], ['bees', 20],
];

/** Digit-group commas out: "1,200" is 1200. */
function withoutGroupCommas(text: string): string {
  let out = '';
  for (let i = 0; i < text.length; i++) {
    if (text[i] === ',' && isDigit(text[i - 1]) && isDigit(text[i + 1])) continue;
    out += text[i];
  }
  return out;
}

function firstDigitsNumber(text: string): string | null {
  const m = /[0-9]+(\.[0-9]+)?/.exec(text);
  return m ? m[0] : null;
}

function firstSizeWord(text: string): number | null {
  let best: { at: number; value: number } | null = null;
  for (const [word, value] of SIZE_WORDS) {
    const span = findWord(text, word);
    if (span && (!best || span.start < best.at)) best = { at: span.start, value };
  }
  return best ? best.value : null;
}

function sizeUnit(text: string): string {
  if (text.includes('kanal')) return 'kanal';
  if (/(sq|square) *(ft|feet)/.test(text) || text.includes('feet')) return 'sq ft';
  if (text.includes('yard') || text.includes('gaz')) return 'sq yd';
  return 'marla';
}

/** The plot size an answer gives: the number (null when it names none) and the unit. */
export function readSize(text: string): { size: string | null; unit: string } {
  const lower = withoutGroupCommas(String(text ?? '').toLowerCase());
  const digits = firstDigitsNumber(lower);
  const word = digits === null ? firstSizeWord(lower) : null;
  return { size: digits ?? (word === null ? null : String(word)), unit: sizeUnit(lower) };
}

const SPLITTERS = [',', ' aur ', ' and '];

function splitPieces(text: string): string[] {
  let pieces = [text];
  for (const sep of SPLITTERS) {
    pieces = pieces.flatMap((piece) => {
      const out: string[] = [];
      let rest = piece;
      let at = rest.toLowerCase().indexOf(sep);
      while (at !== -1) {
        out.push(rest.slice(0, at));
        rest = rest.slice(at + sep.length);
        at = rest.toLowerCase().indexOf(sep);
      }
      out.push(rest);
      return out;
    });
  }
  return pieces.map((p) => p.trim()).filter((p) => p !== '');
}

function withoutFullStop(text: string): string {
  return text.endsWith('.') ? text.slice(0, -1).trim() : text;
}

function stripLeading(text: string, words: readonly string[]): string {
  let out = text.trim();
  for (let changed = true; changed; ) {
    changed = false;
    for (const w of words) {
      const lower = out.toLowerCase();
      if (lower === w || lower.startsWith(`${w} `) || lower.startsWith(`${w}:`)) {
        out = out.slice(w.length).replace(/^[\s:]+/, '');
        changed = true;
      }
    }
  }
  return out;
}

function stripTrailing(text: string, words: readonly string[]): string {
  const out = text.trim();
  const lower = out.toLowerCase();
  for (const w of words) if (lower.endsWith(` ${w}`)) return out.slice(0, -w.length).trim();
  return out;
}

/**
 * The user's name and company in an answer such as "Mera naam Kamran hai aur meri company
 * Raza Builders hai" or "My name is Kamran, Raza Builders". The company is what follows the
 * word "company" when the answer has it (without a leading "is", "hai" or "ka naam"), else the
 * second piece of the answer.
 */
export function profileFromSpeech(text: string): { name: string; company: string } {
  const source = withoutFullStop(String(text ?? '').trim());
  const company = findWord(source.toLowerCase(), 'company');
  let namePart = source;
  let companyText = '';
  if (company) {
    namePart = source.slice(0, company.start);
    companyText = stripLeading(source.slice(company.end), ['is', 'hai', 'ka', 'ki', 'naam', 'name', 'is called']);
  }
  const pieces = splitPieces(namePart);
  if (!companyText) companyText = pieces[1] ?? '';
  let name = stripLeading(pieces[0] ?? '', ['mera naam', 'my name is', 'main']);
  name = stripTrailing(name, ['hai', 'hoon', 'hun']);
  // "…and my company" leaves "my" or "meri" behind as a piece of its own, never a name.
  if (POSSESSIVES.includes(name.toLowerCase())) name = '';
  return { name: withoutFullStop(name), company: withoutFullStop(stripTrailing(companyText, ['hai'])) };
}

const POSSESSIVES = ['my', 'our', 'mera', 'meri', 'hamari', 'humari'];

const BANK_NAMES: readonly string[] = BANK_OPTS.map((o) => o.value ?? o.label);

/** The bank an answer names: through its aliases, else the closest bank name, else the answer as heard. */
export function bankFromSpeech(text: string): string {
  const lower = String(text ?? '').toLowerCase();
  for (const [name, aliases] of Object.entries(ALIASES)) {
    if (BANK_NAMES.includes(name) && aliases.some((a) => lower.includes(a))) return name;
  }
  return bestMatch(text, BANK_NAMES) ?? String(text ?? '').trim();
}

/** The wallet an answer names, and its mobile number when it holds ten digits or more. */
export function walletFromSpeech(text: string): { provider: string | null; number: string | null } {
  const lower = String(text ?? '').toLowerCase();
  const provider = WALLETS.find((w) => (ALIASES[w] ?? [w.toLowerCase()]).some((a) => lower.includes(a))) ?? null;
  let digits = '';
  for (const ch of lower) if (isDigit(ch)) digits += ch;
  return { provider, number: digits.length >= 10 ? digits : null };
}

/** "sector G-13" is the area "G-13". */
export function withoutSectorWord(text: string): string {
  const lower = text.toLowerCase();
  const at = lower.indexOf('sector');
  if (at === -1) return text;
  let end = at + 'sector'.length;
  while (text[end] === ' ') end++;
  return text.slice(0, at) + text.slice(end);
}

/** The partner list as the text area shows it: "Kamran 40, Zeeshan 35". */
export function partnersText(partners: readonly DraftPartner[]): string {
  return partners
    .filter((p) => p.name.trim() !== '')
    .map((p) => (p.share.trim() ? `${p.name} ${p.share}` : p.name))
    .join(', ');
}

export const MIXED_SHARES = 'Give every partner a share, or leave all shares out to split equally.';
export const BAD_SHARE = 'Each share must be a number from 0 to 100.';

/**
 * What is wrong with a partner list before its total is checked, or null. A list where
 * only some partners have a share is refused: a missing share is never taken as 0.
 */
export function partnerListProblem(partners: readonly DraftPartner[]): string | null {
  if (partners.length === 0) return 'Add at least one partner.';
  const withShare = partners.filter((p) => p.share.trim() !== '').length;
  if (withShare !== partners.length) return MIXED_SHARES;
  if (partners.some((p) => readShare(p.share) === null)) return BAD_SHARE;
  return null;
}
