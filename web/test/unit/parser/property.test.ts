import { before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fc from 'fast-check';
import { bestMatch, KW, LABOUR, parseCommand, parseMoney, parsePartners, URDU_MAP } from '../../../src/core/parser/index.ts';
import type { DraftEntry } from '../../../src/core/parser/index.ts';
import { CATS, TYPES } from '../../../src/core/books.ts';
import { ALIASES } from '../../../src/core/accounts.ts';
import { setToday } from '../../../src/core/format.ts';
import { CASH, CLOCK, house, TODAY_IN_TESTS, YESTERDAY_IN_TESTS } from './fixture.ts';

const DRAFT_KEYS = ['acct', 'amount', 'cat', 'date', 'desc', 'notes', 'partner', 'sub', 'to', 'type'];

// Pieces that steer the parser: its own keywords, Urdu words, units, rate and
// account words, digits of both scripts, currency marks, punctuation and blanks.
const plainKeywords = [...KW.flatMap((row) => row.words), ...LABOUR].filter((w): w is string => typeof w === 'string');
const VOCABULARY = [
  ...plainKeywords.map((w) => w.replace('*', '')),
  ...URDU_MAP.map(([urdu]) => urdu),
  ...Object.values(ALIASES).flat(),
  'crore', 'lakh', 'hazar', 'k', 'm', 'l', 'cr', 'sau', 'aur', 'and',
  '@', '*', 'x', 'fi', 'per', 'rate', 'each',
  'capital', 'gain', 'jama', 'sold', 'profit', 'munafa', 'claim', 'nikalwaye', 'withdraw', 'deposit',
  'bank', 'cash', 'wallet', 'load', 'se', 'from', 'mein', 'kal', 'yesterday', 'kamran', 'zeeshan',
  '236', '236k', '236 c', 'rs.', 'rupees', 'روپے',
  '0', '1', '5', '9', '.', ',', '۱', '۵', '٠', '٩', ' ', ' ', ' ', '\t', '\n', '-', '/', '%', '(', ')',
];
const words = fc.string({ unit: fc.constantFrom(...VOCABULARY), maxLength: 60 });
// Hundreds of digits in a row overflow a double; no such number may reach a draft.
const hugeNumber = fc.string({ unit: fc.constantFrom('1', '5', '9', '0'), minLength: 300, maxLength: 500 });
const sentence = fc.oneof(
  fc.string({ unit: 'grapheme', maxLength: 80 }),
  fc.string({ unit: 'binary', maxLength: 80 }),
  words,
  fc.string({ unit: fc.constantFrom(...VOCABULARY), minLength: 500, maxLength: 3000 }),
  fc.tuple(words, hugeNumber, fc.constantFrom('', ' lakh', ' x 5', '.5 crore'), words).map((parts) => parts.join(' ')),
);

const PROJECTS = [house(), house([CASH]), house([]), { ...house(), partners: [] }];

function assertCompleteDraft(draft: DraftEntry, raw: string, projectIndex: number): void {
  const p = PROJECTS[projectIndex];
  const accountIds = p.accounts.length > 0 ? p.accounts.map((a) => a.id) : ['cash'];
  assert.deepEqual(Object.keys(draft).sort(), DRAFT_KEYS);
  assert.ok([TODAY_IN_TESTS, YESTERDAY_IN_TESTS].includes(draft.date));
  assert.ok(Object.hasOwn(TYPES, draft.type));
  assert.ok(Number.isInteger(draft.amount) && draft.amount >= 0, `amount ${draft.amount}`);
  assert.ok(accountIds.includes(draft.acct));
  assert.ok(draft.partner === null || p.partners.some((x) => x.id === draft.partner));
  assert.ok(Array.isArray(draft.notes) && draft.notes.every((n) => typeof n === 'string' && n !== ''));
  if (draft.type === 'pay') {
    assert.ok(draft.cat !== null && Object.hasOwn(CATS, draft.cat));
    assert.equal(draft.sub === null, !CATS[draft.cat].split);
  } else {
    assert.equal(draft.cat, null);
    assert.equal(draft.sub, null);
  }
  if (draft.type === 'contra') {
    assert.ok(accountIds.includes(draft.to));
    assert.equal(draft.desc, raw.trim() === '' ? 'Transfer' : raw.trim());
  } else {
    assert.equal(draft.to, '');
    assert.equal(draft.desc, raw.trim());
  }
  assert.equal(draft.amount === 0, draft.notes.includes('Amount not heard — please enter it'));
}

before(() => setToday(TODAY_IN_TESTS));

describe('any sentence gives a complete draft', () => {
  test('for every project shape, without throwing', () => {
    fc.assert(
      fc.property(sentence, fc.integer({ min: 0, max: PROJECTS.length - 1 }), (raw, i) => {
        assertCompleteDraft(parseCommand(raw, PROJECTS[i], CLOCK), raw, i);
      }),
      { numRuns: 400 },
    );
  });
});

describe('the readers never throw on any text', () => {
  test('parseMoney gives a finite amount of 0 or more', () => {
    fc.assert(
      fc.property(sentence, (text) => {
        const value = parseMoney(text);
        assert.ok(Number.isFinite(value) && value >= 0);
      }),
      { numRuns: 300 },
    );
  });

  test('parsePartners gives named partners with shares written in digits, or empty', () => {
    fc.assert(
      fc.property(sentence, (text) => {
        for (const partner of parsePartners(text)) {
          assert.notEqual(partner.name.trim(), '');
          assert.match(partner.share, /^(\d+(\.\d+)?)?$/);
        }
      }),
      { numRuns: 300 },
    );
  });

  test('bestMatch gives one of the options or nothing', () => {
    const options = ['Quetta', 'Mingora (Swat)', 'Dera Ghazi Khan', '(x)'];
    fc.assert(
      fc.property(sentence, (text) => {
        const match = bestMatch(text, options);
        assert.ok(match === null || options.includes(match));
      }),
      { numRuns: 300 },
    );
  });
});
