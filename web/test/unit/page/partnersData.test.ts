import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import type { Partner } from '../../../src/core/index.ts';
import {
  costBarPercent, fundingFigure, initials, readContingency, readNewPartner, readShareRows, shareTotal, type ShareRow,
} from '../../../src/screens/partnersData.ts';

describe('partner rows', () => {
  it('takes the initials as typed, at most two', () => {
    const cases: [string, string][] = [
      ['Kamran Qureshi', 'KQ'], ['usman  ali khan', 'ua'], ['Bilal', 'B'], [' ', ''], ['عمران خان', 'عخ'],
    ];
    for (const [name, expected] of cases) assert.equal(initials(name), expected, name);
  });

  it('fills the bar by share of costs over capital, capped, any cost filling it without capital', () => {
    const cases: [number, number, number][] = [[1000, 250, 25], [1000, 4000, 100], [0, 1, 100], [0, 0, 0]];
    for (const [contributed, costShare, pct] of cases) assert.equal(costBarPercent({ contributed, costShare }), pct);
  });

  it('signs the funding after rounding, so a square partner shows 0', () => {
    const cases: [number, string, boolean, string][] = [
      [108000, '+1,08,000', false, 'unspent capital'],
      [-45000, '\u221245,000', true, 'due from partner'],
      [-0.4, '0', false, 'unspent capital'],
      [0.3, '0', false, 'unspent capital'],
      [-0.6, '\u22121', true, 'due from partner'],
    ];
    for (const [funding, text, owes, caption] of cases) assert.deepEqual(fundingFigure(funding), { text, owes, caption }, String(funding));
  });
});

describe('share total', () => {
  const cases: [number[], string, boolean][] = [
    [[33.4, 33.3, 33.3], '100', true],
    [[40, 35, 25], '100', true],
    [[33.33, 33.33, 33.33], '99.99', false],
    [[60, 50], '110', false],
    [[50, 50, 20], '120', false],
    [[], '0', false],
    [['60', 40] as unknown as number[], '100', true],
  ];
  for (const [shares, label, is100] of cases) {
    it(`${shares.join(' + ') || 'no shares'} shows ${label}%`, () => assert.deepEqual(shareTotal(shares), { label, is100 }));
  }
});

const PARTNERS: Partner[] = [
  { id: 'a', name: 'Kamran', share: 60, colour: 'kept' },
  { id: 'b', name: 'Zeeshan', share: 40 },
];

function rows(...list: [string, string, string][]): ShareRow[] {
  return list.map(([id, name, share]) => ({ id, name, share }));
}

describe('edit-shares form', () => {
  const inUse = new Set(['a']);

  it('accepts shares totalling 100 in hundredths, copying each record with only name and share set', () => {
    const read = readShareRows(PARTNERS, rows(['a', ' Kamran Q ', '33.4'], ['b', '', '66.6 %']), inUse);
    assert.deepEqual(read, {
      ok: true,
      value: [{ id: 'a', name: 'Kamran Q', share: 33.4, colour: 'kept' }, { id: 'b', name: 'Zeeshan', share: 66.6 }],
    });
    assert.equal(PARTNERS[0]?.name, 'Kamran', 'the old records are left alone');
  });

  const refusals: [string, ShareRow[], string, number | undefined][] = [
    ['a total over 100', rows(['a', 'Kamran', '60'], ['b', 'Zeeshan', '50']), 'Shares add up to 110%. Make them 100%.', undefined],
    ['a total just short', rows(['a', 'Kamran', '50'], ['b', 'Zeeshan', '49.9']), 'Shares add up to 99.9%. Make them 100%.', undefined],
    ['a share that is no number', rows(['a', 'Kamran', '60'], ['b', 'Zeeshan', 'forty']), 'Share % of Zeeshan must be a number from 0 to 100.', 1],
    ['an empty share', rows(['a', 'Kamran', ''], ['b', 'Zeeshan', '40']), 'Share % of Kamran must be a number from 0 to 100.', 0],
    ['a negative share', rows(['a', 'Kamran', '60'], ['b', 'Zeeshan', '-40']), 'Share % of Zeeshan must be a number from 0 to 100.', 1],
    ['a share over 100', rows(['a', 'Kamran', '120'], ['b', 'Zeeshan', '0']), 'Share % of Kamran must be a number from 0 to 100.', 0],
    ['removing a partner an entry names', rows(['b', 'Zeeshan', '100']), 'Kamran has entries and cannot be removed.', undefined],
  ];
  for (const [what, form, notice, field] of refusals) {
    it(`refuses ${what}`, () => {
      const read = readShareRows(PARTNERS, form, inUse);
      assert.deepEqual(read, field === undefined ? { ok: false, notice } : { ok: false, notice, field });
    });
  }

  it('removes a partner that no entry names when the rest total 100', () => {
    const read = readShareRows(PARTNERS, rows(['a', 'Kamran', '100']), inUse);
    assert.deepEqual(read, { ok: true, value: [{ id: 'a', name: 'Kamran', share: 100, colour: 'kept' }] });
  });
});

describe('add-partner form', () => {
  const ids = ['a', 'a', 'n1'];
  const nextId = () => ids.shift() ?? 'n2';

  it('appends a trimmed name with a new id and the share as read', () => {
    assert.deepEqual(readNewPartner('  Usman ', '20', PARTNERS, nextId), { ok: true, value: { id: 'n1', name: 'Usman', share: 20 } });
  });

  const refusals: [string, string, string, number][] = [
    ['', '20', 'Enter the partner name.', 0],
    ['Usman', '', 'Share % must be a number from 0 to 100.', 1],
    ['Usman', 'twenty', 'Share % must be a number from 0 to 100.', 1],
    ['Usman', '-5', 'Share % must be a number from 0 to 100.', 1],
  ];
  for (const [name, share, notice, field] of refusals) {
    it(`refuses name "${name}" with share "${share}"`, () => {
      assert.deepEqual(readNewPartner(name, share, PARTNERS, nextId), { ok: false, notice, field });
    });
  }
});

describe('contingency field', () => {
  const accepted: [string, number][] = [
    ['75,000', 75000], ['12.5', 13], ['50,000.00', 50000], ['5 lakh', 500000], ['0', 0], ['50 000', 50000],
  ];
  for (const [text, amount] of accepted) {
    it(`reads "${text}" as ${amount}`, () => assert.deepEqual(readContingency(text), { ok: true, value: amount }));
  }
  for (const text of ['', '  ', '-5000', 'Rs. 5000', '5.000.00', 'fifty', '5 lakh 2 crore']) {
    it(`refuses "${text}"`, () => assert.equal(readContingency(text).ok, false));
  }
});
