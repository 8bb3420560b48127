import { test } from 'node:test';
import assert from 'node:assert/strict';
import { MONTHS, TODAY, dLabel, esc, fmt, iso, monLabel, monthEnd, pad, rs, setToday, short, sum, uid } from '../../../src/core/index.ts';

test('fmt and rs write whole rupees with Indian grouping', () => {
  const cases: [number, string, string][] = [
    [0, '0', 'Rs 0'],
    [999, '999', 'Rs 999'],
    [1000, '1,000', 'Rs 1,000'],
    [100000, '1,00,000', 'Rs 1,00,000'],
    [8500000, '85,00,000', 'Rs 85,00,000'],
    [12345678, '1,23,45,678', 'Rs 1,23,45,678'],
    [1000000000, '1,00,00,00,000', 'Rs 1,00,00,00,000'],
    [-45000, '-45,000', 'Rs -45,000'],
    [-2500.5, '-2,501', 'Rs -2,501'],
    [2500.5, '2,501', 'Rs 2,501'],
    [1234.4, '1,234', 'Rs 1,234'],
    [1234.5, '1,235', 'Rs 1,235'],
    // A tiny negative left over from share arithmetic is shown as plain 0.
    [-0.4, '0', 'Rs 0'],
  ];
  for (const [value, text, money] of cases) {
    assert.equal(fmt(value), text, `fmt(${value})`);
    assert.equal(rs(value), money, `rs(${value})`);
  }
});

test('fmt agrees with the en-IN number format on whole amounts of every length', () => {
  const indian = new Intl.NumberFormat('en-IN', { maximumFractionDigits: 0 });
  for (let digits = 1; digits <= 15; digits++) {
    const value = Number('9'.repeat(digits)) - 1234 * (digits > 4 ? 1 : 0);
    assert.equal(fmt(value), indian.format(value));
    assert.equal(fmt(-value), indian.format(-value));
  }
});

test('short writes compact amounts in k, Lakh and Cr', () => {
  const cases: [number, string][] = [
    [12500000, '1.25 Cr'],
    [10000000, '1 Cr'],
    [20500000, '2.05 Cr'],
    [8500000, '85 Lakh'],
    [150000, '1.5 Lakh'],
    [205000, '2.05 Lakh'],
    [100000, '1 Lakh'],
    [99999, '100k'],
    [45000, '45k'],
    [1500, '1.5k'],
    [1250, '1.3k'],
    [1000, '1k'],
    [850, '850'],
    [999.6, '1000'],
    [0, '0'],
    [-45000, '-45k'],
    [9999999, '100 Lakh'],
    [99950, '100k'],
    [-0.2, '0'],
  ];
  for (const [value, text] of cases) assert.equal(short(value), text, `short(${value})`);
});

test('date labels read the digits by position', () => {
  const cases: [string, string][] = [
    [monLabel('2026-09'), 'Sep 2026'],
    [monLabel('2026-01'), 'Jan 2026'],
    [dLabel('2026-09-05'), '5 Sep 2026'],
    [dLabel('2026-01-01'), '1 Jan 2026'],
    [dLabel('2026-12-31'), '31 Dec 2026'],
  ];
  for (const [actual, expected] of cases) assert.equal(actual, expected);
  assert.equal(MONTHS.length, 12);
});

test('monthEnd gives the last day of the month, leap Februaries included', () => {
  const cases: [string, string][] = [
    ['2026-02', '2026-02-28'],
    ['2028-02', '2028-02-29'],
    ['2100-02', '2100-02-28'],
    ['2000-02', '2000-02-29'],
    ['2026-12', '2026-12-31'],
    ['2026-04', '2026-04-30'],
    ['2026-01', '2026-01-31'],
  ];
  for (const [month, last] of cases) assert.equal(monthEnd(month), last, month);
});

test('esc replaces the five markup characters and writes absent values as empty text', () => {
  assert.equal(esc(`<a href="x">Tom & Jerry's</a>`), '&lt;a href=&quot;x&quot;&gt;Tom &amp; Jerry&#39;s&lt;/a&gt;');
  assert.equal(esc(undefined), '');
  assert.equal(esc(null), '');
  assert.equal(esc(0), '0');
  assert.equal(esc(false), 'false');
});

test('pad, iso and sum', () => {
  assert.equal(pad(5), '05');
  assert.equal(pad(12), '12');
  assert.equal(iso(new Date(2026, 0, 9, 23, 59)), '2026-01-09');
  assert.equal(iso(new Date(2028, 1, 29)), '2028-02-29');
  assert.equal(sum([]), 0);
  assert.equal(sum([1, 2, 3.5]), 6.5);
});

test('uid gives short base-36 identifiers that differ', () => {
  const ids = Array.from({ length: 200 }, uid);
  for (const id of ids) assert.match(id, /^[0-9a-z]{1,8}$/);
  assert.ok(new Set(ids).size > 190);
});

test('TODAY is a date fixed at start and can be pinned', () => {
  const before = TODAY;
  assert.match(before, /^\d{4}-\d{2}-\d{2}$/);
  setToday('2026-09-05');
  assert.equal(TODAY, '2026-09-05');
  setToday(before);
  assert.equal(TODAY, before);
});
