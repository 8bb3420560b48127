import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import type { Entry, Project } from '../../../src/core/index.ts';
import { parseCommand } from '../../../src/core/index.ts';
import {
  accountsFor, entryOf, manualDraft, negativeWarning, NOTICES, readAmount, recordFromFields, redraft, refusalOf,
  savedNotice, type FieldValues, type FormRecord,
} from '../../../src/screens/addDraft.ts';
import { trS } from '../../../src/i18n/translate.ts';
import '../../../src/screens/addText.ts';
import { house } from '../parser/fixture.ts';

const TODAY = '2026-09-05';

function form(over: Partial<FormRecord>): FormRecord {
  return {
    date: TODAY, type: 'pay', cat: 'grey', sub: 'mat', amount: 1000, amountText: '1000', acct: 'cash', to: '',
    partner: null, desc: '', ...over,
  };
}

/** The house with a sale on 1 Sep and some cash in hand. */
function soldHouse(): Project {
  const p = house();
  const entries: Entry[] = [
    { id: 'c1', date: '2026-08-01', type: 'capital', amount: 100_000, acct: 'cash', desc: '', partner: 'a' },
    { id: 's1', date: '2026-09-01', type: 'sale', amount: 500_000, acct: 'bank1', desc: '' },
  ];
  p.entries = entries;
  return p;
}

describe('the amount field', () => {
  const cases: [string, number | null][] = [
    ['', 0],
    ['   ', 0],
    ['290000', 290_000],
    ['2,90,000', 290_000],
    ['50,000.00', 50_000],
    ['12.5', 13],
    ['1450.6', 1451],
    ['0.4', 0],
    ['5 lakh', 500_000],
    ['45k', 45_000],
    ['50 000', 50_000],
    ['Rs. 5000', null],
    ['-5000', null],
    ['5000-', null],
    ['1e5', null],
    ['abc', null],
    ['12.5.3', null],
    ['5 lakh 2 lakh', null],
    ['99999999999999999999', null],
  ];
  for (const [text, expected] of cases) {
    it(`${JSON.stringify(text)} reads as ${expected}`, () => assert.equal(readAmount(text), expected));
  }
});

describe('reading the draft form', () => {
  it('takes what each field says and fills the gaps of fields that are not on the form', () => {
    const values: FieldValues = { f_type: 'capital', f_date: '', f_partner: '', f_amt: '5 lakh', f_acct: '', f_desc: '' };
    assert.deepEqual(recordFromFields(values, TODAY), {
      date: TODAY, type: 'capital', cat: null, sub: null, amount: 500_000, amountText: '5 lakh', acct: 'cash', to: '',
      partner: null, desc: '',
    });
  });

  it('keeps a transfer\'s two accounts and a payment\'s category', () => {
    const contra = recordFromFields({ f_type: 'contra', f_date: '2026-09-01', f_amt: '50000', f_acct: 'bank1', f_to: 'w1', f_desc: 'x' }, TODAY);
    assert.deepEqual([contra.date, contra.acct, contra.to, contra.amount], ['2026-09-01', 'bank1', 'w1', 50_000]);
    const pay = recordFromFields({ f_type: 'pay', f_cat: 'tile', f_sub: 'lab', f_amt: '1', f_acct: 'cash' }, TODAY);
    assert.deepEqual([pay.cat, pay.sub], ['tile', 'lab']);
  });
});

