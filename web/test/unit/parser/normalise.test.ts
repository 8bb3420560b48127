import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { normalise } from '../../../src/core/parser/normalise.ts';
import { parseCommand } from '../../../src/core/parser/index.ts';
import { setToday } from '../../../src/core/format.ts';
import { CLOCK, house, TODAY_IN_TESTS, YESTERDAY_IN_TESTS } from './fixture.ts';

/** Normalised text with runs of blanks made single, for readable expectations. */
const words = (sentence: string) => normalise(sentence).split(' ').filter(Boolean).join(' ');

describe('normalised text', () => {
  test('is lower-case with a blank at both ends', () => {
    const text = normalise('Cement BORI');
    assert.equal(text, ' cement bori ');
  });

  const cases: [string, string][] = [
    // Urdu/Persian and Arabic-Indic digits.
    ['۱۲۳۴۵۶۷۸۹۰', '1234567890'],
    ['٠١٢٣٤٥٦٧٨٩', '0123456789'],
    // Digit-group commas go; other commas stay.
    ['1,00,000', '100000'],
    ['cement, 5,000', 'cement, 5000'],
    ['5 ,000', '5 ,000'],
    // Currency words, unless a letter stands right before or after.
    ['Rs. 5,000', '5000'],
    ['rs 5000', '5000'],
    ['5000rs', '5000'],
    ['5000 rupees', '5000'],
    ['5000 rupee', '5000'],
    ['5000 rupaye', '5000'],
    ['5000 rupay', '5000'],
    ['5000 روپے', '5000'],
    ['doors first brokers', 'doors first brokers'],
    ['rsvp', 'rsvp'],
    // Urdu words become Roman words, longer forms first where listed first.
    ['جاز کیش', 'jazzcash'],
    ['جازکیش', 'jazzcash'],
    ['ایزی پیسہ', 'easypaisa'],
    ['نقد', 'cash'],
    ['سیمنٹ ۲۰۰ بوری', 'cement 200 bori'],
    // The shorter "eent" and "bori" stand first, so the plural's ending stays behind.
    ['اینٹیں', 'eent یں'],
    ['بوریاں', 'bori اں'],
    // Replaced also inside a longer Urdu word.
    ['سیمنٹوں', 'cement وں'],
  ];
  for (const [sentence, expected] of cases) {
    test(sentence, () => assert.equal(words(sentence), expected));
  }

  test('each currency word leaves exactly one blank', () => {
    assert.equal(normalise('1 lakh rupees 50 hazar'), ' 1 lakh   50 hazar ');
    assert.equal(normalise('Rs.5000'), '  5000 ');
    assert.equal(normalise('5000rupaye'), ' 5000  ');
  });
});

describe('Urdu script reaches every test', () => {
  test('an Urdu sentence with Urdu digits names a wallet, a unit and yesterday', () => {
    setToday(TODAY_IN_TESTS);
    const draft = parseCommand('کل جاز کیش سے ۵۰ ہزار سریا', house(), CLOCK);
    assert.equal(draft.date, YESTERDAY_IN_TESTS);
    assert.equal(draft.acct, 'w1');
    assert.equal(draft.cat, 'grey');
    assert.equal(draft.amount, 50_000);
  });

  test('Urdu letters are word boundaries', () => {
    // "cash" arrives glued between Urdu letters and still counts as a whole word.
    assert.equal(normalise('ابنقدپ').includes(' cash '), true);
    assert.equal(parseCommand('سیمنٹ 5000bank', house()).acct, 'cash');
    assert.equal(parseCommand('سیمنٹ 5000 ب bank', house()).acct, 'bank1');
  });
});
