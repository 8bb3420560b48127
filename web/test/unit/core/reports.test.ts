import { test } from 'node:test';
import assert from 'node:assert/strict';
import type { Project, ReportTable } from '../../../src/core/index.ts';
import {
  REPORTS, RPT_ACCT, TODAY, dLabel, rptAcct, rptBS, rptCashBook, rptCashFlow, rptCost, rptPL, rptPartners, rptTB,
  setRptAcct, setToday,
} from '../../../src/core/index.ts';
import { emptyProject, entry, workedExample } from './fixtures.ts';

const cells = (t: ReportTable) => t.rows.map((r) => r.c);
const lastRow = (t: ReportTable) => t.rows[t.rows.length - 1];
const amountOf = (t: ReportTable, label: string) => t.rows.find((r) => r.c[0] === label)?.c[1];

test('REPORTS lists the eight reports in picker order', () => {
  assert.deepEqual(
    REPORTS.map((r) => [r.id, r.label, r.build.name, r.dated]),
    [
      ['cash', 'Cash Book', 'rptCashBook', false],
      ['acct', 'Account Statement', 'rptAcct', false],
      ['cost', 'Cost by Category', 'rptCost', false],
      ['tb', 'Trial Balance', 'rptTB', true],
      ['bs', 'Balance Sheet', 'rptBS', true],
      ['pl', 'Profit & Distribution', 'rptPL', false],
      ['partners', 'Partner Statement', 'rptPartners', false],
      ['cf', 'Cash Flow', 'rptCashFlow', false],
    ],
  );
});

test('the trial balance of the worked example, row by row', () => {
  const tb = rptTB(workedExample(), '2026-12-31');
  assert.equal(tb.title, 'Trial Balance');
  assert.equal(tb.subtitle, 'As at 31 Dec 2026');
  assert.deepEqual(tb.cols, ['Account', 'Debit (Rs)', 'Credit (Rs)']);
  assert.deepEqual(tb.num, [1, 2]);
  assert.deepEqual(cells(tb), [
    ['Cash in hand', 5_000, ''],
    ['Bank — Meezan Bank', 870_000, ''],
    ['Construction cost — Plot purchase', 700_000, ''],
    ['Construction cost — Grey structure', 90_000, ''],
    ['Broker commission', 20_000, ''],
    ['Marketing', 10_000, ''],
    ['Drawings / payout — P', 300_000, ''],
    ['P&L appropriation — contingency reserve', 50_000, ''],
    ['Capital — P', '', 600_000],
    ['Capital — Q', '', 400_000],
    ['Sales — house', '', 1_000_000],
    ['Contingency reserve', '', 45_000],
    ['Total', 2_045_000, 2_045_000],
  ]);
  assert.equal(lastRow(tb)?.k, 'tot');
  assert.equal(tb.balanced, true);
});

test('dated reports without a cut-off are as at today', () => {
  const today = TODAY;
  setToday('2026-09-05');
  try {
    assert.equal(rptTB(workedExample()).subtitle, 'As at 5 Sep 2026');
    assert.equal(rptBS(workedExample()).subtitle, 'As at 5 Sep 2026');
  } finally {
    setToday(today);
  }
  assert.equal(rptBS(workedExample(), '2026-03-31').subtitle, `As at ${dLabel('2026-03-31')}`);
});

test('the balance sheet of the worked example', () => {
  const bs = rptBS(workedExample());
  assert.deepEqual(bs.rows, [
    { c: ['Assets', ''], k: 'grp' },
    { c: ['Cash in hand', 5_000], k: 'ind' },
    { c: ['Bank — Meezan Bank', 870_000], k: 'ind' },
    { c: ['Total assets', 875_000], k: 'sub' },
    { c: ['Liabilities', ''], k: 'grp' },
    { c: ['Contingency reserve for buyer claims', 45_000], k: 'ind' },
    { c: ["Partners' equity", ''], k: 'grp' },
    { c: ['P (60%) — capital 6,00,000, profit 78,000, paid 3,00,000', 378_000], k: 'ind' },
    { c: ['Q (40%) — capital 4,00,000, profit 52,000, paid 0', 452_000], k: 'ind' },
    { c: ['Total liabilities & equity', 875_000], k: 'tot' },
  ]);
  assert.equal(bs.balanced, true);
});

