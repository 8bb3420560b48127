import { describe, it, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { trS, T, setUiLang } from '../../../src/i18n/translate.ts';
import { RU, addRU } from '../../../src/i18n/dictionary.ts';
import { RU_RX } from '../../../src/i18n/rules.ts';

describe('trS with the dictionary', () => {
  const cases: [string, string | undefined][] = [
    ['Ledger', 'Khata'],
    ['Under construction', 'Zer-e-tameer'],
    ['Capital from partner', 'Partner se sarmaya'],
    ['Grey structure', 'Grey structure (dhancha)'],
    ['  Save\n   ', '  Mehfooz karein\n   '],
    ['Spent\n  so far', 'Ab tak kharcha'],
    ['House 14, Jinnah Town', undefined],
    ['', undefined],
    ['   ', undefined],
  ];
  for (const [input, expected] of cases) {
    it(`${JSON.stringify(input)} -> ${JSON.stringify(expected)}`, () => {
      assert.equal(trS(input), expected);
    });
  }

  it('a later screen can bring its own entries', () => {
    addRU({ 'Tap again to delete': 'Mitane ke liye dobara dabayein' });
    assert.equal(trS('Tap again to delete'), 'Mitane ke liye dobara dabayein');
  });

  it('holds the entry types and every category label', () => {
    for (const key of ['Plot purchase', 'Taxes & fees on purchase', 'Admin & misc. expenses', 'Cash ⇄ Bank transfer']) {
      assert.ok(RU.has(key), key);
    }
  });
});

describe('the pattern rules', () => {
  const cases: [number, string, string][] = [
    [1, 'Step 3 of 11', 'Qadam 3 / 11'],
    [2, 'Total 99.5%', 'Kul 99.5%'],
    [3, 'Partner 2 name', 'Partner 2 ka naam'],
    [4, 'Remove partner 3', 'Partner 3 hatayein'],
    [5, 'Grey structure · Labour', 'Grey structure (dhancha) · Mazdoori'],
    [5, 'Wood work · Material', 'Lakri ka kaam · Saman'],
    [5, 'Cement · bags · Labour', 'Cement · bags · Mazdoori'],
    [5, 'Odd · Material · Labour', 'Odd · Saman · Mazdoori'],
    [6, 'Broker commission (expense)', 'Broker commission (kharcha)'],
    [6, 'Marketing (expense)', 'Marketing (kharcha)'],
    [7, 'Construction cost — Plot purchase', 'Tameeri laagat — Plot ki khareedari'],
    [7, 'Construction cost — Something new', 'Tameeri laagat — Something new'],
    [8, 'Capital from partner · Kamran Qureshi', 'Partner se sarmaya · Kamran Qureshi'],
    [9, 'Payout to partner · Usman Lodhi', 'Partner ko adaigi · Usman Lodhi'],
    [10, 'Capital — Zeeshan Akhtar', 'Sarmaya — Zeeshan Akhtar'],
    [11, 'Drawings / payout — Zeeshan Akhtar', 'Adaigi — Zeeshan Akhtar'],
    [12, 'Paid in Rs 72,80,000 · share of costs Rs 72,22,000', 'Rs 72,80,000 jama · kharche mein hissa Rs 72,22,000'],
    [13, 'As at 5 Sep 2026 ·', '5 Sep 2026 tak ·'],
    [13, 'As at 30 Sep 2026', '30 Sep 2026 tak'],
    [14, 'Transfer to Meezan Bank 4821', 'Meezan Bank 4821 ko muntaqil'],
    [15, 'Transfer from Cash', 'Cash se muntaqil'],
    [16, 'Return on seed fund: 13.2%', 'Seed fund par munafa: 13.2%'],
    [17, 'Used Rs 12,000 of Rs 50,000 ·', 'Rs 50,000 mein se Rs 12,000 istemal ·'],
    [18, '67 entries', '67 entries'],
    [19, '3 partners', '3 partners'],
    [20, 'For Meezan Bank 4821', 'Meezan Bank 4821 ke liye'],
    [21, 'Saved Rs 5,80,000. Each 1% share = Rs 5,800.', 'Rs 5,80,000 mehfooz. Har 1% hissa = Rs 5,800.'],
    [22, 'Shares add up to 95%. Make them 100%.', 'Hissay kul 95% hain. 100% karein.'],
  ];
  for (const [rule, input, expected] of cases) {
    it(`rule ${rule}: ${input}`, () => {
      assert.equal(trS(input), expected);
      assert.ok(RU_RX[rule - 1]?.rx.test(input), `rule ${rule} must be the one that matches`);
    });
  }

  it('has 22 rules in the fixed order', () => {
    assert.equal(RU_RX.length, 22);
  });

  it('rule 20 leaves "For" texts with a point, colon or question mark alone', () => {
    for (const text of ['For now.', 'For example: cement', 'For whom?']) assert.equal(trS(text), undefined, text);
  });

  it('amount rules take only "Rs" and digits with commas', () => {
    assert.equal(trS('Paid in 5000 · share of costs Rs 1,000'), undefined);
    assert.equal(trS('Used Rs 12,000 of Rs 50,000'), undefined);
  });

  it('keeps the blanks around a text a rule rewrites', () => {
    assert.equal(trS(' Step 1 of  11 '), ' Qadam 1 / 11 ');
  });
});

describe('T', () => {
  afterEach(() => setUiLang('en'));

  it('passes text through unchanged while English is on', () => {
    setUiLang('en');
    assert.equal(T('Sold'), 'Sold');
  });

  it('gives the Roman Urdu while Roman Urdu is on, and unknown text unchanged', () => {
    setUiLang('ur');
    assert.equal(T('Sold'), 'Farokht ho gaya');
    assert.equal(T('Tile & marble'), 'Tile aur marble');
    assert.equal(T('Kamran Qureshi'), 'Kamran Qureshi');
  });
});
