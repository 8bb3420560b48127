import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { buildSample, type Project } from '../../../src/core/index.ts';
import { lakhCrore, partnerStatement, waLink } from '../../../src/screens/partnerShare.ts';

const sample = (): Project => buildSample().projects[0] as Project;

describe('partner statement for WhatsApp', () => {
  it('states a sample partner position with lakh figures and the entries that name the partner', () => {
    assert.equal(
      partnerStatement(sample(), 'a', '2026-12-16', 'en'),
      `*House 14, Jinnah Town*
Partner position: Kamran Qureshi · 16 Dec 2026

Share: 40%
Paid in: Rs 72,80,000 (72.8 lakh)
Share of costs: Rs 72,22,000 (72.22 lakh)
Excess funding (unspent capital): Rs 58,000
Share of profit: Rs 9,58,000 (9.58 lakh)
Paid out: Rs 82,38,000 (82.38 lakh)
Balance due to partner: Rs 0

Last entries:
• 28 Sep 2026 · Payout to partner · Rs 82,38,000 (82.38 lakh) · Capital + profit payout — Kamran Qureshi
• 1 Jun 2026 · Capital from partner · Rs 12,80,000 (12.8 lakh) · Seed fund call — Kamran Qureshi
• 8 Mar 2026 · Capital from partner · Rs 20,00,000 (20 lakh) · Seed fund call — Kamran Qureshi
• 3 Feb 2026 · Capital from partner · Rs 40,00,000 (40 lakh) · Seed fund call — Kamran Qureshi`,
    );
  });

  it('is written in Roman Urdu when the interface is', () => {
    const text = partnerStatement(sample(), 'c', '2026-12-16', 'ur') ?? '';
    const lines = text.split('\n');
    assert.deepEqual(lines.slice(1, 11), [
      'Partner ka hisaab: Usman Lodhi · 16 Dec 2026',
      '',
      'Hissa: 25%',
      'Jama karaya: Rs 45,50,000 (45.5 lakh)',
      'Kharche mein hissa: Rs 45,13,750 (45.14 lakh)',
      'Zaid sarmaya (bacha hua sarmaya): Rs 36,250',
      'Munafe mein hissa: Rs 5,98,750 (5.99 lakh)',
      'Ada kiya: Rs 51,48,750 (51.49 lakh)',
      'Partner ka baqaya: Rs 0',
      '',
    ]);
    assert.equal(lines[11], 'Aakhri entries:');
    assert.match(lines[12] ?? '', /^• 28 Sep 2026 · Partner ko adaigi · /);
  });

  it('shows a shortfall as due from the partner, the five latest entries only, and a partner with none', () => {
    const p = sample();
    p.entries = p.entries.filter((e) => e.type !== 'capital' || e.partner !== 'b' || e.date === '2026-02-03');
    for (let d = 1; d <= 6; d++) {
      p.entries.push({ id: `n${d}`, date: '2026-10-01', type: 'dist', amount: d * 1000, acct: 'cash', desc: `n${d}`, partner: 'b' });
    }
    p.partners.push({ id: 'z', name: 'Zero', share: 0 });
    const text = partnerStatement(p, 'b', '2026-12-16', 'en') ?? '';
    assert.match(text, /^Short funding \(due from partner\): Rs [\d,]+/m);
    // Of one day, the later recorded is the later entry.
    assert.deepEqual(text.split('\n').filter((l) => l.startsWith('•')).map((l) => l.split(' · ').at(-1)), ['n6', 'n5', 'n4', 'n3', 'n2']);
    assert.match(partnerStatement(p, 'z', '2026-12-16', 'en') ?? '', /\nNo entries name this partner yet\.$/);
    assert.equal(partnerStatement(p, 'nobody', '2026-12-16', 'en'), null);
  });

  it('puts the text into the wa.me link so that every character survives', () => {
    const text = 'A&B #1: 50% + Rs 1,00,000?\nلاکھ = ok';
    const link = waLink(text);
    assert.ok(link.startsWith('https://wa.me/?text='));
    const query = new URL(link).searchParams.get('text');
    assert.equal(query, text);
    assert.doesNotMatch(link.slice('https://wa.me/?text='.length), /[&#?= +\n%](?![0-9A-F]{2})/);
  });

  const figures: [number, string][] = [
    [0, 'Rs 0'],
    [99_999, 'Rs 99,999'],
    [100_000, 'Rs 1,00,000 (1 lakh)'],
    [1_250_000, 'Rs 12,50,000 (12.5 lakh)'],
    [12_345_678, 'Rs 1,23,45,678 (1.23 crore)'],
    [-250_000, 'Rs -2,50,000 (-2.5 lakh)'],
  ];
  for (const [n, text] of figures) it(`writes ${n} as ${text}`, () => assert.equal(lakhCrore(n), text));
});