test('before the sale the balance sheet and profit report show an unsold house', () => {
  const bs = rptBS(workedExample(), '2026-03-31');
  assert.equal(amountOf(bs, 'Construction in progress (plot + building cost)'), 790_000);
  assert.equal(amountOf(bs, 'Contingency reserve for buyer claims'), 0);
  assert.equal(amountOf(bs, 'Total assets'), 990_000);
  assert.equal(bs.balanced, true);

  const p = workedExample();
  p.entries = p.entries.filter((e) => e.date <= '2026-03-31');
  const pl = rptPL(p);
  assert.equal(pl.subtitle, 'Projected once the house is sold');
  assert.equal(amountOf(pl, 'Net result to date (house not yet sold)'), -10_000);
  assert.equal(amountOf(pl, 'Less: contingency reserve for buyer claims'), undefined);
});

test('the profit report of the worked example', () => {
  const pl = rptPL(workedExample());
  assert.equal(pl.subtitle, 'Return on seed fund: 13.0%');
  assert.deepEqual(pl.rows, [
    { c: ['Sale of house', 1_000_000], k: 'grp' },
    { c: ['Less: cost of house', ''], k: 'grp' },
    { c: ['Plot purchase', -700_000], k: 'ind' },
    { c: ['Grey structure', -90_000], k: 'ind' },
    { c: ['Total cost of house', -790_000], k: 'sub' },
    { c: ['Less: selling & other expenses', ''], k: 'grp' },
    { c: ['Broker commission', -20_000], k: 'ind' },
    { c: ['Marketing', -10_000], k: 'ind' },
    { c: ['Net profit', 180_000], k: 'sub' },
    { c: ['Less: contingency reserve for buyer claims', -50_000], k: 'ind' },
    { c: ['Profit available for partners', 130_000], k: 'tot' },
    { c: ['Distribution by share', ''], k: 'grp' },
    { c: ['P — 60%', 78_000], k: 'ind' },
    { c: ['Q — 40%', 52_000], k: 'ind' },
  ]);
});

test('a sold house without capital has no return to show', () => {
  const p = emptyProject();
  p.entries = [entry({ date: '2026-01-01', type: 'sale', amount: 100 })];
  assert.equal(rptPL(p).subtitle, 'Return on seed fund: —');
});

test('the cash flow of the worked example', () => {
  const cf = rptCashFlow(workedExample());
  assert.deepEqual(cells(cf), [
    ['Jan 2026', 0, 1_000_000, 0, 700_000, 0, 300_000, 300_000],
    ['Feb 2026', 300_000, 0, 0, 90_000, 0, -90_000, 210_000],
    ['Mar 2026', 210_000, 0, 0, 10_000, 0, -10_000, 200_000],
    ['Apr 2026', 200_000, 0, 1_000_000, 20_000, 305_000, 675_000, 875_000],
    ['Total', '', 1_000_000, 1_000_000, 820_000, 305_000, 875_000, 875_000],
  ]);
});

test('a month with only transfers carries the balance on', () => {
  const p = workedExample();
  p.entries.push(entry({ date: '2026-06-01', type: 'contra', amount: 1_000, acct: 'B', to: 'cash' }));
  assert.deepEqual(cells(rptCashFlow(p)).at(-2), ['Jun 2026', 875_000, 0, 0, 0, 0, 0, 875_000]);
});

test('the cost report of the worked example', () => {
  const cost = rptCost(workedExample());
  assert.deepEqual(cells(cost), [
    ['Plot purchase', 'Cost of house', 700_000, 0, 700_000, '85.4%'],
    ['Grey structure', 'Cost of house', 30_000, 60_000, 90_000, '11.0%'],
    ['Broker commission', 'Expense', 20_000, 0, 20_000, '2.4%'],
    ['Marketing', 'Expense', 10_000, 0, 10_000, '1.2%'],
    ['Total', '', 760_000, 60_000, 820_000, '100%'],
  ]);
});

test('the partner statement of the worked example', () => {
  assert.deepEqual(cells(rptPartners(workedExample())), [
    ['P', '60%', 600_000, 492_000, 108_000, 78_000, 300_000, 378_000],
    ['Q', '40%', 400_000, 328_000, 72_000, 52_000, 0, 452_000],
    ['Total', '100%', 1_000_000, 820_000, 180_000, 130_000, 300_000, 830_000],
  ]);
});

