import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { detectAccounts, parseCommand } from '../../../src/core/parser/index.ts';
import type { DraftEntry } from '../../../src/core/parser/index.ts';
import { CASH, house, JAZZCASH, MEEZAN } from './fixture.ts';

const HBL = { id: 'bank2', kind: 'bank' as const, bank: 'Habib Bank Limited (HBL)' };

describe('transfers between named accounts', () => {
  const cases: [sentence: string, from: string, to: string][] = [
    ['Meezan se JazzCash mein 50 hazar bheje', 'bank1', 'w1'],
    // The account followed by "se" or "from" is the source, wherever it stands.
    ['jazzcash mein meezan se 10000', 'bank1', 'w1'],
    ['meezan to jazzcash from 10000', 'w1', 'bank1'],
    // Without a source mark the first named account is the source.
    ['meezan to jazzcash 10000', 'bank1', 'w1'],
    // Aliases count also inside longer words.
    ['meezanbank se jazzcashwallet mein 5000', 'bank1', 'w1'],
    // Three named accounts: source by its mark, destination the first other one.
    ['hbl mein jazzcash se meezan 5000', 'w1', 'bank2'],
  ];
  for (const [sentence, from, to] of cases) {
    test(sentence, () => {
      const draft = parseCommand(sentence, house([CASH, MEEZAN, JAZZCASH, HBL]));
      assert.equal(draft.type, 'contra');
      assert.deepEqual([draft.acct, draft.to, draft.cat, draft.sub], [from, to, null, null]);
      assert.deepEqual(draft.notes, []);
    });
  }

  test('two names without a link word stay a payment from the first named account', () => {
    const draft = parseCommand('meezanse jazzcash 5000 chai', house());
    assert.deepEqual([draft.type, draft.acct, draft.to], ['pay', 'bank1', '']);
  });
});

describe('wallet top-ups', () => {
  const cases: [sentence: string, accounts: typeof MEEZAN[], type: string, from: string, to: string][] = [
    ['JazzCash load 20000', [CASH, MEEZAN, JAZZCASH], 'contra', 'bank1', 'w1'],
    ['top up jazz cash 500', [CASH, MEEZAN, JAZZCASH], 'contra', 'bank1', 'w1'],
    ['jazzcash topup 500', [CASH, MEEZAN, JAZZCASH], 'contra', 'bank1', 'w1'],
    // Without a bank the top-up comes out of cash.
    ['jazzcash load 500', [CASH, JAZZCASH], 'contra', 'cash', 'w1'],
    // "load" without a named wallet is an ordinary word.
    ['meezan load 500 cement', [CASH, MEEZAN, JAZZCASH], 'pay', 'bank1', ''],
  ];
  for (const [sentence, accounts, type, from, to] of cases) {
    test(sentence, () => {
      const draft = parseCommand(sentence, house(accounts));
      assert.deepEqual([draft.type, draft.acct, draft.to], [type, from, to]);
    });
  }
});

describe('a transfer with at most one named account', () => {
  function transferDraft(): DraftEntry {
    return {
      date: '2026-09-05', type: 'contra', cat: null, sub: null, amount: 0, acct: 'cash', to: '',
      partner: null, desc: '', notes: [],
    };
  }
  const cases: [text: string, accounts: typeof MEEZAN[], from: string, to: string][] = [
    [' meezan se 5000 nikalwaye ', [CASH, MEEZAN, JAZZCASH], 'bank1', 'cash'],
    [' jazzcash withdraw 5000 bank ', [CASH, MEEZAN, JAZZCASH], 'w1', 'cash'],
    // With no named account: the first bank, else the first wallet.
    [' bank withdrawal ', [CASH, JAZZCASH, MEEZAN], 'bank1', 'cash'],
    [' bank withdrawal ', [CASH, JAZZCASH], 'w1', 'cash'],
    // A deposit moves cash into the account, unless a withdrawal is also named.
    [' meezan deposit 5000 ', [CASH, MEEZAN, JAZZCASH], 'cash', 'bank1'],
    [' meezan deposit nikal 5000 ', [CASH, MEEZAN, JAZZCASH], 'bank1', 'cash'],
  ];
  for (const [text, accounts, from, to] of cases) {
    test(text.trim(), () => {
      const draft = transferDraft();
      detectAccounts(text, house(accounts), draft);
      assert.deepEqual([draft.acct, draft.to, draft.desc, draft.notes], [from, to, 'Transfer', []]);
    });
  }

  test('without any bank or wallet the transfer stays on cash with a note', () => {
    const draft = transferDraft();
    detectAccounts(' deposit ', house([CASH]), draft);
    assert.deepEqual([draft.acct, draft.to], ['cash', 'cash']);
    assert.deepEqual(draft.notes, ['No bank or wallet set up yet — add one in Banks & wallets.']);
  });
});

describe('banks and wallets the project does not have', () => {
  const cases: [sentence: string, note: string | null][] = [
    ['HBL se 3 lakh cement', 'Habib Bank Limited (HBL)'],
    ['easy paisa 5000 chai', 'Easypaisa'],
    ['bank of punjab 5000 chai', 'The Bank of Punjab (BOP)'],
    // Only whole words count here, unlike the project's own aliases.
    ['hblx 5000 chai', null],
    // A named account of the project silences the note.
    ['meezan hbl 5000 chai', null],
  ];
  for (const [sentence, name] of cases) {
    test(sentence, () => {
      const notes = parseCommand(sentence, house()).notes;
      const expected = name === null ? [] : [`${name} isn't set up for this project — add it in Banks & wallets, or pick another account.`];
      assert.deepEqual(notes, expected);
    });
  }
});
