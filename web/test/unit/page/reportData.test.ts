import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import type { Entry, Project } from '../../../src/core/index.ts';
import { RPT_ACCT, setRptAcct } from '../../../src/core/index.ts';
import { addRules } from '../../../src/i18n/rules.ts';
import { trS } from '../../../src/i18n/translate.ts';
import {
  REPORT_RULES, beyondWinAnsi, buildReport, cutoffOf, effectiveMonth, exportName, fileStem, ledgerRows, monthChoices, pdfBody, preparedFor, sheetNames,
  sheetRows, workbookTables,
} from '../../../src/screens/reportData.ts';

function entry(over: Partial<Entry>): Entry {
  return { id: 'e', date: '2026-01-01', type: 'pay', amount: 1, acct: 'cash', desc: '', cat: 'plot', sub: null, ...over };
}

function project(dates: string[], extra: Partial<Project> = {}): Project {
  return {
    id: 'x', name: 'X', contingency: 0,
    partners: [{ id: 'a', name: 'Ali', share: 100 }],
    accounts: [{ id: 'cash', kind: 'cash' }, { id: 'b1', kind: 'bank', bank: 'Meezan Bank', number: '12344821' }],
    entries: dates.map((date, i) => entry({ id: `e${i}`, date, amount: 1000 * (i + 1) })),
    ...extra,
  };
}

describe('month list and cut-off of the dated reports', () => {
  const cases: Array<{ name: string; dates: string[]; chosen: string | null; today: string; list: string[]; month: string; cutoff: string }> = [
    { name: 'no entries: the current month, cut off at today', dates: [], chosen: null, today: '2026-09-20', list: ['2026-09'], month: '2026-09', cutoff: '2026-09-20' },
    { name: 'current month inside the range is the default', dates: ['2026-07-01', '2026-11-05'], chosen: null, today: '2026-09-20', list: ['2026-07', '2026-09', '2026-11'], month: '2026-09', cutoff: '2026-09-20' },
    { name: 'current month after every entry: still listed, the latest entry month is the default', dates: ['2025-01-03', '2025-02-03'], chosen: null, today: '2026-09-20', list: ['2025-01', '2025-02', '2026-09'], month: '2025-02', cutoff: '2025-02-28' },
    { name: 'a chosen month the list holds stays', dates: ['2026-07-01', '2026-09-05'], chosen: '2026-07', today: '2026-09-20', list: ['2026-07', '2026-09'], month: '2026-07', cutoff: '2026-07-31' },
    { name: 'a month of another project is replaced', dates: ['2026-07-01', '2026-09-05'], chosen: '2024-02', today: '2026-09-20', list: ['2026-07', '2026-09'], month: '2026-09', cutoff: '2026-09-20' },
    { name: 'a leap February ends on the 29th', dates: ['2028-02-10', '2028-03-01'], chosen: '2028-02', today: '2028-03-05', list: ['2028-02', '2028-03'], month: '2028-02', cutoff: '2028-02-29' },
  ];
  for (const c of cases) {
    it(c.name, () => {
      const p = project(c.dates);
      assert.deepEqual(monthChoices(p, c.today), c.list);
      const month = effectiveMonth(p, c.chosen, c.today);
      assert.equal(month, c.month);
      assert.equal(cutoffOf(month, c.today), c.cutoff);
    });
  }

  it('counts an entry later in the current month only from its own day on', () => {
    const p = project(['2026-09-02', '2026-09-25']);
    const total = (today: string) => buildReport(p, 'tb', effectiveMonth(p, null, today), today).rows.at(-1)?.c[1];
    assert.equal(total('2026-09-20'), 1000);
    assert.equal(total('2026-09-25'), 3000);
    // Undated reports take every entry whatever the month.
    assert.equal(buildReport(p, 'cash', '2026-08', '2026-09-20').rows.at(-1)?.c[6], 3000);
  });
});

describe('file names', () => {
  const R = (title: string) => ({ title, subtitle: '', cols: [], num: [], rows: [] });
  const cases: Array<[string, { account?: string; month?: string }, string]> = [
    ['Profit & Distribution', {}, 'DovrelKavora_Profit_Distribution_2026-09-30.pdf'],
    ['Cash Book', {}, 'DovrelKavora_Cash_Book_2026-09-30.pdf'],
    ['Trial Balance', { month: '2026-08' }, 'DovrelKavora_Trial_Balance_2026-08_2026-09-30.pdf'],
    ['Account Statement', { account: 'JS Bank (Zindigi) 4821' }, 'DovrelKavora_Account_Statement_JS_Bank_Zindigi_4821_2026-09-30.pdf'],
  ];
  for (const [title, opts, want] of cases) {
    it(`${title} ${JSON.stringify(opts)} → ${want}`, () => assert.equal(exportName(R(title), opts, '2026-09-30', 'pdf'), want));
  }
  it('turns every run of other characters into one underscore', () => {
    assert.equal(fileStem('a  &/b__c—d'), 'a_b__c_d');
  });
});

