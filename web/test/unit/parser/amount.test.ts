import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { parseAmount } from '../../../src/core/parser/index.ts';

/** The reader takes lower-case text with a blank at both ends. */
const read = (text: string) => parseAmount(` ${text} `);

describe('numbers and units', () => {
  const cases: [string, number][] = [
    ['', 0],
    ['no number here', 0],
    ['5000', 5000],
    ['1.2 lakh', 120_000],
    ['2 crore', 20_000_000],
    ['3 karor', 30_000_000],
    ['1.5cr', 15_000_000],
    ['2 million', 2_000_000],
    ['2m', 2_000_000],
    ['4 lac', 400_000],
    ['4 lacs', 400_000],
    ['4 lakhs', 400_000],
    ['4l', 400_000],
    ['45 hazaar', 45_000],
    ['45 thousand', 45_000],
    ['45k', 45_000],
    ['5 sau', 500],
    ['5 hundred', 500],
    ['5   lakh', 500_000],
    // Plurals that are no unit: the number stands alone.
    ['5 crores', 5],
    ['5 millions', 5],
    ['5 kg', 5],
    // Glued to letters that form no unit: no number at all.
    ['5kg', 0],
    ['236c', 0],
    // Without the parser's own pass over tax sections, these read as numbers.
    ['236 k', 236_000],
    ['236 c', 236],
  ];
  for (const [text, amount] of cases) {
    test(JSON.stringify(text), () => assert.equal(read(text).amount, amount));
  }

  test('a run of digits too long to hold is no number', () => {
    assert.equal(read(`${'9'.repeat(400)} 5000`).amount, 5000);
  });
});

describe('compound amounts', () => {
  const cases: [string, number][] = [
    ['1 crore 20 lakh 50 hazar', 12_050_000],
    ['2 lakh aur 50 hazar', 250_000],
    ['2 lakh and 50 hazar', 250_000],
    ['2 lakh, 50 hazar', 250_000],
    ['2 lakh,50 hazar', 250_000],
    ['5 lakh 500', 500_500],
    // After a bare number nothing more is absorbed.
    ['5 lakh 500 20', 500_500],
    // Equal or rising units stay apart; the larger is the amount.
    ['2 lakh 3 lakh', 300_000],
    ['50 hazar 2 lakh', 200_000],
    // A gap of six characters joins, seven does not.
    ['2 lakh aur  50 hazar', 250_000],
    ['2 lakh  aur  50 hazar', 200_000],
    // Only blanks and one joiner may stand in the gap.
    ['2 lakh aur, 50 hazar', 200_000],
    ['2 lakh cash 50 hazar', 200_000],
    // A bare number absorbs nothing, even with a unit after it.
    ['500 2 lakh', 200_000],
  ];
  for (const [text, amount] of cases) {
    test(text, () => assert.equal(read(text).amount, amount));
  }
});

describe('quantity times rate', () => {
  const cases: [string, { amount: number; qty?: number; rate?: number }][] = [
    ['cement 200 bori 1450 fi bori', { amount: 290_000, qty: 200, rate: 1450 }],
    ['400 bags @ 1450', { amount: 580_000, qty: 400, rate: 1450 }],
    ['rate 1450 200 bori', { amount: 290_000, qty: 200, rate: 1450 }],
    ['12 door 15 hazar each', { amount: 180_000, qty: 12, rate: 15_000 }],
    ['30 per 500', { amount: 15_000, qty: 500, rate: 30 }],
    ['20*300', { amount: 6000, qty: 300, rate: 20 }],
    ['10 x 250', { amount: 2500, qty: 250, rate: 10 }],
    // "@" and "rate" always take the number after them as the rate.
    ['1450 @ 200', { amount: 290_000, qty: 1450, rate: 200 }],
    // More than one character between the number and the mark: the number after is the rate.
    ['1450 ab per 200', { amount: 290_000, qty: 1450, rate: 200 }],
    // The leftmost mark counts, whichever kind it is.
    ['5 each 10 @ 99', { amount: 50, qty: 10, rate: 5 }],
    // A quantity of a lakh or more is taken for an amount.
    ['1 lakh eent @ 16', { amount: 100_000 }],
    ['99999 eent @ 2', { amount: 199_998, qty: 99_999, rate: 2 }],
    // One number alone is never multiplied.
    ['cement @ 1450', { amount: 1450 }],
    // A mark with no number after it and more than one character since the last one.
    ['200 bori 300 bags per', { amount: 300 }],
    // Rate words count only as whole words.
    ['200 perfect 300', { amount: 300 }],
    ['200 taxi 300', { amount: 300 }],
  ];
  for (const [text, expected] of cases) {
    test(text, () => assert.deepEqual(read(text), expected));
  }
});
