// The assistant's question table: keywords tried row by row on the lower-cased
// question, the first row that matches answers. Plain data and matching only.
import { findWord } from '../core/parser/words.ts';
import { ANSWERS, type AnswerKey } from '../i18n/prompts.ts';

/** Found anywhere, also inside longer words; or, as `{ whole }`, only as a whole word. */
type Term = string | { whole: string };

interface Span {
  start: number;
  end: number;
}

function find(text: string, term: Term, from = 0): Span | null {
  if (typeof term !== 'string') return findWord(text, term.whole, from);
  const at = text.indexOf(term, from);
  return at === -1 ? null : { start: at, end: at + term.length };
}

function hasAny(text: string, terms: readonly Term[]): boolean {
  return terms.some((t) => find(text, t) !== null);
}

/** One of `first` and, somewhere after it, one of `then`. */
function followedBy(text: string, first: readonly Term[], then: readonly Term[]): boolean {
  let end = Infinity;
  for (const t of first) {
    const span = find(text, t);
    if (span && span.end < end) end = span.end;
  }
  return end !== Infinity && then.some((t) => find(text, t, end) !== null);
}

// "Report a problem" asks for support, not for the reports screen.
const PROBLEM_PHRASES = ['report a problem', 'report an issue', 'report a bug'];

function withoutProblemPhrases(text: string): string {
  let out = text;
  for (const phrase of PROBLEM_PHRASES) out = out.split(phrase).join(' ');
  return out;
}

export interface QuestionRow {
  matches(q: string): boolean;
  /** A view id, "reports:{report id}", or "setup". */
  dest: string;
  answer: AnswerKey;
}

const row = (terms: readonly Term[], dest: string, answer: AnswerKey): QuestionRow => ({
  matches: (q) => hasAny(q, terms),
  dest,
  answer,
});

export const QUESTION_ROWS: readonly QuestionRow[] = [
  {
    matches: (q) =>
      followedBy(q, [{ whole: 'new' }, 'naya', 'nayi', { whole: 'add' }, 'banan', 'bana', 'shuru'], ['project', 'ghar', 'house', 'makan']) ||
      followedBy(q, ['project', 'ghar', 'house'], [{ whole: 'add' }, 'bana', 'kaise', 'kese', 'shuru']),
    dest: 'newproject',
    answer: 'newproject',
  },
  row(['bank', 'wallet', 'jazz', 'easypaisa', 'easy paisa', 'nayapay', 'naya pay', 'sadapay', 'sada pay', 'iban', 'account number'], 'accounts', 'accounts'),
  row(['balance sheet'], 'reports:bs', 'bs'),
  row(['trial'], 'reports:tb', 'tb'),
  row(['statement', 'khata'], 'reports:acct', 'acct'),
  {
    matches: (q) => hasAny(withoutProblemPhrases(q), ['pdf', 'excel', 'download', 'report', 'print']),
    dest: 'reports',
    answer: 'reports',
  },
  row(['partner', { whole: 'share' }, 'hissa'], 'partners', 'partners'),
  row(['contingency', 'claim', 'warranty', { whole: '50' }], 'partners', 'contingency'),
  row(['sale', 'sold', 'bech', 'becha', 'bayana', 'farokht'], 'guide', 'sale'),
  row(['delete', 'ghalat', 'galat', 'wrong', 'remove', 'mita', 'hatana'], 'entries', 'delete'),
  row(['kharch', 'payment', 'entry', 'record', 'likh', 'cement', 'mazdoor', 'mistri'], 'add', 'add'),
  row(['computer', { whole: 'pc' }, 'windows', 'laptop'], 'guide', 'computer'),
  row(
    ['support', 'contact', 'rabta', 'email', 'phone', { whole: 'call' }, { whole: 'number' }, ...PROBLEM_PHRASES],
    'contact',
    'contact',
  ),
  row(['setup', 'guide', 'madad', 'help', 'shuru', 'start'], 'setup', 'setup'),
];

export interface Answer {
  dest: string;
  en: string;
  ur: string;
}

/** The answer to a question, or null when no row's words occur in it. */
export function answerFor(question: string): Answer | null {
  const q = String(question ?? '').toLowerCase().split(/\s+/).join(' ');
  const hit = QUESTION_ROWS.find((r) => r.matches(q));
  return hit ? { dest: hit.dest, en: ANSWERS[hit.answer].en, ur: ANSWERS[hit.answer].ur } : null;
}
