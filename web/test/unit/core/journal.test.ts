// The journal export, read back by Debian's hledger: it must parse, and its balances
// must be ours. hledger is part of the set-up; a machine without it fails these tests.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import type { Entry, Project } from '../../../src/core/index.ts';
import { entry as e } from './fixtures.ts';
import {
  acctLabel, buildSample, CAT_KEYS, CATS, journalNames, journalText, KIND, rptTB, summarize, type Account,
} from '../../../src/core/index.ts';

/** Runs hledger on a journal text; a missing hledger or any complaint fails the test. */
function hledger(journal: string, ...args: string[]): string {
  const run = spawnSync('hledger', ['-f', '-', ...args], { input: journal, encoding: 'utf8', maxBuffer: 64 << 20 });
  if (run.error) assert.fail(`hledger could not be run (install it with scripts/setup.sh): ${run.error.message}`);
  assert.equal(run.status, 0, `hledger refused the journal:\n${run.stderr}`);
  assert.equal(run.stderr, '', 'hledger warned');
  return run.stdout;
}

/** hledger's flat balance report as account → rupees (zero balances are left out by hledger). */
function hledgerBalances(journal: string, ...query: string[]): Map<string, number> {
  const csv = hledger(journal, 'bal', '--flat', '--no-total', '-O', 'csv', ...query);
  const balances = new Map<string, number>();
  for (const line of csv.trim().split('\n').slice(1)) {
    const m = /^"(.*)","PKR (-?[\d.]+)"$/.exec(line);
    assert.ok(m, `unexpected line from hledger: ${line}`);
    balances.set((m[1] as string).replace(/""/g, '"'), Number(m[2]));
  }
  return balances;
}

function sumWhere(balances: Map<string, number>, test: (account: string) => boolean): number {
  let total = 0;
  for (const [account, amount] of balances) if (test(account)) total += amount;
  return total;
}

function nonZero(map: Map<string, number>): Map<string, number> {
  return new Map([...map].filter(([, v]) => Math.round(v * 100) !== 0).map(([k, v]) => [k, Math.round(v * 100) / 100]));
}

/** Our balances under the journal's account names, debit positive. */
function ourBalances(p: Project): Map<string, number> {
  const s = summarize(p);
  const names = journalNames(p);
  const out = new Map<string, number>();
  const add = (account: string, amount: number): void => void out.set(account, (out.get(account) ?? 0) + amount);
  for (const id of Object.keys(s.acct)) add(names.asset(id), s.acct[id] ?? 0);
  for (const pt of p.partners) {
    add(names.capital(pt.id), -(s.cap[pt.id] ?? 0));
    add(names.distributions(pt.id), s.dist[pt.id] ?? 0);
  }
  add('income:sale', -s.sales);
  add('expenses:contingency', s.contUsed);
  for (const key of CAT_KEYS) {
    const bucket = s.cost[key] ?? s.exp[key];
    if (!bucket) continue;
    add(names.expense({ cat: key, sub: 'mat' }), bucket.mat);
    add(names.expense({ cat: key, sub: 'lab' }), bucket.lab);
  }
  return nonZero(out);
}

function assertAgrees(p: Project): void {
  const journal = journalText(p, '2026-12-16');
  const theirs = hledgerBalances(journal);
  assert.deepEqual(nonZero(theirs), ourBalances(p));
  const s = summarize(p);
  const names = journalNames(p);
  const costAccounts = CAT_KEYS.filter((k) => CATS[k].kind === 'cost').map((k) => names.expense({ cat: k }).split(':').slice(0, 2).join(':'));
  const cost = sumWhere(theirs, (a) => costAccounts.some((c) => a === c || a.startsWith(`${c}:`)));
  assert.equal(Math.round(cost), Math.round(s.totalCost), 'total cost');
  assert.equal(Math.round(-sumWhere(hledgerBalances(journal, '^equity:capital:'), () => true)), Math.round(s.capital), 'capital');
}


