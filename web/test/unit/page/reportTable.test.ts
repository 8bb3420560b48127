import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import type { Cell, ReportTable } from '../../../src/core/index.ts';
import { cellFmt, cellText, tableHTML } from '../../../src/screens/reportTable.ts';

describe('cellFmt', () => {
  const cases: Array<[Cell, boolean, string]> = [
    [45000, true, '45,000'],
    [-45000, true, '(45,000)'],
    [1234567.6, true, '12,34,568'],
    [-2500.5, true, '(2,501)'],
    [0, true, '0'],
    // The sign is chosen after rounding: a square position is 0, never "(0)" or "-0".
    [-0.4, true, '0'],
    [-0, true, '0'],
    [0.4, true, '0'],
    [-0.5, true, '(1)'],
    ['', true, ''],
    ['12.3%', true, '12.3%'],
    ['100%', true, '100%'],
    // Outside an amount column a number is shown as it stands.
    [-45000, false, '-45000'],
    [2026, false, '2026'],
    ['<b>Ali & "Sons"</b>', false, '&lt;b&gt;Ali &amp; &quot;Sons&quot;&lt;/b&gt;'],
    ["<img src=x onerror='x'>", true, '&lt;img src=x onerror=&#39;x&#39;&gt;'],
  ];
  for (const [value, isNum, want] of cases) {
    it(`${JSON.stringify(value)} ${isNum ? 'in' : 'outside'} an amount column is ${JSON.stringify(want)}`, () => {
      assert.equal(cellFmt(value, isNum), want);
    });
  }

  it('leaves the plain text unescaped for the exports', () => {
    assert.equal(cellText('Cash → Meezan & Co', false), 'Cash → Meezan & Co');
    assert.equal(cellText(-12, true), '(12)');
  });
});

describe('tableHTML', () => {
  const R: ReportTable = {
    title: 'T',
    subtitle: 'S',
    cols: ['Account', 'Debit <Rs>', 'Credit'],
    num: [1, 2],
    rows: [
      { c: ['Assets', '', ''], k: 'grp' },
      { c: ['<script>x</script>', -45000, ''], k: 'ind' },
      { c: ['Plain', 10, 0] },
      { c: ['Total', 12.5, -0.2], k: 'tot' },
    ],
  };
  const html = tableHTML(R);
  const doc = html.replace(/\s+/g, ' ');

  it('wraps the table in its scrolling frame', () => {
    assert.match(html, /^<div class="tblwrap"><table class="t">.*<\/table><\/div>$/s);
  });

  it('right-aligns the heads of amount columns only, escaped', () => {
    assert.ok(doc.includes('<thead><tr><th>Account</th><th class="n">Debit &lt;Rs&gt;</th><th class="n">Credit</th></tr></thead>'));
  });

  it('draws one row per report row, classed by its kind, cells through cellFmt', () => {
    const rows = [...doc.matchAll(/<tr( class="(\w+)")?>(.*?)<\/tr>/g)].slice(1);
    assert.deepEqual(rows.map((m) => m[2] ?? ''), ['grp', 'ind', '', 'tot']);
    assert.equal(rows[1]?.[3], '<td>&lt;script&gt;x&lt;/script&gt;</td><td class="n">(45,000)</td><td class="n"></td>');
    assert.equal(rows[2]?.[3], '<td>Plain</td><td class="n">10</td><td class="n">0</td>');
    assert.equal(rows[3]?.[3], '<td>Total</td><td class="n">13</td><td class="n">0</td>');
    assert.ok(!doc.includes('<script>'));
  });
});
