import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import type { Entry, Project } from '../../../src/core/index.ts';
import { buildSample, summarize } from '../../../src/core/index.ts';
import {
  cashFlowBars, costBars, costPerSharePoint, fitLabel, fourthChartBars, partnerColourVar, recentEntries, roiText,
} from '../../../src/screens/homeData.ts';

function sampleProject(id: string): Project {
  const p = buildSample().projects.find((x) => x.id === id);
  assert.ok(p);
  return p;
}

function entry(over: Partial<Entry>): Entry {
  return { id: 'e', date: '2026-01-01', type: 'pay', amount: 1, acct: 'cash', desc: '', cat: 'plot', sub: null, ...over };
}

function project(entries: Entry[]): Project {
  return { id: 'x', name: 'X', contingency: 50000, partners: [{ id: 'a', name: 'A', share: 100 }], accounts: [{ id: 'cash', kind: 'cash' }, { id: 'b', kind: 'bank', bank: 'B' }], entries };
}

describe('home dashboard figures of the sold sample house', () => {
  const p = sampleProject('p1');
  const s = summarize(p);

  it('orders the cost bars by total, largest first, material and labour apart', () => {
    const bars = costBars(s);
    assert.deepEqual(bars.slice(0, 3).map((b) => b.cat), ['plot', 'grey', 'wood']);
    assert.deepEqual(bars[1], { cat: 'grey', label: 'Grey structure', mat: 3780000, lab: 1200000 });
    assert.equal(bars.length, 13);
  });

  it('shows how the profit built up, with a 13.2% return', () => {
    assert.deepEqual(fourthChartBars(s).map((b) => [b.label, b.value]), [
      ['Sale price', 20500000], ['Cost of house', 17150000], ['Selling exp.', 905000], ['Contingency', 50000], ['Profit', 2395000],
    ]);
    assert.equal(roiText(s), 'ROI 13.2%');
  });

  it('draws the cash flow month by month, leaving transfers out', () => {
    const bars = cashFlowBars(p);
    assert.equal(bars[0]?.label, 'Feb');
    assert.deepEqual(bars.find((b) => b.label === 'May'), { label: 'May', in: 0, out: 140000 + 110000 + 40000 + 35000 + 350000 });
    const totalIn = bars.reduce((t, b) => t + b.in, 0);
    assert.equal(totalIn, 18200000 + 20500000);
  });

  it('lists six recent entries, newest first, without transfers', () => {
    const recent = recentEntries(p);
    assert.equal(recent.length, 6);
    assert.ok(recent.every((e) => e.type !== 'contra'));
    assert.equal(recent[0]?.desc, 'Buyer claim — bathroom leakage repair');
    const dates = recent.map((e) => e.date);
    assert.deepEqual(dates, [...dates].sort().reverse());
  });
});

describe('home dashboard figures of the house under construction', () => {
  const s = summarize(sampleProject('p2'));
  it('shows where the money went and what each 1% share funded', () => {
    assert.deepEqual(fourthChartBars(s).map((b) => [b.label, b.value]), [
      ['Plot + taxes', 6510000], ['Architecture', 180000], ['Construction', 2090000], ['Expenses', 0], ['Funds left', 1220000],
    ]);
    assert.equal(costPerSharePoint(s), 87800);
  });
});

describe('edge cases', () => {
  it('keeps entries of one day in recording order', () => {
    const p = project([
      entry({ id: '1', date: '2026-03-01', desc: 'first of the day' }),
      entry({ id: '2', date: '2026-03-01', desc: 'second of the day' }),
      entry({ id: '3', date: '2026-02-01', desc: 'older' }),
      entry({ id: '4', date: '2026-03-01', type: 'contra', acct: 'cash', to: 'b', desc: 'transfer' }),
    ]);
    assert.deepEqual(recentEntries(p).map((e) => e.id), ['1', '2', '3']);
  });

  it('a project with seed capital only has no cost bars and one In bar', () => {
    const p = project([entry({ type: 'capital', partner: 'a', amount: 500000, cat: undefined, sub: undefined })]);
    assert.deepEqual(costBars(summarize(p)), []);
    assert.deepEqual(cashFlowBars(p), [{ label: 'Jan', in: 500000, out: 0 }]);
  });

  it('gives a dash for the return when sold without capital', () => {
    const p = project([entry({ type: 'sale', amount: 900000, cat: undefined, sub: undefined })]);
    assert.equal(roiText(summarize(p)), 'ROI —');
  });

  it('two years of entries give two bars with the same month name', () => {
    const p = project([entry({ date: '2026-01-05' }), entry({ date: '2027-01-05' })]);
    assert.deepEqual(cashFlowBars(p).map((b) => b.label), ['Jan', 'Jan']);
  });

  it('gives the seventh partner the first partner colour again', () => {
    assert.deepEqual([0, 1, 2, 3, 4, 5, 6].map(partnerColourVar), ['--s1', '--s2', '--s3', '--s7', '--s5', '--s4', '--s1']);
  });
});

describe('chart labels cut to their room', () => {
  // One unit per character, so the room is a number of characters.
  const chars = (s: string) => s.length;
  const cases: [string, number, string][] = [
    ['Electrical', 10, 'Electrical'],
    ['Electrical', 40, 'Electrical'],
    ['Taxes & fees on purchase', 12, 'Taxes & fee…'],
    ['Taxes & fees on purchase', 8, 'Taxes &…'],
    // A blank before the mark is dropped, and the mark still fits the room.
    ['Taxes & fees on purchase', 7, 'Taxes…'],
    // However small the room, the first letter stays.
    ['Taxes & fees on purchase', 1, 'T…'],
  ];
  for (const [text, room, expected] of cases) {
    it(`${JSON.stringify(text)} in ${room}`, () => {
      const cut = fitLabel(text, room, chars);
      assert.equal(cut, expected);
      if (room >= 2) assert.ok(cut.length <= room);
    });
  }
});
