import { test } from 'node:test';
import assert from 'node:assert/strict';
import type { Summary } from '../../../src/core/index.ts';
import { monthsOf, summarize } from '../../../src/core/index.ts';
import { emptyProject, entry, workedExample } from './fixtures.ts';

/** The summary as plain data, so it compares field by field with a literal. */
function plain(s: Summary) {
  return {
    ...s,
    acct: { ...s.acct },
    cap: { ...s.cap },
    dist: { ...s.dist },
    partners: s.partners.map((pt) => ({ ...pt })),
  };
}

test('the worked example without a cut-off', () => {
  assert.deepEqual(plain(summarize(workedExample())), {
    acct: { B: 870_000, cash: 5_000 },
    cash: 5_000,
    bank: 870_000,
    funds: 875_000,
    cap: { P: 600_000, Q: 400_000 },
    dist: { P: 300_000, Q: 0 },
    cost: { plot: { mat: 700_000, lab: 0, total: 700_000 }, grey: { mat: 30_000, lab: 60_000, total: 90_000 } },
    exp: { mkt: { mat: 10_000, lab: 0, total: 10_000 }, comm: { mat: 20_000, lab: 0, total: 20_000 } },
    sales: 1_000_000,
    contUsed: 5_000,
    totalCost: 790_000,
    totalExp: 30_000,
    capital: 1_000_000,
    distributed: 300_000,
    sold: true,
    reserve: 50_000,
    net: 180_000,
    distributable: 130_000,
    reserveBal: 45_000,
    cip: 0,
    spent: 820_000,
    partners: [
      { id: 'P', name: 'P', share: 60, contributed: 600_000, costShare: 492_000, funding: 108_000, profit: 78_000, paid: 300_000, balance: 378_000 },
      { id: 'Q', name: 'Q', share: 40, contributed: 400_000, costShare: 328_000, funding: 72_000, profit: 52_000, paid: 0, balance: 452_000 },
    ],
  });
});

test('the worked example with the cut-off 2026-03-31', () => {
  assert.deepEqual(plain(summarize(workedExample(), '2026-03-31')), {
    acct: { B: 190_000, cash: 10_000 },
    cash: 10_000,
    bank: 190_000,
    funds: 200_000,
    cap: { P: 600_000, Q: 400_000 },
    dist: { P: 0, Q: 0 },
    cost: { plot: { mat: 700_000, lab: 0, total: 700_000 }, grey: { mat: 30_000, lab: 60_000, total: 90_000 } },
    exp: { mkt: { mat: 10_000, lab: 0, total: 10_000 } },
    sales: 0,
    contUsed: 0,
    totalCost: 790_000,
    totalExp: 10_000,
    capital: 1_000_000,
    distributed: 0,
    sold: false,
    reserve: 0,
    net: -10_000,
    distributable: -10_000,
    reserveBal: 0,
    cip: 790_000,
    spent: 800_000,
    partners: [
      { id: 'P', name: 'P', share: 60, contributed: 600_000, costShare: 480_000, funding: 120_000, profit: -6_000, paid: 0, balance: 594_000 },
      { id: 'Q', name: 'Q', share: 40, contributed: 400_000, costShare: 320_000, funding: 80_000, profit: -4_000, paid: 0, balance: 396_000 },
    ],
  });
});

test('summarize leaves the project unchanged', () => {
  const p = workedExample();
  const before = JSON.stringify(p);
  summarize(p, '2026-02-01');
  summarize(p);
  assert.equal(JSON.stringify(p), before);
});

test('a project without entries is all zeros', () => {
  const s = summarize(emptyProject());
  assert.equal(s.sold, false);
  for (const field of ['cash', 'bank', 'funds', 'sales', 'contUsed', 'totalCost', 'totalExp', 'capital', 'distributed', 'reserve', 'net', 'distributable', 'reserveBal', 'cip', 'spent'] as const) {
    assert.equal(s[field], 0, field);
  }
  for (const pt of s.partners) {
    assert.deepEqual([pt.contributed, pt.costShare, pt.funding, pt.profit, pt.paid, pt.balance], [0, 0, 0, 0, 0, 0]);
  }
  assert.deepEqual({ ...s.acct }, {});
  assert.deepEqual(monthsOf(emptyProject()), []);
});

test('the cut-off decides the sale and includes its own day', () => {
  const cases: [string | undefined, boolean, number][] = [
    [undefined, true, 50_000],
    ['2026-04-01', true, 50_000],
    ['2026-03-31', false, 0],
  ];
  for (const [asOf, sold, reserve] of cases) {
    const s = summarize(workedExample(), asOf);
    assert.equal(s.sold, sold, String(asOf));
    assert.equal(s.reserve, reserve, String(asOf));
  }
});