describe('re-drafting after a change of type or category', () => {
  const p = house();
  const parsed = parseCommand('Mistri ki mazdoori 45 hazar', p);

  it('a manual payment turned into capital loses its category and waits for a partner', () => {
    const next = redraft(null, recordFromFields({ f_type: 'capital', f_date: TODAY, f_cat: 'grey', f_sub: 'mat', f_amt: '', f_acct: 'cash' }, TODAY), 'type');
    assert.deepEqual([next.type, next.cat, next.sub, next.partner, next.notes], ['capital', null, null, null, []]);
  });

  it('a new category keeps amount, account, date and description and drops the guess note', () => {
    assert.deepEqual(parsed.notes, ['Category guessed — please check']);
    const f = recordFromFields({ f_type: 'pay', f_date: '2026-09-01', f_cat: 'comm', f_sub: 'lab', f_amt: '45000', f_acct: 'bank1', f_desc: parsed.desc }, TODAY);
    const next = redraft(parsed, f, 'cat');
    assert.deepEqual(
      [next.cat, next.sub, next.amount, next.acct, next.date, next.desc, next.notes],
      ['comm', null, 45_000, 'bank1', '2026-09-01', 'Mistri ki mazdoori 45 hazar', []],
    );
  });

  it('a change to payment gives grey structure material', () => {
    const capital = parseCommand('Kamran ne 5 lakh capital jama karaya bank se', p);
    const f = recordFromFields({ f_type: 'pay', f_date: TODAY, f_partner: 'a', f_amt: '500000', f_acct: 'bank1', f_desc: capital.desc }, TODAY);
    const next = redraft(capital, f, 'type');
    assert.deepEqual([next.type, next.cat, next.sub, next.amount], ['pay', 'grey', 'mat', 500_000]);
  });

  it('drops "Partner not recognised" once the type takes no partner, keeps it while one is still missing', () => {
    const capital = parseCommand('capital 3 lakh', p);
    assert.ok(capital.notes.includes('Partner not recognised — pick one'));
    const stillCapital = redraft(capital, recordFromFields({ f_type: 'dist', f_partner: '', f_amt: '300000' }, TODAY), 'type');
    assert.ok(stillCapital.notes.includes('Partner not recognised — pick one'));
    const toSale = redraft(capital, recordFromFields({ f_type: 'sale', f_amt: '300000' }, TODAY), 'type');
    assert.deepEqual(toSale.notes, []);
  });

  it('keeps an amount as typed, unreadable text included, for the redrawn form', () => {
    const next = redraft(manualDraft(TODAY), recordFromFields({ f_type: 'sale', f_amt: '5 lahk', f_acct: 'cash' }, TODAY), 'type');
    assert.equal(next.amountText, '5 lahk');
    assert.equal(next.amount, 0);
  });
});

describe('the accounts a draft shows', () => {
  const p = house();
  it('a transfer from cash with no destination goes to the first bank; any other from cash comes back to cash', () => {
    const d = { ...manualDraft(TODAY), type: 'contra' as const, cat: null, sub: null };
    assert.deepEqual(accountsFor(p, d), { acct: 'cash', to: 'bank1' });
    assert.deepEqual(accountsFor(p, { ...d, acct: 'w1' }), { acct: 'w1', to: 'cash' });
    assert.deepEqual(accountsFor(p, { ...d, acct: 'bank1', to: 'w1' }), { acct: 'bank1', to: 'w1' });
    assert.deepEqual(accountsFor(p, manualDraft(TODAY)), { acct: 'cash', to: '' });
  });
});

describe('the checks of saving', () => {
  const cases: [string, Partial<FormRecord>, string | null][] = [
    ['an amount that cannot be read', { amount: null, amountText: '-5000' }, NOTICES.unreadableAmount],
    ['no amount', { amount: 0, amountText: '' }, NOTICES.amount],
    ['an amount that rounds to nothing', { amount: 0, amountText: '0.4' }, NOTICES.amount],
    ['a five-digit year', { date: '20266-01-01' }, NOTICES.date],
    ['a day the month does not have', { date: '2026-02-30' }, NOTICES.date],
    ['a leap day', { date: '2028-02-29' }, null],
    ['capital without a partner', { type: 'capital', cat: null, sub: null }, NOTICES.partner],
    ['a payout to a partner of another house', { type: 'dist', cat: null, sub: null, partner: 'zz' }, NOTICES.partner],
    ['capital with a partner', { type: 'capital', cat: null, sub: null, partner: 'a' }, null],
    ['a claim dated before the sale', { type: 'contuse', date: '2026-08-31' }, NOTICES.notSold],
    ['a claim dated on the day of the sale', { type: 'contuse', date: '2026-09-01' }, null],
    ['a transfer from cash to cash', { type: 'contra', acct: 'cash', to: 'cash' }, NOTICES.transfer],
    ['a transfer with no destination', { type: 'contra', acct: 'cash', to: '' }, NOTICES.transfer],
    ['a transfer to an account the house lacks', { type: 'contra', acct: 'cash', to: 'bank9' }, NOTICES.transfer],
    ['a transfer between two accounts', { type: 'contra', acct: 'bank1', to: 'w1' }, null],
    ['a payment', {}, null],
  ];
  for (const [what, over, expected] of cases) {
    it(`${what}: ${expected ?? 'saved'}`, () => assert.equal(refusalOf(soldHouse(), form(over)), expected));
  }

  it('the amount is checked first', () => {
    assert.equal(refusalOf(soldHouse(), form({ type: 'capital', amount: 0 })), NOTICES.amount);
  });
});

