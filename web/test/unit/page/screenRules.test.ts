import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { addRules } from '../../../src/i18n/rules.ts';
import { trS } from '../../../src/i18n/translate.ts';

describe('rules a screen adds', () => {
  addRules([
    { rx: /^Total ([\d.]+)% so far$/, to: (m) => `Ab tak kul ${m[1]}%` },
    { rx: /^Shares add up to (.+)$/, to: () => 'never reached' },
    { rx: /^Kept: (.+)$/, to: (m, tr) => `Rakha: ${tr(m[1] ?? '')}` },
  ]);

  it('translate texts the fixed rules do not know', () => {
    assert.equal(trS(' Total 99.5% so far '), ' Ab tak kul 99.5% ');
  });

  it('come after the fixed rules, which keep their meaning', () => {
    assert.equal(trS('Shares add up to 95%. Make them 100%.'), 'Hissay kul 95% hain. 100% karein.');
  });

  it('pass their parts through the dictionary', () => {
    assert.equal(trS('Kept: Sold'), 'Rakha: Farokht ho gaya');
  });
});
