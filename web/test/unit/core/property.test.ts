// Random books must always balance: whatever the entries and the cut-off, the
// trial balance and the balance sheet agree, and the assets equal what the
// partnership owes its partners plus the reserve left.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fc from 'fast-check';
import type { Account, Entry, EntryType, Partner, Project } from '../../../src/core/index.ts';
import { CATS, rptBS, rptTB, summarize } from '../../../src/core/index.ts';

const CAT_KEYS = Object.keys(CATS);
const TYPES: EntryType[] = ['pay', 'capital', 'sale', 'dist', 'contuse', 'contra'];

/** Whole-hundredth shares that total exactly 100. */
const sharesArb = fc
  .array(fc.integer({ min: 1, max: 100 }), { minLength: 1, maxLength: 5 })
  .map((weights) => {
    const total = weights.reduce((a, b) => a + b, 0);
    const hundredths = weights.map((w) => Math.floor((w * 10_000) / total));
    hundredths[0] = (hundredths[0] ?? 0) + 10_000 - hundredths.reduce((a, b) => a + b, 0);
    return hundredths.map((h) => h / 100);
  });

const dayArb = fc.integer({ min: 0, max: 400 }).map((n) => {
  const d = new Date(Date.UTC(2026, 0, 1 + n));
  return d.toISOString().slice(0, 10);
});

const rawEntryArb = fc.record({
  type: fc.constantFrom(...TYPES),
  date: dayArb,
  amount: fc.integer({ min: 1, max: 10_000_000 }),
  from: fc.nat(),
  to: fc.nat(),
  partner: fc.nat(),
  cat: fc.option(fc.constantFrom(...CAT_KEYS, 'unknown-cat'), { nil: undefined }),
  sub: fc.constantFrom('mat', 'lab', null),
});

const projectArb = fc
  .record({
    shares: sharesArb,
    banks: fc.integer({ min: 0, max: 2 }),
    wallets: fc.integer({ min: 0, max: 2 }),
    contingency: fc.integer({ min: 0, max: 200_000 }),
    raw: fc.array(rawEntryArb, { maxLength: 60 }),
  })
  .map(({ shares, banks, wallets, contingency, raw }): Project => {
    const partners: Partner[] = shares.map((share, i) => ({ id: `p${i}`, name: `Partner ${i}`, share }));
    const accounts: Account[] = [
      { id: 'cash', kind: 'cash' },
      ...Array.from({ length: banks }, (_, i): Account => ({ id: `b${i}`, kind: 'bank', bank: 'Meezan Bank' })),
      ...Array.from({ length: wallets }, (_, i): Account => ({ id: `w${i}`, kind: 'wallet', provider: 'JazzCash' })),
    ];
    const pick = <T>(list: T[], n: number): T => list[n % list.length] as T;
    const firstSale = raw.filter((r) => r.type === 'sale').map((r) => r.date).sort()[0];
    const entries: Entry[] = [];
    raw.forEach((r, i) => {
      // Claims are only paid once the house is sold.
      if (r.type === 'contuse' && (!firstSale || r.date < firstSale)) return;
      const from = pick(accounts, r.from);
      const e: Entry = { id: `e${i}`, date: r.date, type: r.type, amount: r.amount, acct: from.id, desc: '' };
      if (r.type === 'capital' || r.type === 'dist') e.partner = pick(partners, r.partner).id;
      if (r.type === 'pay') {
        if (r.cat !== undefined) e.cat = r.cat;
        e.sub = r.cat && CATS[r.cat as keyof typeof CATS]?.split ? r.sub ?? 'mat' : null;
      }
      if (r.type === 'contra') {
        const others = accounts.filter((a) => a.id !== from.id);
        if (others.length === 0) return;
        e.to = pick(others, r.to).id;
      }
      entries.push(e);
    });
    return { id: 'rnd', name: 'Random', contingency, partners, accounts, entries };
  });

const cutOffArb = fc.option(dayArb, { nil: undefined });

test('random books balance at any cut-off', () => {
  fc.assert(
    fc.property(projectArb, cutOffArb, (p, asOf) => {
      assert.equal(rptTB(p, asOf).balanced, true, 'trial balance');
      assert.equal(rptBS(p, asOf).balanced, true, 'balance sheet');
      const s = summarize(p, asOf);
      const owed = s.reserveBal + s.partners.reduce((t, pt) => t + pt.balance, 0);
      assert.ok(Math.abs(s.cash + s.bank + s.cip - owed) < 0.01, `assets ${s.cash + s.bank + s.cip} vs owed ${owed}`);
    }),
    { numRuns: 500 },
  );
});