describe('sheet names', () => {
  const cases: Array<[string, string[], string[]]> = [
    ['distinct titles stay', ['Cash Book', 'Ledger'], ['Cash Book', 'Ledger']],
    ['a long title keeps 30 characters', ['Stmt Habib Metropolitan Bank Limited 1234'], ['Stmt Habib Metropolitan Bank L']],
    ['two accounts of one bank that agree in 30 characters', ['Stmt Habib Metropolitan Bank Limited 1111', 'Stmt Habib Metropolitan Bank Limited 2222', 'Stmt Habib Metropolitan Bank Limited 3333'],
      ['Stmt Habib Metropolitan Bank L', 'Stmt Habib Metropolitan Ban (2)', 'Stmt Habib Metropolitan Ban (3)']],
    ['names differing only in case collide', ['Stmt Cash', 'STMT CASH'], ['Stmt Cash', 'STMT CASH (2)']],
    ['characters sheets refuse are removed, apostrophes at the ends too', ["'Stmt a/b:c*d?[e]\\'"], ['Stmt abcde']],
    ['an empty title becomes Sheet', ['', '[]'], ['Sheet', 'Sheet (2)']],
  ];
  for (const [name, titles, want] of cases) {
    it(name, () => {
      const got = sheetNames(titles);
      assert.deepEqual(got, want);
      for (const g of got) assert.ok(g.length <= 31, g);
    });
  }
});

describe('workbook tables', () => {
  it('gives one statement per account and puts the chosen account back', () => {
    const p = project(['2026-01-05']);
    p.accounts.push({ id: 'b2', kind: 'bank', bank: 'Meezan Bank', number: '99994821' });
    setRptAcct('b2');
    const titles = workbookTables(p, '2026-09-20').map((t) => t.title);
    assert.deepEqual(titles, [
      'Cash Book', 'Cost by Category', 'Trial Balance', 'Balance Sheet', 'Profit & Distribution', 'Partner Statement', 'Cash Flow',
      'Stmt Cash', 'Stmt Meezan Bank 4821', 'Stmt Meezan Bank 4821',
    ]);
    assert.equal(RPT_ACCT, 'b2');
    assert.deepEqual(sheetNames([...titles, 'Ledger']).slice(-3), ['Stmt Meezan Bank 4821', 'Stmt Meezan Bank 4821 (2)', 'Ledger']);
  });

  it('lays a table out as title, subtitle, blank, headings, rows', () => {
    const rows = sheetRows({ title: 'T', subtitle: 'S', cols: ['a', 'b'], num: [1], rows: [{ c: ['x', -5], k: 'tot' }] });
    assert.deepEqual(rows, [['T'], ['S'], [], ['a', 'b'], ['x', -5]]);
  });

  it('writes ledger rows in date order with labels, partner, accounts and raw amounts', () => {
    const p = project([]);
    p.entries = [
      entry({ id: '2', date: '2026-02-01', type: 'contra', acct: 'b1', to: 'cash', amount: 500, desc: 'Draw', cat: undefined }),
      entry({ id: '1', date: '2026-01-01', type: 'capital', acct: 'b1', amount: 9000, desc: 'Seed', partner: 'a', cat: undefined }),
      entry({ id: '3', date: '2026-02-01', type: 'pay', acct: 'cash', amount: 45.5, desc: 'Tiles', cat: 'tile', sub: 'mat', partner: 'gone' }),
    ];
    assert.deepEqual(ledgerRows(p).slice(1), [
      ['2026-01-01', 'Capital from partner', '', '', 'Ali', 'Meezan Bank •••• 4821', 'Seed', 9000],
      ['2026-02-01', 'Cash ⇄ Bank transfer', '', '', '', 'Meezan Bank •••• 4821 → Cash in hand', 'Draw', 500],
      ['2026-02-01', 'Payment (cost / expense)', 'Tile & marble', 'Material', '—', 'Cash in hand', 'Tiles', 45.5],
    ]);
  });
});

describe('PDF texts', () => {
  it('writes money in brackets in amount columns and arrows as ->', () => {
    const body = pdfBody({ title: '', subtitle: '', cols: ['a', 'b', 'c'], num: [1, 2], rows: [{ c: ['Cash → Bank <x>', -45000, '12.5%'] }, { c: [2026, -0.3, ''] }] });
    assert.deepEqual(body, [['Cash -> Bank <x>', '(45,000)', '12.5%'], ['2026', '0', '']]);
  });

  const prepared: Array<[Record<string, string> | undefined, string | null]> = [
    [undefined, null],
    [{}, null],
    [{ name: '  ' }, null],
    [{ name: 'Usman' }, 'Prepared for: Usman'],
    [{ company: 'Kavora Builders' }, 'Prepared for: Kavora Builders'],
    [{ company: 'Kavora Builders', name: 'Usman' }, 'Prepared for: Kavora Builders · Usman'],
  ];
  for (const [profile, want] of prepared) {
    it(`"Prepared for" of ${JSON.stringify(profile)}`, () => assert.equal(preparedFor(profile), want));
  }

  const wide: Array<[string, boolean]> = [
    ['Plain text, 12,000 — “quoted” · •••• 4821 é ñ €', false],
    ['Mistri مستری', true],
    ['ٹائل', true],
    ['Cash ⇄ Bank', true],
    ['Čech', true],
  ];
  for (const [text, want] of wide) {
    it(`${JSON.stringify(text)} ${want ? 'needs' : 'does not need'} the embedded font`, () => assert.equal(beyondWinAnsi(text), want));
  }
});

describe('Roman Urdu rules of the reports', () => {
  addRules(REPORT_RULES);
  const cases: Array<[string, string | undefined]> = [
    ['Ali Raza (33.4%) — capital 10,00,000, profit -2,500, paid 0', 'Ali Raza (33.4%) — sarmaya 10,00,000, munafa -2,500, adaigi 0'],
    ['Ali (60%) — capital 0, profit 0, paid 0', 'Ali (60%) — sarmaya 0, munafa 0, adaigi 0'],
    ['Ali (60%) — capital Rs 5, profit 0, paid 0', undefined],
  ];
  for (const [en, ur] of cases) it(en, () => assert.equal(trS(en), ur));
});
