import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readMoney, readShare, shareTotalText, sharesMakeWhole } from '../../../src/core/readers.ts';

describe('readMoney', () => {
  const read: [string, number][] = [
    ['450000', 450_000],
    ['4,50,000', 450_000],
    ['450,000', 450_000],
    ['50 000', 50_000],
    ['1 00 000', 100_000],
    ['50,000.00', 50_000],
    ['12.5', 13],
    ['1234.49', 1234],
    ['5 lakh', 500_000],
    ['90 Lakh', 9_000_000],
    ['1 crore 20 lakh 50 hazar', 12_050_000],
    ['2 lakh 500', 200_500],
    ['45k', 45_000],
    ['1.2lakh', 120_000],
    ['2.5 lakh', 250_000],
    ['75,000', 75_000],
    ['۹۰ لاکھ', 9_000_000],
    ['۴۵۰۰۰', 45_000],
    ['0', 0],
  ];
  for (const [text, amount] of read) test(`reads ${JSON.stringify(text)}`, () => assert.equal(readMoney(text), amount));

  const refused = [
    '', '   ', 'abc', 'lakh', '-500', '-5000', '+500', 'Rs. 5000', 'Rs 5,000', '5000 rupay', '5000 abc', 'about 5000',
    '50 hazar 1 lakh', '1 lakh 150000', '4,5,0000', '1,0000', '12.', '.5', '1.2.3', '1e5', 'Infinity', 'NaN',
    '9'.repeat(400), '9007199254740993', '5/2',
  ];
  for (const text of refused) {
    test(`refuses ${JSON.stringify(text.length > 20 ? `${text.slice(0, 8)}…` : text)}`, () => assert.equal(readMoney(text), null));
  }
});

describe('readShare', () => {
  const cases: [string, number | null][] = [
    ['40', 40], ['33.33', 33.33], ['25 %', 25], ['25%', 25], ['0', 0], ['100', 100], ['۴۰', 40], [' 12.5 ', 12.5],
    ['', null], ['  ', null], ['100.01', null], ['-5', null], ['forty', null], ['4O', null], ['%', null], ['1e2', null],
  ];
  for (const [text, share] of cases) test(JSON.stringify(text), () => assert.equal(readShare(text), share));
});

describe('share totals', () => {
  const cases: [number[], boolean, string][] = [
    [[33.4, 33.3, 33.3], true, '100'],
    [[33.33, 33.33, 33.34], true, '100'],
    [[60, 50], false, '110'],
    [[0.1, 0.2, 99.7], true, '100'],
    [[33.33, 33.33, 33.33], false, '99.99'],
    [[], false, '0'],
  ];
  for (const [shares, whole, total] of cases) {
    test(shares.join(' + ') || 'none', () => {
      assert.equal(sharesMakeWhole(shares), whole);
      assert.equal(shareTotalText(shares), total);
    });
  }
});
