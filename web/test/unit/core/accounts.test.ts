import { test } from 'node:test';
import assert from 'node:assert/strict';
import type { Account, Project } from '../../../src/core/index.ts';
import {
  ALIASES, AREAS, BANKS, BANK_OPTS, CITY_OPTS, ISB_SECTORS, KIND, PROVINCES, WALLETS,
  acctLabel, acctOf, acctOptions, acctOptionsHtml, acctShort, aliasesFor, areaOpts, cityOpts, mask,
} from '../../../src/core/index.ts';

const counts = (table: Readonly<Record<string, readonly string[]>>) => Object.values(table).map((l) => l.length);
const ends = (list: readonly string[]) => [list[0], list[list.length - 1]];

test('the reference lists hold every name in order', () => {
  assert.deepEqual(Object.keys(PROVINCES), [
    'Balochistan', 'Khyber Pakhtunkhwa', 'Punjab', 'Sindh', 'Islamabad Capital Territory', 'Azad Jammu & Kashmir', 'Gilgit-Baltistan',
  ]);
  assert.deepEqual(counts(PROVINCES), [40, 33, 65, 34, 1, 10, 10]);
  assert.equal(CITY_OPTS.length, 193);
  assert.deepEqual(CITY_OPTS[0], { label: 'Quetta', group: 'Balochistan' });
  assert.deepEqual(CITY_OPTS[192], { label: 'Shigar', group: 'Gilgit-Baltistan' });
  assert.deepEqual(CITY_OPTS[40], { label: 'Peshawar', group: 'Khyber Pakhtunkhwa' });

  assert.equal(ISB_SECTORS.length, 57);
  assert.deepEqual(ends(ISB_SECTORS), ['A-17', 'I-16']);

  assert.deepEqual(Object.keys(AREAS), ['Islamabad', 'Quetta', 'Karachi', 'Lahore', 'Rawalpindi', 'Peshawar', 'Multan', 'Faisalabad', 'Hyderabad', 'Gwadar']);
  assert.deepEqual(counts(AREAS), [34, 24, 28, 29, 15, 13, 11, 12, 7, 4]);
  assert.deepEqual(ends(AREAS.Karachi ?? []), ['DHA Karachi', 'Shahra-e-Faisal']);

  assert.deepEqual(Object.keys(BANKS), ['Public sector', 'Private commercial', 'Islamic', 'Foreign', 'Microfinance', 'Digital']);
  assert.deepEqual(counts(BANKS), [7, 14, 6, 5, 9, 4]);
  assert.equal(BANK_OPTS.length, 45);
  assert.deepEqual(BANK_OPTS[0], { label: 'National Bank of Pakistan (NBP)', group: 'Public sector' });
  assert.deepEqual(BANK_OPTS[44], { label: 'Hugo Bank', group: 'Digital' });

  assert.equal(WALLETS.length, 11);
  assert.deepEqual(ends(WALLETS), ['JazzCash', 'Other wallet']);

  assert.equal(Object.keys(ALIASES).length, 31);
  assert.deepEqual(ALIASES.Easypaisa, ['easypaisa', 'easy paisa', 'easypesa', 'easy pesa']);
  assert.deepEqual(Object.keys(ALIASES).slice(-1), ['Mashreq Bank Pakistan']);
  // Every alias key names a listed bank or wallet exactly.
  const names = new Set([...WALLETS, ...BANK_OPTS.map((o) => o.label)]);
  for (const key of Object.keys(ALIASES)) assert.ok(names.has(key), key);
  assert.deepEqual(KIND, { cash: 'Cash', bank: 'Bank', wallet: 'Wallet' });
});

const cash: Account = { id: 'cash', kind: 'cash' };
const meezan: Account = { id: 'b1', kind: 'bank', bank: 'Meezan Bank', branch: '', title: '', number: 'PK00MEZN0000000000004821' };
const zindigi: Account = { id: 'w1', kind: 'wallet', provider: 'Zindigi (JS Bank)', title: '', number: '03000001122' };
const nbp: Account = { id: 'b2', kind: 'bank', bank: 'National Bank of Pakistan (NBP)', branch: '', title: '', number: '' };
const shortNumber: Account = { id: 'b3', kind: 'bank', bank: 'MCB Bank', number: '12-34' };

