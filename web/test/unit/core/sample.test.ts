import { test } from 'node:test';
import assert from 'node:assert/strict';
import type { Project } from '../../../src/core/index.ts';
import { buildSample, byDate, rptBS, rptPL, summarize, withContra } from '../../../src/core/index.ts';

const books = buildSample();
const [p1, p2] = books.projects as [Project, Project];

test('the sample document opens House 14 with guidance on', () => {
  assert.deepEqual(
    { v: books.v, welcomed: books.welcomed, voiceGuide: books.voiceGuide, guideLang: books.guideLang, activeId: books.activeId, lang: books.lang },
    { v: 1, welcomed: false, voiceGuide: true, guideLang: 'en', activeId: 'p1', lang: 'en-PK' },
  );
  assert.deepEqual(books.projects.map((p) => [p.id, p.name, p.location, p.contingency, p.sample]), [
    ['p1', 'House 14, Jinnah Town', 'Quetta · 10 marla', 50_000, true],
    ['p2', 'House 7, Samungli Road', 'Quetta · 8 marla', 50_000, true],
  ]);
  assert.equal(p1.entries.length, 67);
  assert.equal(p2.entries.length, 12);
  assert.deepEqual(p1.accounts.map((a) => a.id), ['cash', 'bank1', 'w1']);
  assert.deepEqual(p2.partners.map((pt) => [pt.id, pt.name, pt.share]), [['a', 'Kamran Qureshi', 50], ['d', 'Bilal Hashmi', 50]]);
  for (const e of [...p1.entries, ...p2.entries]) assert.equal('mode' in e, false);
});

test('the finished sample books come out to the rupee', () => {
  const figures = (p: Project) => {
    const s = summarize(p);
    return {
      capital: s.capital, totalCost: s.totalCost, totalExp: s.totalExp, sales: s.sales, sold: s.sold, net: s.net,
      reserve: s.reserve, distributable: s.distributable, contUsed: s.contUsed, reserveBal: s.reserveBal,
      cash: s.cash, bank: s.bank, cip: s.cip, balances: s.partners.map((pt) => pt.balance),
    };
  };
  assert.deepEqual(figures(p1), {
    capital: 18_200_000, totalCost: 17_150_000, totalExp: 905_000, sales: 20_500_000, sold: true, net: 2_445_000,
    reserve: 50_000, distributable: 2_395_000, contUsed: 12_000, reserveBal: 38_000,
    cash: 38_000, bank: 0, cip: 0, balances: [0, 0, 0],
  });
  assert.deepEqual(figures(p2), {
    capital: 10_000_000, totalCost: 8_780_000, totalExp: 0, sales: 0, sold: false, net: 0,
    reserve: 0, distributable: 0, contUsed: 0, reserveBal: 0,
    cash: 80_000, bank: 1_140_000, cip: 8_780_000, balances: [5_000_000, 5_000_000],
  });
  assert.deepEqual({ ...summarize(p1).cap }, { a: 7_280_000, b: 6_370_000, c: 4_550_000 });
  assert.deepEqual(summarize(p2).partners.map((pt) => pt.funding), [610_000, 610_000]);
});

test('every category of House 14 comes out to the rupee', () => {
  const s = summarize(p1);
  const buckets = (table: typeof s.cost) =>
    Object.fromEntries(Object.entries(table).map(([k, b]) => [k, [b?.mat, b?.lab]]));
  assert.deepEqual(buckets(s.cost), {
    plot: [8_500_000, 0], ptax: [510_000, 0], arch: [350_000, 0], grey: [3_780_000, 1_200_000],
    wood: [650_000, 220_000], tile: [580_000, 160_000], plumb: [320_000, 90_000], elec: [260_000, 80_000],
    paint: [190_000, 110_000], finish: [120_000, 30_000],
  });
  assert.deepEqual(buckets(s.exp), { comm: [205_000, 0], mkt: [85_000, 0], stax: [615_000, 0] });
});

