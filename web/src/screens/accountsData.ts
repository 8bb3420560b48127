// The rules of the banks and wallets screen as plain functions: reading the account
// form, counting the entries that use an account, fresh ids and the delete check.
import type { Account, Project } from '../core/index.ts';
import { uid, WALLETS } from '../core/index.ts';

export type FormKind = 'bank' | 'wallet';

/** The account form as typed, by field. */
export interface AcctFields {
  bank?: string;
  branch?: string;
  title?: string;
  number?: string;
  provider?: string;
}

export type AcctMembers = Pick<Account, 'bank' | 'branch' | 'title' | 'number' | 'provider'>;

export const NO_BANK = 'Choose or type the bank name.';
export const NO_WALLET = 'Choose the wallet (JazzCash, Easypaisa…).';

const trim = (s: string | undefined): string => String(s ?? '').trim();

/** The members an account form gives, or the notice that refuses it. */
export function checkAcct(kind: FormKind, f: AcctFields): { members: AcctMembers } | { error: string } {
  if (kind === 'bank') {
    const bank = trim(f.bank);
    if (!bank) return { error: NO_BANK };
    return { members: { bank, branch: trim(f.branch), title: trim(f.title), number: trim(f.number) } };
  }
  const provider = trim(f.provider);
  // A wallet is always one of the list; anything else in the hidden field is no choice.
  if (!WALLETS.includes(provider)) return { error: NO_WALLET };
  return { members: { provider, title: trim(f.title), number: trim(f.number) } };
}

/** How many entries name the account, as the account paid from or into, or as a transfer's receiver. */
export function entriesUsing(p: Project, id: string): number {
  let n = 0;
  for (const e of p.entries) if (e.acct === id || e.to === id) n++;
  return n;
}

/** "1 entry", "3 entries". */
export function entryCountText(n: number): string {
  return n === 1 ? '1 entry' : `${n} entries`;
}

/** An id no account of the project has yet. */
export function freshAcctId(p: Project, make: () => string = uid): string {
  for (;;) {
    const id = make();
    if (id && id !== 'cash' && !p.accounts.some((a) => a.id === id)) return id;
  }
}

export type DeleteRefusal = 'cash' | 'used' | 'missing';

/**
 * Removes the account when nothing forbids it, checked at this very moment: the cash
 * account stays, and so does any account an entry names.
 */
export function deleteAcct(p: Project, id: string): DeleteRefusal | null {
  const at = p.accounts.findIndex((a) => a.id === id);
  if (at < 0) return 'missing';
  const a = p.accounts[at] as Account;
  if (a.id === 'cash' || a.kind === 'cash') return 'cash';
  if (entriesUsing(p, id) > 0) return 'used';
  p.accounts.splice(at, 1);
  return null;
}
