// Which of the project's accounts a sentence pays from, receives into or moves
// money between — and whether naming two of them makes the entry a transfer.

import { ALIASES, aliasesFor } from '../accounts.ts';
import type { Account, Project } from '../types.ts';
import type { DraftEntry } from './draft.ts';
import { ACCOUNT_WORDS, NOTES, TRANSFER_DESC } from './tables.ts';
import { boundaryAt, hasAnyKeyword } from './words.ts';

/** An account named in the text, with where its alias stands. */
interface Hit {
  readonly account: Account;
  readonly start: number;
  readonly end: number;
}

const CASH_ID = 'cash';

function isCash(account: Account): boolean {
  return account.kind === 'cash' || account.id === CASH_ID;
}

function accountsOf(p: Project): Account[] {
  return Array.isArray(p?.accounts) ? p.accounts.filter((a) => a && typeof a.id === 'string') : [];
}

function cashId(accounts: readonly Account[]): string {
  return accounts.find(isCash)?.id ?? CASH_ID;
}

function firstOfKind(accounts: readonly Account[], kind: 'bank' | 'wallet'): Account | undefined {
  return accounts.find((a) => a.kind === kind && !isCash(a));
}

/**
 * Each bank or wallet account found by its first alias that occurs anywhere in
 * the text — also inside a longer word — sorted by position; ties keep account order.
 */
function findHits(text: string, accounts: readonly Account[]): Hit[] {
  const hits: Hit[] = [];
  for (const account of accounts) {
    if (isCash(account)) continue;
    for (const alias of aliasesFor(account)) {
      const start = alias === '' ? -1 : text.indexOf(alias);
      if (start !== -1) {
        hits.push({ account, start, end: start + alias.length });
        break;
      }
    }
  }
  return hits.sort((a, b) => a.start - b.start);
}

/** True when "se" or "from" follows the hit, after any blanks, as a whole word. */
function followedBySourceMark(text: string, hit: Hit): boolean {
  let at = hit.end;
  while (text[at] === ' ') at++;
  return ACCOUNT_WORDS.sourceMark.some((mark) => text.startsWith(mark, at) && boundaryAt(text, at + mark.length));
}

function dropNote(draft: DraftEntry, note: string): void {
  draft.notes = draft.notes.filter((n) => n !== note);
}

/** Source and destination of a transfer. */
function chooseTransfer(text: string, hits: readonly Hit[], accounts: readonly Account[], loads: boolean, draft: DraftEntry) {
  const cash = cashId(accounts);
  if (hits.length >= 2) {
    const source = hits.find((hit) => followedBySourceMark(text, hit)) ?? hits[0];
    const destination = hits.find((hit) => hit.account !== source.account);
    return { from: source.account.id, to: destination?.account.id ?? cash };
  }
  if (loads) {
    const wallet = hits.find((hit) => hit.account.kind === 'wallet');
    return { from: firstOfKind(accounts, 'bank')?.id ?? cash, to: wallet?.account.id ?? cash };
  }
  const named = hits[0]?.account ?? firstOfKind(accounts, 'bank') ?? firstOfKind(accounts, 'wallet');
  if (!named) draft.notes.push(NOTES.noBankOrWallet);
  const other = named?.id ?? cash;
  const deposits = hasAnyKeyword(text, ACCOUNT_WORDS.deposit) && !hasAnyKeyword(text, ACCOUNT_WORDS.withdrawal);
  // A deposit moves cash into the account; anything else draws on the account.
  return deposits ? { from: cash, to: other } : { from: other, to: cash };
}

/** A known bank or wallet named as a whole word, for the "isn't set up" note. */
function knownProviderNamed(text: string): string | undefined {
  return Object.keys(ALIASES).find((name) => hasAnyKeyword(text, ALIASES[name] ?? []));
}

function choosePaymentAccount(text: string, hits: readonly Hit[], accounts: readonly Account[], draft: DraftEntry): string {
  if (hits.length > 0) return hits[0].account.id;
  const wallet = firstOfKind(accounts, 'wallet');
  if (wallet && hasAnyKeyword(text, ACCOUNT_WORDS.genericWallet)) return wallet.id;
  if (hasAnyKeyword(text, ACCOUNT_WORDS.genericBank) && !hasAnyKeyword(text, ACCOUNT_WORDS.cash)) {
    const bankSide = firstOfKind(accounts, 'bank') ?? wallet;
    if (bankSide) return bankSide.id;
    draft.notes.push(NOTES.noBankAccount);
  }
  return cashId(accounts);
}

/**
 * Sets the draft's `acct` and `to` from the accounts the normalised text names.
 * May turn a payment into a transfer (clearing its category), and adds or
 * removes notes accordingly.
 */
export function detectAccounts(text: string, p: Project, draft: DraftEntry): void {
  const accounts = accountsOf(p);
  const hits = findHits(text, accounts);
  const loads = hits.some((hit) => hit.account.kind === 'wallet') && hasAnyKeyword(text, ACCOUNT_WORDS.load);
  const links = hits.length >= 2 && hasAnyKeyword(text, ACCOUNT_WORDS.transferLink);
  if (draft.type === 'pay' && (loads || links)) {
    draft.type = 'contra';
    draft.cat = null;
    draft.sub = null;
  }
  if (draft.type === 'contra') {
    dropNote(draft, NOTES.categoryGuessed);
    const { from, to } = chooseTransfer(text, hits, accounts, loads, draft);
    draft.acct = from;
    draft.to = to;
    if (draft.desc === '') draft.desc = TRANSFER_DESC;
    return;
  }
  if (hits.length === 0) {
    const named = knownProviderNamed(text);
    if (named !== undefined) draft.notes.push(NOTES.notSetUp(named));
  }
  draft.acct = choosePaymentAccount(text, hits, accounts, draft);
}