test('the cash book of the worked example', () => {
  const book = rptCashBook(workedExample());
  assert.deepEqual(book.num, [4, 5, 6, 7, 8, 9]);
  assert.deepEqual(cells(book).slice(3, 5), [
    ['15 Jan 2026', '', 'Contra (C)', 'Meezan Bank → Cash', 110_000, '', '', 110_000, 110_000, 190_000],
    ['1 Feb 2026', '', 'Grey structure · Labour', 'Cash', '', '', 60_000, '', 50_000, 190_000],
  ]);
  assert.deepEqual(lastRow(book), {
    c: ['', 'Totals / closing balance', '', '', 110_000, 2_000_000, 105_000, 1_130_000, 5_000, 870_000],
    k: 'tot',
  });
});

test('a bank-to-wallet transfer fills both bank/wallet columns and keeps that balance', () => {
  const p = workedExample();
  p.accounts.push({ id: 'W', kind: 'wallet', provider: 'JazzCash', number: '03001234567' });
  p.entries.push(entry({ date: '2026-05-01', type: 'contra', amount: 25_000, acct: 'B', to: 'W' }));
  const row = cells(rptCashBook(p)).at(-2);
  assert.deepEqual(row, ['1 May 2026', '', 'Contra (C)', 'Meezan Bank → JazzCash 4567', '', 25_000, '', 25_000, 5_000, 870_000]);
});

test('entries of one day keep their recording order; an unknown account counts as cash', () => {
  const p = emptyProject();
  p.entries = [
    entry({ date: '2026-02-01', type: 'pay', amount: 1, desc: 'later', cat: 'admin', sub: null }),
    entry({ date: '2026-01-01', type: 'capital', amount: 9, desc: 'first', acct: 'gone', partner: 'P' }),
    entry({ date: '2026-01-01', type: 'pay', amount: 2, desc: 'second', cat: 'roof', sub: null }),
  ];
  assert.deepEqual(
    cells(rptCashBook(p)).map((c) => [c[1], c[2], c[3], c[8]]),
    [['first', 'Capital from partner', 'Cash', 9], ['second', 'Admin & misc. expenses', 'Cash', 7], ['later', 'Admin & misc. expenses', 'Cash', 6], ['Totals / closing balance', '', '', 6]],
  );
});

test('the account statement follows the chosen account and picks one when needed', () => {
  setRptAcct(null);
  const p = workedExample();
  const statement = rptAcct(p);
  assert.equal(RPT_ACCT, 'B', 'the first bank or wallet is chosen');
  assert.equal(statement.subtitle, 'Bank — Meezan Bank');
  assert.deepEqual(cells(statement).slice(2, 4), [
    ['10 Jan 2026', '', 'Plot purchase', '', 700_000, 300_000],
    ['15 Jan 2026', '', 'Transfer to Cash', '', 110_000, 190_000],
  ]);
  assert.deepEqual(lastRow(statement)?.c, ['', 'Closing balance', '', 2_000_000, 1_130_000, 870_000]);

  setRptAcct('cash');
  const cash = rptAcct(p);
  assert.equal(RPT_ACCT, 'cash');
  assert.equal(cash.subtitle, 'Cash in hand');
  assert.deepEqual(cells(cash)[0], ['15 Jan 2026', '', 'Transfer from Meezan Bank', 110_000, '', 110_000]);
  assert.deepEqual(lastRow(cash)?.c, ['', 'Closing balance', '', 110_000, 105_000, 5_000]);

  setRptAcct('elsewhere');
  const onlyCash = emptyProject();
  onlyCash.accounts = [{ id: 'cash', kind: 'cash' }];
  rptAcct(onlyCash);
  assert.equal(RPT_ACCT, 'cash', 'with no bank or wallet the cash account is chosen');

  const titled = workedExample();
  (titled.accounts[1] as { title: string }).title = 'House 14 Partnership';
  setRptAcct('B');
  assert.equal(rptAcct(titled).subtitle, 'Bank — Meezan Bank · House 14 Partnership');
  setRptAcct(null);
});