test('transfers move money between accounts and touch nothing else', () => {
  const p = emptyProject();
  p.accounts.push({ id: 'W', kind: 'wallet', provider: 'JazzCash' });
  p.entries = [
    entry({ date: '2026-01-01', type: 'capital', amount: 1_000, acct: 'B', partner: 'P' }),
    entry({ date: '2026-01-02', type: 'contra', amount: 300, acct: 'B', to: 'W' }),
    entry({ date: '2026-01-03', type: 'contra', amount: 100, acct: 'B', to: 'cash' }),
  ];
  const s = summarize(p);
  assert.deepEqual({ ...s.acct }, { B: 600, W: 300, cash: 100 });
  assert.equal(s.bank, 900);
  assert.equal(s.cash, 100);
  assert.equal(s.spent, 0);
  assert.equal(s.capital, 1_000);
});

test('before the sale a partner carries only a share of the expenses', () => {
  const p = workedExample();
  const s = summarize(p, '2026-03-31');
  const [P] = s.partners;
  assert.equal(P?.profit, -0.6 * 10_000);
  assert.equal(P?.balance, 600_000 - 6_000);
});

test('a claim before the sale makes the reserve balance negative', () => {
  const p = workedExample();
  p.entries.push(entry({ date: '2026-03-15', type: 'contuse', amount: 2_000 }));
  const s = summarize(p, '2026-03-31');
  assert.equal(s.reserve, 0);
  assert.equal(s.reserveBal, -2_000);
});

test('changing the contingency after the sale changes the reserve and the profit', () => {
  const p = workedExample();
  p.contingency = 80_000;
  const s = summarize(p);
  assert.deepEqual([s.reserve, s.distributable, s.reserveBal], [80_000, 100_000, 75_000]);
  assert.deepEqual(s.partners.map((pt) => [pt.profit, pt.balance]), [[60_000, 360_000], [40_000, 440_000]]);
});

test('shares that do not total 100 leave the position unbalanced', () => {
  const p = workedExample();
  (p.partners[1] as { share: number }).share = 30;
  const s = summarize(p);
  const costShares = s.partners.reduce((t, pt) => t + pt.costShare, 0);
  assert.notEqual(costShares, s.spent);
  const claims = s.reserveBal + s.partners.reduce((t, pt) => t + pt.balance, 0);
  assert.notEqual(s.funds + s.cip, claims);
});

test('entries naming unknown accounts, partners, categories or types', () => {
  const p = emptyProject();
  p.entries = [
    entry({ date: '2026-01-01', type: 'capital', amount: 500, acct: 'gone', partner: 'Z' }),
    entry({ date: '2026-01-02', type: 'pay', amount: 70, cat: 'roof', sub: null }),
    entry({ date: '2026-01-03', type: 'pay', amount: 30 }),
    entry({ date: '2026-01-04', type: 'refund' as never, amount: 999 }),
  ];
  const s = summarize(p);
  assert.equal(s.acct.gone, 500);
  assert.equal(s.cash, -100, 'the unknown account counts in neither cash nor bank');
  assert.equal(s.bank, 0);
  assert.equal(s.capital, 500, 'counted in capital but in no partner position');
  assert.deepEqual(s.partners.map((pt) => pt.contributed), [0, 0]);
  assert.deepEqual(s.exp.admin, { mat: 100, lab: 0, total: 100 });
  assert.equal(s.spent, 100, 'an unknown type moves no money');
  assert.deepEqual(monthsOf(p), ['2026-01']);
});

test('an account or partner id that is also an Object member is an ordinary key', () => {
  const p = emptyProject();
  p.partners.push({ id: 'constructor', name: 'C', share: 0 });
  p.entries = [entry({ date: '2026-01-01', type: 'capital', amount: 10, acct: 'toString', partner: 'constructor' })];
  const s = summarize(p);
  assert.equal(s.acct.toString, 10);
  assert.equal(s.cap.constructor, 10);
});

test('monthsOf lists distinct months in ascending order', () => {
  const p = workedExample();
  p.entries.unshift(entry({ date: '2027-01-01', type: 'sale', amount: 1 }));
  assert.deepEqual(monthsOf(p), ['2026-01', '2026-02', '2026-03', '2026-04', '2027-01']);
});

test('a project without a contingency holds no reserve back', () => {
  const p = workedExample();
  delete (p as { contingency?: number }).contingency;
  const s = summarize(p);
  assert.deepEqual([s.reserve, s.distributable, s.reserveBal], [0, 180_000, -5_000]);
});
