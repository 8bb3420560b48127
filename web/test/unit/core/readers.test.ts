import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readMoney, readShare } from '../../../src/core/readers.ts';

describe('readMoney', () => {
  const read: [string, number][] = [
    ['450000', 450_000],
    ['1234.50', 1234.5],
    ['4,50,000', 450_000],
    ['450,000', 450_000],
    ['90 lakh', 9_000_000],
    ['90 Lakh', 9_000_000],
    ['1 crore 20 lakh 50 hazar', 12_050_000],
    ['2 lakh 500', 200_500],
    ['45k', 45_000],
    ['1.2lakh', 120_000],
    ['2.5 lakh', 250_000],
    ['Rs 5,000', 5000],
    ['Rs.5000', 5000],
    ['5000rs', 5000],
    ['1 lakh rupees 50 hazar', 150_000],
    ['50 hazar rupay', 50_000],
    ['۹۰ لاکھ', 9_000_000],
    ['۴۵۰۰۰', 45_000],
    ['0', 0],
  ];
  for (const [text, amount] of read) test(`reads ${JSON.stringify(text)}`, () => assert.equal(readMoney(text), amount));

  const refused = [
    '', '   ', 'abc', 'lakh', '-500', '5000 abc', 'about 5000', '500 600', '50 hazar 1 lakh',
    '1 lakh 150000', '4,5,0000', '12.', '.5', '1e5', 'Infinity', 'NaN', '9'.repeat(400), '5/2',
  ];
  for (const text of refused) {
    test(`refuses ${JSON.stringify(text.length > 20 ? `${text.slice(0, 8)}…` : text)}`, () => assert.equal(readMoney(text), null));
  }
});

describe('readShare', () => {
  const cases: [string, number | null][] = [
    ['40', 40], ['33.33', 33.33], ['25 %', 25], ['25%', 25], ['0', 0], ['100', 100], ['۴۰', 40], [' 12.5 ', 12.5],
    ['', null], ['  ', null], ['100.01', null], ['-5', null], ['forty', null], ['40 50', null], ['4O', null], ['%', null],
  ];
  for (const [text, share] of cases) test(JSON.stringify(text), () => assert.equal(readShare(text), share));
});