describe('the entry a form writes', () => {
  const p = soldHouse();
  const cases: [string, Partial<FormRecord>, Partial<Entry>][] = [
    ['a split category without a choice writes material', { sub: null, desc: '' }, { type: 'pay', cat: 'grey', sub: 'mat', desc: 'Grey structure' }],
    ['broker commission writes no material or labour', { cat: 'comm', sub: 'mat', desc: ' Dealer ' }, { cat: 'comm', sub: null, desc: 'Dealer' }],
    ['capital writes its partner and the type for a description', { type: 'capital', cat: 'grey', partner: 'b', acct: 'bank1' }, { type: 'capital', partner: 'b', acct: 'bank1', desc: 'Capital from partner' }],
    ['a transfer writes its destination only', { type: 'contra', acct: 'bank1', to: 'w1', partner: 'a' }, { type: 'contra', acct: 'bank1', to: 'w1', desc: 'Cash ⇄ Bank transfer' }],
    ['a sale writes neither category nor partner', { type: 'sale', partner: 'a', acct: 'bank1' }, { type: 'sale', acct: 'bank1' }],
  ];
  for (const [what, over, expected] of cases) {
    it(what, () => {
      const e = entryOf(p, form({ amount: 1451, ...over }));
      for (const [key, value] of Object.entries(expected)) assert.deepEqual(e[key], value, key);
      const allowed: Record<string, string[]> = {
        pay: ['cat', 'sub'], capital: ['partner'], dist: ['partner'], contra: ['to'], sale: [], contuse: [],
      };
      const extra = Object.keys(e).filter((k) => !['id', 'date', 'type', 'amount', 'acct', 'desc'].includes(k));
      assert.deepEqual(extra.sort(), (allowed[e.type] ?? []).sort());
      assert.equal(e.amount, 1451);
      assert.ok(e.id && !p.entries.some((x) => x.id === e.id));
    });
  }
});

describe('notices after saving', () => {
  it('tells a payment\'s share of one per cent, other entries their amount only', () => {
    const pay: Entry = { id: 'x', date: TODAY, type: 'pay', amount: 290_000, acct: 'cash', desc: '', cat: 'grey', sub: 'mat' };
    assert.equal(savedNotice(pay), 'Saved Rs 2,90,000. Each 1% share = Rs 2,900.');
    assert.equal(savedNotice({ ...pay, amount: 45_050 }), 'Saved Rs 45,050. Each 1% share = Rs 451.');
    assert.equal(savedNotice({ ...pay, type: 'capital', amount: 500_000 }), 'Saved Rs 5,00,000.');
  });

  it('warns about the first account below zero, in stored order', () => {
    const p = soldHouse();
    assert.equal(negativeWarning(p), null);
    p.entries.push({ id: 'n1', date: TODAY, type: 'pay', amount: 700_000, acct: 'bank1', desc: '', cat: 'plot', sub: null });
    p.entries.push({ id: 'n2', date: TODAY, type: 'pay', amount: 100_001, acct: 'cash', desc: '', cat: 'plot', sub: null });
    assert.equal(negativeWarning(p), 'Heads up: Cash in hand balance is now negative. Add a capital call or a transfer.');
    p.entries.pop();
    assert.equal(negativeWarning(p), 'Heads up: Meezan Bank balance is now negative. Add a capital call or a transfer.');
  });
});

describe('the screen\'s texts in Roman Urdu', () => {
  const cases: [string, string][] = [
    ['Saved Rs 5,00,000.', 'Rs 5,00,000 mehfooz.'],
    ['Saved Rs 2,90,000. Each 1% share = Rs 2,900.', 'Rs 2,90,000 mehfooz. Har 1% hissa = Rs 2,900.'],
    [
      'Heads up: Cash in hand balance is now negative. Add a capital call or a transfer.',
      'Khabardar: Haath mein cash ka baqaya ab manfi hai. Sarmaya mangwayein ya muntaqili karein.',
    ],
    [
      'Heads up: Meezan Bank •••• 4821 balance is now negative. Add a capital call or a transfer.',
      'Khabardar: Meezan Bank •••• 4821 ka baqaya ab manfi hai. Sarmaya mangwayein ya muntaqili karein.',
    ],
    [
      "Habib Bank Limited (HBL) isn't set up for this project — add it in Banks & wallets, or pick another account.",
      'Habib Bank Limited (HBL) is project mein shamil nahin — Bank aur wallet mein shamil karein, ya koi aur account chunein.',
    ],
    ['Saved 5000.', ''],
  ];
  for (const [english, roman] of cases) {
    it(english, () => assert.equal(trS(english) ?? '', roman));
  }

  it('covers every notice of saving', () => {
    for (const notice of Object.values(NOTICES)) assert.ok(trS(notice), notice);
  });
});