test('the derived entries of the sample books', () => {
  const transfers = (p: Project) =>
    p.entries.filter((e) => e.type === 'contra').map((e) => `${e.date} ${e.acct}>${e.to} ${e.amount}`);
  const withdrawals = (dates: string[]) => dates.map((d) => `${d} bank1>cash 500000`);
  assert.deepEqual(transfers(p1), [
    ...withdrawals(['2026-02-12', '2026-03-18', '2026-03-25', '2026-03-31', '2026-04-30', '2026-05-22', '2026-06-10', '2026-07-18', '2026-08-05']),
    '2026-05-24 bank1>w1 200000',
    '2026-09-27 w1>bank1 30000',
    '2026-09-27 cash>bank1 260000',
  ]);
  assert.deepEqual(transfers(p2), withdrawals(['2026-08-31', '2026-09-05']));
  const payouts = p1.entries.filter((e) => e.type === 'dist').map((e) => [e.partner, e.amount, e.desc]);
  assert.deepEqual(payouts, [
    ['a', 8_238_000, 'Capital + profit payout — Kamran Qureshi'],
    ['b', 7_208_250, 'Capital + profit payout — Zeeshan Akhtar'],
    ['c', 5_148_750, 'Capital + profit payout — Usman Lodhi'],
  ]);
  const onWallet = p1.entries.filter((e) => e.acct === 'w1' && e.type === 'pay');
  assert.deepEqual(onWallet.map((e) => e.amount), [40_000, 35_000, 50_000, 45_000]);
  assert.equal(p1.entries.at(-1)?.desc, 'Buyer claim — bathroom leakage repair');
});

test('taken in date order, no account of either sample ever goes below zero', () => {
  for (const p of [p1, p2]) {
    const balance: Record<string, number> = {};
    for (const e of byDate(p.entries)) {
      const move = (id: string | undefined, delta: number) => {
        const key = id ?? '?';
        balance[key] = (balance[key] ?? 0) + delta;
        assert.ok((balance[key] ?? 0) >= 0, `${p.id}: ${key} below zero on ${e.date} (${e.desc})`);
      };
      if (e.type === 'contra') {
        move(e.to, e.amount);
        move(e.acct, -e.amount);
      } else {
        move(e.acct, e.type === 'capital' || e.type === 'sale' ? e.amount : -e.amount);
      }
    }
  }
});

test('the reports of the sample books', () => {
  assert.equal(rptPL(p1).subtitle, 'Return on seed fund: 13.2%');
  const sheet = rptBS(p2);
  assert.ok(sheet.rows.some((r) => r.c[0] === 'Construction in progress (plot + building cost)' && r.c[1] === 8_780_000));
  assert.equal(sheet.balanced, true);
  assert.equal(rptBS(p1).balanced, true);
});

test('two builds differ only in entry ids', () => {
  const again = buildSample();
  const withoutIds = (p: Project) => p.entries.map(({ id: _id, ...rest }) => rest);
  for (const [i, p] of again.projects.entries()) {
    const first = books.projects[i] as Project;
    assert.deepEqual(withoutIds(p), withoutIds(first));
    assert.deepEqual({ ...p, entries: [] }, { ...first, entries: [] });
    const ids = new Set(first.entries.map((e) => e.id));
    assert.equal(ids.size, first.entries.length, 'ids are distinct within a project');
    assert.ok(p.entries.every((e) => !ids.has(e.id)), 'a second build has fresh ids');
  }
});

test('withContra inserts rounded withdrawals before cash payments the cash cannot cover', () => {
  const script = [
    { date: '2026-01-02', type: 'pay', amount: 120_000, mode: 'cash' },
    { date: '2026-01-01', type: 'capital', amount: 100_000, mode: 'cash' },
    { date: '2026-01-03', type: 'pay', amount: 900_000, mode: 'bank' },
    { date: '2026-01-04', type: 'pay', amount: 1_000_001, mode: 'cash' },
  ];
  const out = withContra(script).map((e) => `${e.date} ${e.type} ${e.amount} ${e.mode}`);
  assert.deepEqual(out, [
    '2026-01-01 capital 100000 cash',
    '2026-01-02 contra 500000 bank',
    '2026-01-02 pay 120000 cash',
    '2026-01-03 pay 900000 bank',
    '2026-01-04 contra 1000000 bank',
    '2026-01-04 pay 1000001 cash',
  ]);
});