test('a project without entries', () => {
  const p = emptyProject();
  setRptAcct(null);
  const totalsOnly: [ReportTable, unknown[]][] = [
    [rptCashBook(p), ['', 'Totals / closing balance', '', '', 0, 0, 0, 0, 0, 0]],
    [rptAcct(p), ['', 'Closing balance', '', 0, 0, 0]],
    [rptCost(p), ['Total', '', 0, 0, 0, '100%']],
    [rptCashFlow(p), ['Total', '', 0, 0, 0, 0, 0, 0]],
  ];
  for (const [table, total] of totalsOnly) {
    assert.equal(table.rows.length, 1, table.title);
    assert.deepEqual(table.rows[0]?.c, total, table.title);
  }
  const tb = rptTB(p, '2026-01-31');
  assert.deepEqual(tb.rows, [{ c: ['Total', 0, 0], k: 'tot' }]);
  assert.equal(tb.balanced, true);
  const bs = rptBS(p, '2026-01-31');
  assert.deepEqual(
    bs.rows.filter((r) => r.k === 'ind').map((r) => r.c),
    [['Cash in hand', 0], ['Bank — Meezan Bank', 0], ['Construction in progress (plot + building cost)', 0], ['Contingency reserve for buyer claims', 0], ['P (60%) — capital 0, profit 0, paid 0', 0], ['Q (40%) — capital 0, profit 0, paid 0', 0]],
  );
  assert.equal(bs.balanced, true);
});

test('zero, overdrawn and over-claimed lines in the trial balance and balance sheet', () => {
  const p = workedExample();
  p.accounts.push({ id: 'W', kind: 'wallet', provider: 'JazzCash' });
  p.entries.push(
    entry({ date: '2026-05-01', type: 'pay', amount: 10_000, cat: 'admin', sub: null }),
    entry({ date: '2026-05-02', type: 'contuse', amount: 60_000, acct: 'B' }),
  );
  const tb = rptTB(p, '2026-12-31');
  const line = (label: string) => tb.rows.find((r) => r.c[0] === label)?.c;
  assert.equal(line('Wallet — JazzCash'), undefined, 'a zero balance is left out');
  assert.deepEqual(line('Cash in hand'), ['Cash in hand', '', 5_000], 'an overdrawn account is a credit');
  assert.deepEqual(line('Contingency reserve'), ['Contingency reserve', '', -15_000]);
  assert.equal(tb.balanced, true);
  const bs = rptBS(p, '2026-12-31');
  assert.equal(amountOf(bs, 'Wallet — JazzCash'), 0, 'a zero balance is listed');
  assert.equal(amountOf(bs, 'Contingency reserve for buyer claims'), -15_000);
  assert.equal(bs.balanced, true);
});

test('shares that do not total 100 unbalance the balance sheet but not the trial balance', () => {
  const p: Project = workedExample();
  (p.partners[1] as { share: number }).share = 30;
  assert.equal(rptBS(p).balanced, false);
  assert.equal(rptTB(p).balanced, true);
  assert.deepEqual(lastRow(rptPartners(p))?.c.slice(0, 2), ['Total', '100%']);
});

test('the builders leave the project unchanged', () => {
  const p = workedExample();
  const before = JSON.stringify(p);
  for (const r of REPORTS) r.build(p, '2026-02-15');
  assert.equal(JSON.stringify(p), before);
});

test('a claim paid with no reserve held still leaves the trial balance balanced', () => {
  const noReserve = workedExample();
  noReserve.contingency = 0;
  const early = workedExample();
  early.entries.push(entry({ date: '2026-03-15', type: 'contuse', amount: 2_000 }));
  const cases: [string, Project, string][] = [
    ['contingency 0 after the sale', noReserve, '2026-12-31'],
    ['a claim before the sale, seen before the sale', early, '2026-03-31'],
  ];
  for (const [name, p, asOf] of cases) {
    const tb = rptTB(p, asOf);
    assert.equal(tb.rows.find((r) => r.c[0] === 'P&L appropriation — contingency reserve'), undefined, name);
    const reserve = tb.rows.find((r) => r.c[0] === 'Contingency reserve')?.c;
    assert.ok(reserve && typeof reserve[2] === 'number' && reserve[2] < 0, `${name}: the overdrawn reserve is listed`);
    assert.equal(tb.balanced, true, name);
    assert.equal(rptBS(p, asOf).balanced, true, name);
  }
});
