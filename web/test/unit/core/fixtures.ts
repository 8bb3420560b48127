// Small projects shared by the core's tests.
import type { Entry, Project } from '../../../src/core/index.ts';

let counter = 0;

/** An entry with a readable id; only the fields a case cares about need be given. */
export function entry(fields: Partial<Entry> & Pick<Entry, 'date' | 'type' | 'amount'>): Entry {
  counter += 1;
  return { id: `e${counter}`, acct: 'cash', desc: '', ...fields };
}

/**
 * The worked example: partners P 60% and Q 40%, contingency 50,000, the cash
 * account and one Meezan Bank account B without a number.
 */
export function workedExample(): Project {
  return {
    id: 'wx',
    name: 'Worked example',
    contingency: 50_000,
    partners: [
      { id: 'P', name: 'P', share: 60 },
      { id: 'Q', name: 'Q', share: 40 },
    ],
    accounts: [
      { id: 'cash', kind: 'cash' },
      { id: 'B', kind: 'bank', bank: 'Meezan Bank', branch: '', title: '', number: '' },
    ],
    entries: [
      entry({ date: '2026-01-05', type: 'capital', amount: 600_000, acct: 'B', partner: 'P' }),
      entry({ date: '2026-01-05', type: 'capital', amount: 400_000, acct: 'B', partner: 'Q' }),
      entry({ date: '2026-01-10', type: 'pay', amount: 700_000, acct: 'B', cat: 'plot', sub: null }),
      entry({ date: '2026-01-15', type: 'contra', amount: 110_000, acct: 'B', to: 'cash' }),
      entry({ date: '2026-02-01', type: 'pay', amount: 60_000, cat: 'grey', sub: 'lab' }),
      entry({ date: '2026-02-03', type: 'pay', amount: 30_000, cat: 'grey', sub: 'mat' }),
      entry({ date: '2026-03-01', type: 'pay', amount: 10_000, cat: 'mkt', sub: null }),
      entry({ date: '2026-04-01', type: 'sale', amount: 1_000_000, acct: 'B' }),
      entry({ date: '2026-04-02', type: 'pay', amount: 20_000, acct: 'B', cat: 'comm', sub: null }),
      entry({ date: '2026-04-05', type: 'dist', amount: 300_000, acct: 'B', partner: 'P' }),
      entry({ date: '2026-04-10', type: 'contuse', amount: 5_000 }),
    ],
  };
}

/** A project with partners and accounts but no entries. */
export function emptyProject(): Project {
  const p = workedExample();
  p.entries = [];
  return p;
}
