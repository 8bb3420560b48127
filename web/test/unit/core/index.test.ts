// The page, the exports and outside checks import the core by these names.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import * as core from '../../../src/core/index.ts';

const NAMES = [
  'TYPES', 'CATS', 'normalize', 'uid', 'esc', 'pad', 'iso', 'sum', 'fmt', 'rs', 'short', 'MONTHS', 'monLabel',
  'dLabel', 'monthEnd', 'TODAY', 'setToday', 'PROVINCES', 'CITY_OPTS', 'ISB_SECTORS', 'AREAS', 'BANKS', 'BANK_OPTS',
  'WALLETS', 'ALIASES', 'KIND', 'cityOpts', 'areaOpts', 'acctOf', 'mask', 'acctLabel', 'acctShort', 'acctOptions',
  'aliasesFor', 'buildSample', 'withContra', 'summarize', 'monthsOf', 'REPORTS', 'rptCashBook', 'rptAcct', 'rptCost',
  'rptTB', 'rptBS', 'rptPL', 'rptPartners', 'rptCashFlow', 'RPT_ACCT', 'setRptAcct', 'acceptDocument', 'readDocument',
  'adoptBackup', 'applyStartDefaults',
];

test('the core index exports every shared name', () => {
  const exported = core as Record<string, unknown>;
  const missing = NAMES.filter((name) => !(name in exported));
  assert.deepEqual(missing, []);
  for (const name of NAMES.filter((n) => n !== 'RPT_ACCT')) assert.notEqual(exported[name], undefined, name);
});
