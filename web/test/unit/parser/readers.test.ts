import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { bestMatch, parseMoney, parsePartners } from '../../../src/core/parser/index.ts';

describe('parseMoney', () => {
  const cases: [string, number][] = [
    ['', 0],
    ['   ', 0],
    ['9000000', 9_000_000],
    ['1234.5', 1234.5],
    ['90,00,000', 9_000_000],
    ['90 lakh', 9_000_000],
    ['90 Lakh', 9_000_000],
    ['1 crore 20 lakh', 12_000_000],
    ['2.5 lakh', 250_000],
    ['1.5 hundred and 0.7', 151],
    ['Rs 5,000', 5000],
    ['abc', 0],
    ['nabbay lakh', 0],
    // Urdu script is not mapped on this path.
    ['۹۰ لاکھ', 0],
    // The tax-section pass belongs to the sentence parser only.
    ['236k', 236_000],
    // Too long to hold as a number: unreadable, so the wizard asks again.
    ['9'.repeat(400), 0],
  ];
  for (const [text, amount] of cases) {
    test(JSON.stringify(text.length > 40 ? `${text.slice(0, 10)}…` : text), () => assert.equal(parseMoney(text), amount));
  }
});

describe('parsePartners', () => {
  const cases: [string, [string, string][]][] = [
    ['Kamran 40, Zeeshan 35 aur Usman 25', [['Kamran', '40'], ['Zeeshan', '35'], ['Usman', '25']]],
    ['Kamran, Zeeshan and Usman', [['Kamran', '33.33'], ['Zeeshan', '33.33'], ['Usman', '33.34']]],
    ['Kamran ka hissa 60 percent, Zeeshan 40', [['Kamran', '60'], ['Zeeshan', '40']]],
    ['Kamran 60, Zeeshan', [['Kamran', '60'], ['Zeeshan', '']]],
    ['kamran qureshi 50%; zeeshan akhtar 50 fisad', [['Kamran Qureshi', '50'], ['Zeeshan Akhtar', '50']]],
    ['Kamran 40\nZeeshan 60.5 feesad\r\nUsman', [['Kamran', '40'], ['Zeeshan', '60.5'], ['Usman', '']]],
    ['KAMRAN AUR zeeshan OR usman', [['KAMRAN', '33.33'], ['Zeeshan', '33.33'], ['Usman', '33.34']]],
    // "and" and "or" count only as whole words.
    ['Andrew 50, Orlando 50', [['Andrew', '50'], ['Orlando', '50']]],
    ['Kamran   Qureshi   ki share 70 , usman 30', [['Kamran Qureshi', '70'], ['Usman', '30']]],
    ['Nadia', [['Nadia', '100']]],
    ['a, b, c, d, e, f', [['A', '16.66'], ['B', '16.66'], ['C', '16.66'], ['D', '16.66'], ['E', '16.66'], ['F', '16.7']]],
    // Pieces without a name are dropped.
    ['40, 60 percent, , aur', []],
    ['', []],
  ];
  for (const [text, partners] of cases) {
    test(JSON.stringify(text), () => {
      assert.deepEqual(parsePartners(text), partners.map(([name, share]) => ({ name, share })));
    });
  }
});

describe('bestMatch', () => {
  const cities = ['Rawalpindi Cantt', 'Rawalpindi', 'Mingora (Swat)', 'Orangi', 'Model Town Humak', 'Model Town'];
  const cases: [string, string | null][] = [
    // Equal, ignoring case, wins over an earlier option that begins with the text.
    ['RAWALPINDI', 'Rawalpindi'],
    [' rawalpindi ', 'Rawalpindi'],
    // An option contained in the text, brackets left out.
    ['i live in mingora near swat', 'Mingora (Swat)'],
    ['model town lahore', 'Model Town'],
    // Begins with the text wins over an earlier option that merely contains it.
    ['ora', 'Orangi'],
    ['rawal', 'Rawalpindi Cantt'],
    // Contains the text.
    ['humak', 'Model Town Humak'],
    ['karachi', null],
    ['', null],
    ['   ', null],
  ];
  for (const [text, expected] of cases) {
    test(JSON.stringify(text), () => assert.equal(bestMatch(text, cities), expected));
  }

  test('an option made only of brackets does not match every answer', () => {
    assert.equal(bestMatch('anything', ['(none)', 'Quetta']), null);
  });
});