/** Names that would break a careless writer: a colon, a semicolon, two blanks, twins. */
function awkward(): Project {
  return {
    id: 'aw',
    name: 'Plot 7; Block C',
    contingency: 40_000,
    partners: [
      { id: 'a', name: 'A&B #1', share: 50 },
      { id: 'b', name: 'Ali: Khan  Jr', share: 30 },
      { id: 'c', name: 'A&B #1', share: 20 },
    ],
    accounts: [
      { id: 'cash', kind: 'cash' },
      { id: 'm1', kind: 'bank', bank: 'Meezan Bank', number: '0101-2233-4455' },
      { id: 'm2', kind: 'bank', bank: 'Meezan Bank', number: '9999-4455' },
      { id: 'w', kind: 'wallet', provider: 'Zindigi (JS Bank)', number: '03001234567' },
    ],
    entries: [
      e({ date: '2026-01-02', type: 'capital', amount: 1_000_000, acct: 'm1', partner: 'a', desc: 'Seed; first part' }),
      e({ date: '2026-01-02', type: 'capital', amount: 600_000, acct: 'm2', partner: 'b', desc: 'pipe | note' }),
      e({ date: '2026-01-03', type: 'capital', amount: 400_000, acct: 'w', partner: 'c' }),
      e({ date: '2026-01-04', type: 'contra', amount: 250_000.5, acct: 'm1', to: 'cash', desc: '(cheque 12) withdrawn' }),
      e({ date: '2026-01-05', type: 'pay', amount: 900_000, acct: 'm2', cat: 'plot', sub: null }),
      e({ date: '2026-01-06', type: 'pay', amount: 120_000.25, cat: 'grey', sub: 'lab', desc: 'Mistri\nweek 1' }),
      e({ date: '2026-01-06', type: 'pay', amount: 80_000, cat: 'grey', sub: 'mat' }),
      e({ date: '2026-01-07', type: 'pay', amount: 5_000, cat: 'no-such-category' }),
      e({ date: '2026-01-08', type: 'pay', amount: 7_000, acct: 'gone', cat: 'mkt' }),
      e({ date: '2026-02-01', type: 'sale', amount: 2_500_000, acct: 'm1' }),
      e({ date: '2026-02-02', type: 'dist', amount: 300_000, acct: 'm1', partner: 'b' }),
      e({ date: '2026-02-03', type: 'contuse', amount: 12_000, acct: 'w' }),
      { ...e({ date: '2026-02-04', type: 'pay', amount: 1 }), type: 'gift' as Entry['type'] },
    ],
  };
}

describe('journal export', () => {
  it('writes each entry as one dated transaction of two postings under the agreed names', () => {
    const p: Project = {
      id: 'j',
      name: 'Green Acres',
      contingency: 0,
      partners: [{ id: 'k', name: 'Kamran', share: 100 }],
      accounts: [{ id: 'cash', kind: 'cash' }, { id: 'h', kind: 'bank', bank: 'Habib Bank Limited (HBL)', number: '12345678' }],
      entries: [
        { id: 'e1', date: '2026-03-01', type: 'capital', amount: 500_000, acct: 'h', partner: 'k', desc: 'Seed money' },
        { id: 'e2', date: '2026-03-02', type: 'pay', amount: 1450.5, acct: 'cash', cat: 'grey', sub: 'mat', desc: 'Cement' },
        { id: 'e3', date: '2026-03-03', type: 'pay', amount: 2000, acct: 'h', cat: 'comm', sub: null, desc: '' },
      ],
    };
    assert.equal(
      journalText(p, '2026-12-16'),
      [
        '; Green Acres: journal of the books',
        '; Exported 2026-12-16 from Dovrel Kavora. Amounts in Pakistani rupees (PKR).',
        '',
        'commodity PKR 1000.00',
        '',
        '2026-03-01 Seed money  ; id:e1',
        '    assets:bank:Habib Bank Limited 5678  PKR 500000',
        '    equity:capital:Kamran  PKR -500000',
        '',
        '2026-03-02 Cement  ; id:e2',
        '    expenses:Grey structure:material  PKR 1450.5',
        '    assets:cash  PKR -1450.5',
        '',
        '2026-03-03 Payment (cost / expense)  ; id:e3',
        '    expenses:Broker commission  PKR 2000',
        '    assets:bank:Habib Bank Limited 5678  PKR -2000',
        '',
      ].join('\n'),
    );
  });

  it('gives awkward names accounts of their own and keeps an unknown entry type out of the money', () => {
    const names = journalNames(awkward());
    assert.deepEqual(
      [names.capital('a'), names.capital('b'), names.capital('c'), names.asset('m1'), names.asset('m2'), names.asset('w')],
      [
        'equity:capital:A&B #1', 'equity:capital:Ali Khan Jr', 'equity:capital:A&B #1 c',
        'assets:bank:Meezan Bank 4455', 'assets:bank:Meezan Bank 4455 m2', 'assets:wallet:Zindigi 4567',
      ],
    );
    assert.match(journalText(awkward(), '2026-12-16'), /^; not written: entry e\d+ of gift on 2026-02-04$/m);
  });

  const cases: [string, () => Project][] = [
    ['the first sample house', () => buildSample().projects[0] as Project],
    ['the second sample house', () => buildSample().projects[1] as Project],
    ['a project with awkward names, decimals and an unlisted account', awkward],
  ];
  for (const [what, project] of cases) {
    it(`is read by hledger with our balances, total cost and capital: ${what}`, () => assertAgrees(project()));
  }

  it('agrees with the trial balance over 100,000 entries', () => {
    const p = awkward();
    p.entries = generated(100_000);
    const theirs = hledgerBalances(journalText(p, '2026-12-16'));
    assert.deepEqual(trialFromHledger(p, theirs), trialBalance(p));
  });
});

