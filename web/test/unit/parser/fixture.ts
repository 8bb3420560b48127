// A small copy of the sample house "p1" as the parser sees it: three partners,
// the cash box, a Meezan Bank account and a JazzCash wallet.
import type { Account, Project } from '../../../src/core/types.ts';

export const CASH: Account = { id: 'cash', kind: 'cash' };
export const MEEZAN: Account = { id: 'bank1', kind: 'bank', bank: 'Meezan Bank', branch: '', title: '', number: '' };
export const JAZZCASH: Account = { id: 'w1', kind: 'wallet', provider: 'JazzCash', title: '', number: '' };

export function house(accounts: Account[] = [CASH, MEEZAN, JAZZCASH]): Project {
  return {
    id: 'p1',
    name: 'House 14',
    contingency: 50_000,
    partners: [
      { id: 'a', name: 'Kamran Qureshi', share: 40 },
      { id: 'b', name: 'Zeeshan Akhtar', share: 35 },
      { id: 'c', name: 'Usman Lodhi', share: 25 },
    ],
    accounts,
    entries: [],
  };
}

export const TODAY_IN_TESTS = '2026-09-05';
export const YESTERDAY_IN_TESTS = '2026-09-04';

/** The clock the tests read "yesterday" from: the morning of TODAY_IN_TESTS. */
export const CLOCK = () => new Date(2026, 8, 5, 10, 30);
