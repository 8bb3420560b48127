import { before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { parseCommand } from '../../../src/core/parser/index.ts';
import type { DraftEntry } from '../../../src/core/parser/index.ts';
import { setToday } from '../../../src/core/format.ts';
import { CASH, CLOCK, house, TODAY_IN_TESTS, YESTERDAY_IN_TESTS } from './fixture.ts';

const GUESSED = 'Category guessed — please check';
const NO_AMOUNT = 'Amount not heard — please enter it';
const NO_PARTNER = 'Partner not recognised — pick one';

type Expected = Omit<DraftEntry, 'desc' | 'date' | 'to'> & { to?: string; date?: string };

function row(
  sentence: string,
  type: DraftEntry['type'],
  cat: DraftEntry['cat'],
  sub: DraftEntry['sub'],
  amount: number,
  acct: string,
  partner: string | null,
  notes: string[],
  extra: { to?: string; date?: string } = {},
): [string, Expected] {
  return [sentence, { type, cat, sub, amount, acct, partner, notes, ...extra }];
}

// Partners a, b, c are Kamran Qureshi, Zeeshan Akhtar and Usman Lodhi;
// bank1 is the Meezan Bank account, w1 the JazzCash wallet.
const WORKED_EXAMPLES: [string, Expected][] = [
  row('Cement 200 bori 1450 fi bori grey structure', 'pay', 'grey', 'mat', 290000, 'cash', null, ['200 × 1,450 = 2,90,000']),
  row('Mistri ki mazdoori 45 hazar', 'pay', 'grey', 'lab', 45000, 'cash', null, [GUESSED]),
  row('Tile mistri 60 hazar cash', 'pay', 'tile', 'lab', 60000, 'cash', null, []),
  row('Kamran ne 5 lakh capital jama karaya bank se', 'capital', null, null, 500000, 'bank1', 'a', []),
  row('Broker commission 2 lakh 5 hazar bank', 'pay', 'comm', null, 205000, 'bank1', null, []),
  row('Kal sariya 1.2 lakh bank transfer', 'pay', 'grey', 'mat', 120000, 'bank1', null, [], { date: YESTERDAY_IN_TESTS }),
  row('zameen.com ad 15000', 'pay', 'mkt', null, 15000, 'cash', null, []),
  row('Buyer claim leakage repair 8000', 'contuse', null, null, 8000, 'cash', null, []),
  row('سیمنٹ ۲۰۰ بوری ۱۴۵۰ فی بوری میزان', 'pay', 'grey', 'mat', 290000, 'bank1', null, ['200 × 1,450 = 2,90,000']),
  row('Meezan se JazzCash mein 50 hazar bheje', 'contra', null, null, 50000, 'bank1', null, [], { to: 'w1' }),
  row('JazzCash load 20000', 'contra', null, null, 20000, 'bank1', null, [], { to: 'w1' }),
  row('bank se 2 lakh nikalwaye', 'contra', null, null, 200000, 'bank1', null, [], { to: 'cash' }),
  row('HBL se 3 lakh cement', 'pay', 'grey', 'mat', 300000, 'cash', null, [
    "Habib Bank Limited (HBL) isn't set up for this project — add it in Banks & wallets, or pick another account.",
  ]),
  row('Zeeshan ko munafa 3 lakh diya', 'dist', null, null, 300000, 'cash', 'b', []),
  row('profit 3 lakh', 'pay', 'admin', null, 300000, 'cash', null, [GUESSED]),
  row('400 bags @ 1450', 'pay', 'grey', 'mat', 580000, 'cash', null, ['400 × 1,450 = 5,80,000']),
  row('capital gain tax 3 lakh', 'pay', 'stax', null, 300000, 'cash', null, []),
];

function expectedDraft(sentence: string, expected: Expected): DraftEntry {
  return { date: TODAY_IN_TESTS, to: '', desc: sentence.trim(), ...expected };
}

before(() => setToday(TODAY_IN_TESTS));

describe('worked examples for the sample house', () => {
  for (const [sentence, expected] of WORKED_EXAMPLES) {
    test(sentence, () => {
      assert.deepEqual(parseCommand(sentence, house(), CLOCK), expectedDraft(sentence, expected));
    });
  }
});

describe('further edges', () => {
  const cases: [string, Expected][] = [
    row('1 crore 20 lakh plot payment', 'pay', 'plot', null, 12_000_000, 'cash', null, []),
    row('2 lakh, 50 hazar chai', 'pay', 'admin', null, 250_000, 'cash', null, []),
    row('2 lakh chai and then 50 hazar', 'pay', 'admin', null, 200_000, 'cash', null, []),
    row('1 lakh eent @ 16', 'pay', 'grey', 'mat', 100_000, 'cash', null, []),
    row('Usman ne 2 lakh jama kiye meezan deposit', 'capital', null, null, 200_000, 'bank1', 'c', []),
    row('profit 3 lakh cement', 'pay', 'grey', 'mat', 300_000, 'cash', null, []),
    row('munafa 50000', 'pay', 'admin', null, 50_000, 'cash', null, [GUESSED]),
    row('sale tax 20000', 'pay', 'stax', null, 20_000, 'cash', null, []),
    row('house sold 2 crore', 'sale', null, null, 20_000_000, 'cash', null, []),
    row('wallet se 2000 chai', 'pay', 'admin', null, 2000, 'w1', null, []),
    row('online 15000 kiraya', 'pay', 'admin', null, 15000, 'bank1', null, []),
    row('bank cash 5000 chai', 'pay', 'admin', null, 5000, 'cash', null, []),
    row('meezanse jazzcash 5000 chai', 'pay', 'admin', null, 5000, 'bank1', null, []),
    row('seed money 10 lakh', 'capital', null, null, 1_000_000, 'cash', null, [NO_PARTNER]),
    // A currency word between the parts of a compound amount does not keep them apart.
    row('1 lakh rupees 50 hazar', 'pay', 'admin', null, 150_000, 'cash', null, [GUESSED]),
    row('cement 2 lakh rupay 25 hazar', 'pay', 'grey', 'mat', 225_000, 'cash', null, []),
    row('yesterday tiles', 'pay', 'tile', 'mat', 0, 'cash', null, [NO_AMOUNT], { date: YESTERDAY_IN_TESTS }),
  ];
  for (const [sentence, expected] of cases) {
    test(sentence, () => {
      assert.deepEqual(parseCommand(sentence, house(), CLOCK), expectedDraft(sentence, expected));
    });
  }

  test('an empty sentence gives the default draft with an empty description', () => {
    assert.deepEqual(parseCommand('   ', house()), {
      date: TODAY_IN_TESTS, type: 'pay', cat: 'admin', sub: null, amount: 0, acct: 'cash', to: '',
      partner: null, desc: '', notes: [GUESSED, NO_AMOUNT],
    });
  });

  test('yesterday is the day before the clock, also on a page left open past midnight', () => {
    const afterMidnight = () => new Date(2026, 8, 6, 0, 30);
    assert.equal(parseCommand('kal cement 5000', house(), afterMidnight).date, TODAY_IN_TESTS);
    assert.equal(parseCommand('cement 5000', house(), afterMidnight).date, TODAY_IN_TESTS);
    const newYear = () => new Date(2027, 0, 1, 9, 0);
    assert.equal(parseCommand('yesterday cement 5000', house(), newYear).date, '2026-12-31');
  });

  test('the description keeps case and script, trimmed', () => {
    assert.equal(parseCommand('  Cement ۵۰ BORI  ', house()).desc, 'Cement ۵۰ BORI');
  });
});

describe('tax sections are categories, not amounts', () => {
  const cases: [string, DraftEntry['cat'], number][] = [
    ['registration 236k 25000', 'ptax', 25_000],
    ['236 k 40000', 'ptax', 40_000],
    ['236c tax 1.5 lakh', 'stax', 150_000],
    ['236 c 90000 sold', 'stax', 90_000],
  ];
  for (const [sentence, cat, amount] of cases) {
    test(sentence, () => {
      const draft = parseCommand(sentence, house());
      assert.equal(draft.type, 'pay');
      assert.equal(draft.cat, cat);
      assert.equal(draft.amount, amount);
    });
  }
});

describe('partners', () => {
  test('the earlier partner wins when two share a name word', () => {
    const p = house();
    p.partners.push({ id: 'd', name: 'Kamran Akhtar', share: 0 });
    assert.equal(parseCommand('akhtar kamran 5 lakh capital', p).partner, 'a');
  });

  test('name words of two letters or fewer are not matched, and words match whole', () => {
    const p = house();
    p.partners = [{ id: 'x', name: 'Al Noor', share: 100 }];
    assert.equal(parseCommand('al 5 lakh capital', p).partner, null);
    assert.equal(parseCommand('noorani 5 lakh capital', p).partner, null);
    assert.equal(parseCommand('noor 5 lakh capital', p).partner, 'x');
  });

  test('a partner is recorded on any type of entry', () => {
    assert.equal(parseCommand('usman cement 5000', house()).partner, 'c');
  });
});

describe('projects with fewer accounts', () => {
  test('a transfer in a cash-only project names the missing bank and stays cash to cash', () => {
    const draft = parseCommand('bank se 2 lakh nikalwaye', house([CASH]));
    assert.equal(draft.type, 'contra');
    assert.deepEqual([draft.acct, draft.to], ['cash', 'cash']);
    assert.deepEqual(draft.notes, ['No bank or wallet set up yet — add one in Banks & wallets.']);
  });

  test('a bank payment in a cash-only project stays on cash with a note', () => {
    const draft = parseCommand('cement 5000 cheque', house([CASH]));
    assert.equal(draft.acct, 'cash');
    assert.deepEqual(draft.notes, ['No bank account added yet — saved as cash. Add one in Banks & wallets.']);
  });

  test('a bank payment without a bank account uses the wallet', () => {
    assert.equal(parseCommand('cement 5000 online', house([CASH, { id: 'w9', kind: 'wallet', provider: 'Easypaisa' }])).acct, 'w9');
  });

  test('a generic wallet word without a wallet stays on cash', () => {
    assert.equal(parseCommand('wallet se 2000 chai', house([CASH, { ...CASH, id: 'bank1', kind: 'bank', bank: 'Meezan Bank' }])).acct, 'cash');
  });

  test('a project without partners or accounts still gets a full draft', () => {
    const bare = { ...house([]), partners: [] };
    const draft = parseCommand('Kamran capital 5 lakh bank', bare);
    assert.equal(draft.type, 'capital');
    assert.equal(draft.acct, 'cash');
    assert.deepEqual(draft.notes, ['No bank account added yet — saved as cash. Add one in Banks & wallets.', NO_PARTNER]);
  });
});

describe('notes come in the order they were raised', () => {
  test('category, account, quantity and missing amount notes keep their order', () => {
    const draft = parseCommand('hbl se 5 @ 0', house());
    assert.deepEqual(draft.notes, [
      GUESSED,
      "Habib Bank Limited (HBL) isn't set up for this project — add it in Banks & wallets, or pick another account.",
      '5 × 0 = 0',
      NO_AMOUNT,
    ]);
  });
});