test('account names in the long and short forms', () => {
  const cases: [Account | undefined, string, string][] = [
    [undefined, 'Cash in hand', 'Cash'],
    [cash, 'Cash in hand', 'Cash'],
    [meezan, 'Meezan Bank •••• 4821', 'Meezan Bank 4821'],
    [zindigi, 'Zindigi (JS Bank) •••• 1122', 'Zindigi 1122'],
    [nbp, 'National Bank of Pakistan (NBP)', 'National Bank of Pakistan'],
    [shortNumber, 'MCB Bank 1234', 'MCB Bank 1234'],
  ];
  for (const [account, long, brief] of cases) {
    assert.equal(acctLabel(account), long);
    assert.equal(acctShort(account), brief);
  }
  assert.equal(mask('0300 000-1122'), '•••• 1122');
  assert.equal(mask('1234'), '1234');
  assert.equal(mask(''), '');
});

const project = { id: 'x', name: 'X', contingency: 0, partners: [], entries: [], accounts: [cash, meezan, zindigi] } as Project;

test('acctOf finds an account and falls back to the cash account', () => {
  assert.equal(acctOf(project, 'w1'), zindigi);
  assert.equal(acctOf(project, 'nope'), cash);
  assert.equal(acctOf(project, undefined), cash);
});

test('acctOptions lists the accounts in order with the chosen one selected', () => {
  assert.deepEqual(acctOptions(project, 'b1'), [
    { value: 'cash', label: 'Cash in hand', selected: false },
    { value: 'b1', label: 'Bank — Meezan Bank •••• 4821', selected: true },
    { value: 'w1', label: 'Wallet — Zindigi (JS Bank) •••• 1122', selected: false },
  ]);
  const risky = { ...project, accounts: [cash, { id: 'q"1', kind: 'bank', bank: '<b>Bank</b>' } as Account] };
  assert.equal(
    acctOptionsHtml(risky, 'q"1'),
    '<option value="cash">Cash in hand</option><option value="q&quot;1" selected>Bank — &lt;b&gt;Bank&lt;/b&gt;</option>',
  );
});

test('aliasesFor gives the listed aliases or the first word of the name', () => {
  const bank = (name: string): Account => ({ id: 'b', kind: 'bank', bank: name });
  const wallet = (name: string): Account => ({ id: 'w', kind: 'wallet', provider: name });
  const cases: [Account, string[]][] = [
    [bank('Habib Bank Limited (HBL)'), ['hbl', 'habib bank']],
    [wallet('JazzCash'), ['jazzcash', 'jazz cash', 'jaz cash']],
    [wallet('Other wallet'), ['other']],
    [bank('Khushhali Microfinance Bank'), ['khushhali']],
    [bank('Bank of China Pakistan'), ['bank']],
    [bank('UBL'), ['ubl']],
    [bank('KT Bank Pakistan'), []],
    [bank('Hugo(digital)'), ['hugo']],
    [bank('constructor'), ['constructor']],
  ];
  for (const [account, aliases] of cases) assert.deepEqual(aliasesFor(account), aliases, JSON.stringify(account));
});

test('areaOpts offers sectors and areas for Islamabad, areas for listed cities, nothing otherwise', () => {
  const isb = areaOpts('  iSLAMABAD ');
  assert.equal(isb.length, 57 + 34);
  assert.deepEqual(isb[0], { label: 'Sector A-17', value: 'A-17', group: 'Sectors' });
  assert.deepEqual(isb.find((o) => o.label === 'Sector G-13'), { label: 'Sector G-13', value: 'G-13', group: 'Sectors' });
  assert.deepEqual(isb[57], { label: 'Tarnol', group: 'Societies & areas' });

  const lahore = areaOpts(' lahore ');
  assert.equal(lahore.length, 29);
  assert.deepEqual(lahore[0], { label: 'DHA Lahore', group: 'lahore' });

  assert.deepEqual(areaOpts('Turbat'), []);
  assert.deepEqual(areaOpts(''), []);
});

test('cityOpts puts the chosen province first and keeps every other city', () => {
  const sindh = cityOpts('Sindh');
  assert.equal(sindh.length, 193);
  assert.deepEqual(sindh[0], { label: 'Karachi', group: 'Sindh' });
  assert.deepEqual(sindh[34], { label: 'Quetta', group: 'Balochistan' });
  assert.deepEqual(cityOpts(''), [...CITY_OPTS]);
  assert.deepEqual(cityOpts('Atlantis'), [...CITY_OPTS]);
  assert.deepEqual(cityOpts('toString'), [...CITY_OPTS]);
});