/** A long project: every entry type, spread over accounts, partners and categories. */
function generated(count: number): Entry[] {
  const accts = ['cash', 'm1', 'm2', 'w'];
  const partners = ['a', 'b', 'c'];
  const list: Entry[] = [];
  for (let i = 0; i < count; i++) {
    const day = `20${20 + Math.floor(i / 20_000)}-${String((i % 12) + 1).padStart(2, '0')}-${String((i % 28) + 1).padStart(2, '0')}`;
    const kind = i % 10;
    const acct = accts[i % 4] as string;
    const amount = 1000 + ((i * 7919) % 500_000) + (i % 3) * 0.25;
    const partner = partners[i % 3] as string;
    if (kind < 2) list.push(e({ date: day, type: 'capital', amount, acct, partner }));
    else if (kind < 7) {
      const cat = CAT_KEYS[i % CAT_KEYS.length] as string;
      list.push(e({ date: day, type: 'pay', amount: amount / 4, acct, cat, sub: i % 2 ? 'lab' : 'mat', desc: `item ${i}` }));
    } else if (kind === 7) list.push(e({ date: day, type: 'contra', amount: amount / 8, acct, to: accts[(i + 1) % 4] as string }));
    else if (kind === 8) list.push(e({ date: day, type: i % 3 ? 'sale' : 'dist', amount: amount / 2, acct, partner }));
    else list.push(e({ date: day, type: 'contuse', amount: 500, acct }));
  }
  return list;
}

function longName(a: Account): string {
  return a.kind === 'cash' ? 'Cash in hand' : `${KIND[a.kind]} — ${acctLabel(a)}`;
}

/** The trial balance's lines as label → debit − credit, rounded to the rupee. */
function trialBalance(p: Project): Map<string, number> {
  const tb = rptTB(p);
  assert.ok(tb.balanced);
  const out = new Map<string, number>();
  for (const row of tb.rows) {
    if (row.k === 'tot') continue;
    const [label, debit, credit] = row.c as [string, number | string, number | string];
    out.set(label, Math.round((Number(debit) || 0) - (Number(credit) || 0)));
  }
  // The reserve is an appropriation with no entry of its own: what the journal holds is
  // the claims paid out of it.
  const reserve = (out.get('P&L appropriation — contingency reserve') ?? 0) + (out.get('Contingency reserve') ?? 0);
  out.delete('P&L appropriation — contingency reserve');
  out.delete('Contingency reserve');
  out.set('Claims paid from the reserve', reserve);
  return out;
}

/** hledger's balances gathered under the trial balance's labels. */
function trialFromHledger(p: Project, theirs: Map<string, number>): Map<string, number> {
  const names = journalNames(p);
  const under = (prefix: string): number => Math.round(sumWhere(theirs, (a) => a === prefix || a.startsWith(`${prefix}:`)));
  const out = new Map<string, number>();
  const put = (label: string, amount: number): void => {
    if (amount !== 0) out.set(label, amount);
  };
  for (const a of p.accounts) put(longName(a), under(names.asset(a.id)));
  for (const key of CAT_KEYS) {
    const label = CATS[key].kind === 'cost' ? `Construction cost — ${CATS[key].label}` : CATS[key].label;
    put(label, under(`expenses:${CATS[key].label}`));
  }
  for (const pt of p.partners) put(`Drawings / payout — ${pt.name}`, under(names.distributions(pt.id)));
  for (const pt of p.partners) put(`Capital — ${pt.name}`, under(names.capital(pt.id)));
  put('Sales — house', under('income:sale'));
  out.set('Claims paid from the reserve', under('expenses:contingency'));
  return out;
}
