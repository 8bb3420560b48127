// The open project as a plain-text accounting journal (the format hledger and ledger
// read): one dated transaction per entry, two postings each, amounts in PKR.
import type { Account, Entry, Project } from './types.ts';
import { acctShort } from './accounts.ts';
import { CATS, catOf, TYPES } from './books.ts';

export const JOURNAL_COMMODITY = 'PKR';

/**
 * A name part safe inside an account name: a colon would open a sub-account, two blanks
 * or a tab end the name and a semicolon starts a comment, so each becomes a blank and
 * runs of blanks become one.
 */
function namePart(text: string): string {
  const part = text.replace(/[:;\t\r\n]/g, ' ').replace(/\s+/g, ' ').trim();
  return part === '' ? '-' : part;
}

/** A description or comment on one line, with no semicolon to cut it short. */
function lineText(text: string): string {
  return text.replace(/;/g, ',').replace(/\s+/g, ' ').trim();
}

/** Gives every id its own name; where two would read alike, the later ones add their id. */
function uniqueNames<T extends { id: string }>(items: readonly T[], nameOf: (item: T) => string): Map<string, string> {
  const names = new Map<string, string>();
  const used = new Set<string>();
  for (const item of items) {
    if (names.has(item.id)) continue;
    let name = nameOf(item);
    if (used.has(name)) name = `${name} ${namePart(item.id)}`;
    used.add(name);
    names.set(item.id, name);
  }
  return names;
}

function assetName(a: Account): string {
  if (a.kind === 'bank') return `assets:bank:${namePart(acctShort(a))}`;
  if (a.kind === 'wallet') return `assets:wallet:${namePart(acctShort(a))}`;
  return 'assets:cash';
}

/** Journal account names of one project: its accounts, partners and cost categories. */
export interface JournalNames {
  asset(id: string | undefined): string;
  capital(partnerId: string | undefined): string;
  distributions(partnerId: string | undefined): string;
  expense(e: Pick<Entry, 'cat' | 'sub'>): string;
}

export function journalNames(p: Project): JournalNames {
  const assets = uniqueNames(p.accounts, assetName);
  const partners = uniqueNames(p.partners, (x) => namePart(x.name));
  // An id the project does not list still keeps its money apart, as the engine does.
  const asset = (id: string | undefined): string => assets.get(id ?? '') ?? `assets:unlisted:${namePart(id ?? '')}`;
  const partner = (id: string | undefined): string => partners.get(id ?? '') ?? `unlisted ${namePart(id ?? '')}`;
  return {
    asset,
    capital: (id) => `equity:capital:${partner(id)}`,
    distributions: (id) => `equity:distributions:${partner(id)}`,
    expense: (e) => {
      const key = catOf(e);
      const cat = `expenses:${namePart(CATS[key].label)}`;
      if (!CATS[key].split) return cat;
      return `${cat}:${e.sub === 'lab' ? 'labour' : 'material'}`;
    },
  };
}

/**
 * Rupees as the journal writes them: the number exactly as it is held (the shortest text
 * that reads back as the same number), never in exponent form.
 */
export function journalAmount(n: number): string {
  let text = String(Math.abs(n));
  if (text.includes('e')) text = Math.abs(n).toFixed(8).replace(/\.?0+$/, '');
  // The credit is the debit's own text with a minus, so the two postings always cancel exactly.
  return `${JOURNAL_COMMODITY} ${n < 0 && text !== '0' ? '-' : ''}${text}`;
}

/** The account that receives the money (debit) and the one it comes from (credit). */
function postingsOf(e: Entry, names: JournalNames): [string, string] | null {
  switch (e.type) {
    case 'pay':
      return [names.expense(e), names.asset(e.acct)];
    case 'capital':
      return [names.asset(e.acct), names.capital(e.partner)];
    case 'sale':
      return [names.asset(e.acct), 'income:sale'];
    case 'dist':
      return [names.distributions(e.partner), names.asset(e.acct)];
    case 'contuse':
      return ['expenses:contingency', names.asset(e.acct)];
    case 'contra':
      return [names.asset(e.to), names.asset(e.acct)];
    default:
      return null;
  }
}

function posting(account: string, amount: number): string {
  return `    ${account}  ${journalAmount(amount)}`;
}

/**
 * The whole journal of a project, exported on `today`. Entries keep the project's order
 * (the tools sort by date themselves); an entry of a type this version does not know
 * moves no money here either and is written as a comment.
 */
export function journalText(p: Project, today: string): string {
  const names = journalNames(p);
  const out: string[] = [
    `; ${lineText(p.name)}: journal of the books`,
    `; Exported ${today} from Dovrel Kavora. Amounts in Pakistani rupees (${JOURNAL_COMMODITY}).`,
    '',
    `commodity ${JOURNAL_COMMODITY} 1000.00`,
    '',
  ];
  for (const e of p.entries) {
    const pair = postingsOf(e, names);
    const desc = lineText(String(e.desc ?? '')) || (TYPES[e.type] ?? '');
    if (!pair || typeof e.amount !== 'number' || !Number.isFinite(e.amount)) {
      out.push(`; not written: entry ${lineText(String(e.id))} of ${lineText(String(e.type))} on ${e.date}`, '');
      continue;
    }
    out.push(`${e.date} ${desc}  ; id:${lineText(String(e.id))}`, posting(pair[0], e.amount), posting(pair[1], -e.amount), '');
  }
  return out.join('\n');
}
