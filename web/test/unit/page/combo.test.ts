import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { areaOpts, BANK_OPTS, cityOpts, type ComboOption } from '../../../src/core/index.ts';
import { comboListHTML, comboMatches, hl, moveHighlight, pickedText } from '../../../src/screens/comboList.ts';

const labels = (list: ComboOption[]): string[] => list.map((o) => o.label);
const headings = (html: string): string[] => [...html.matchAll(/<div class="combo-g"[^>]*>([^<]*)<\/div>/g)].map((m) => m[1] as string);

describe('which options a query lists, and in what order', () => {
  it('lists labels beginning with the query before those containing it, under their headings', () => {
    const listed = comboMatches(BANK_OPTS, '  HA ');
    assert.deepEqual(labels(listed), [
      'Habib Bank Limited (HBL)', 'Habib Metropolitan Bank', 'Bank AL Habib', 'Standard Chartered Pakistan',
      'Khushhali Microfinance Bank',
    ]);
    assert.deepEqual(headings(comboListHTML('b', listed, 'ha')), ['Private commercial', 'Microfinance']);
  });

  it('heads a group again when the begins-with and contains parts interleave', () => {
    const listed = comboMatches(BANK_OPTS, 'm');
    assert.deepEqual(labels(listed).slice(0, 6), [
      'MCB Bank', 'Meezan Bank', 'MCB Islamic Bank', 'MUFG Bank Pakistan', 'Mobilink Microfinance Bank', 'Mashreq Bank Pakistan',
    ]);
    const counts = new Map<string, number>();
    for (const h of headings(comboListHTML('b', listed, 'm'))) counts.set(h, (counts.get(h) ?? 0) + 1);
    for (const group of ['Private commercial', 'Islamic', 'Microfinance', 'Digital']) assert.equal(counts.get(group), 2, group);
  });

  it('matches the value too, so a sector code lists its sector first', () => {
    const listed = comboMatches(areaOpts('Islamabad'), 'g-13');
    assert.equal(listed[0]?.label, 'Sector G-13');
    assert.equal(pickedText(listed[0] as ComboOption), 'G-13');
  });

  it('lists at most 80 options, all of them in order without a query', () => {
    const cities = cityOpts('Sindh');
    const listed = comboMatches(cities, '');
    assert.equal(listed.length, 80);
    assert.equal(listed[0]?.label, 'Karachi');
    assert.deepEqual(listed, cities.slice(0, 80));
    assert.ok(comboMatches(cities, 'a').length <= 80);
  });

  it('lists nothing when nothing matches', () => {
    assert.deepEqual(comboMatches(BANK_OPTS, 'zzz'), []);
  });
});

describe('hl', () => {
  const cases: [string, string | undefined, string][] = [
    ['Habib Bank Limited (HBL)', 'bank', 'Habib <b>Bank</b> Limited (HBL)'],
    ['Habib Bank Limited (HBL)', '(hbl', 'Habib Bank Limited <b>(HBL</b>)'],
    ['Tile & marble', '&', 'Tile <b>&amp;</b> marble'],
    ['A <b> & "c"', '<b', 'A <b>&lt;b</b>&gt; &amp; &quot;c&quot;'],
    ['Bank AL Habib', 'x', 'Bank AL Habib'],
    ['Bank & Co', '', 'Bank &amp; Co'],
    ['Bank & Co', undefined, 'Bank &amp; Co'],
    ['İstanbul Bank', 'bank', 'İstanbul <b>Bank</b>'],
  ];
  for (const [label, q, want] of cases) {
    it(`${JSON.stringify(label)} with ${JSON.stringify(q)}`, () => assert.equal(hl(label, q), want));
  }

  it('escapes group headings and takes a query with RegExp characters literally', () => {
    const html = comboListHTML('f', [{ label: 'a.b (c)', group: '<G&>' }], '.b (');
    assert.ok(html.includes('&lt;G&amp;&gt;'));
    assert.ok(html.includes('a<b>.b (</b>c)'));
  });
});

describe('moving the highlight', () => {
  const cases: [number, number, 1 | -1, number][] = [
    [-1, 5, 1, 0],
    [-1, 5, -1, 4],
    [4, 5, 1, 0],
    [0, 5, -1, 4],
    [2, 5, 1, 3],
    [-1, 0, 1, -1],
  ];
  for (const [from, count, step, want] of cases) {
    it(`from ${from} of ${count} by ${step} lands on ${want}`, () => assert.equal(moveHighlight(from, count, step), want));
  }
});
