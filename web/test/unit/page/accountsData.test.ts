import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import type { Project } from '../../../src/core/index.ts';
import { checkAcct, deleteAcct, entriesUsing, entryCountText, freshAcctId, NO_BANK, NO_WALLET } from '../../../src/screens/accountsData.ts';

function project(): Project {
  return {
    id: 'p', name: 'P', contingency: 0, partners: [],
    accounts: [{ id: 'cash', kind: 'cash' }, { id: 'b1', kind: 'bank', bank: 'Meezan Bank' }, { id: 'b2', kind: 'bank', bank: 'HBL' }, { id: 'w1', kind: 'wallet', provider: 'JazzCash' }],
    entries: [
      { id: 'e1', date: '2026-01-01', type: 'pay', amount: 5, acct: 'b1', desc: '' },
      { id: 'e2', date: '2026-01-02', type: 'contra', amount: 5, acct: 'cash', to: 'w1', desc: '' },
    ],
  };
}

describe('reading the account form', () => {
  const cases: [string, 'bank' | 'wallet', Record<string, string>, unknown][] = [
    ['a bank with every field trimmed', 'bank', { bank: ' Meezan Bank ', branch: ' Jinnah Road ', title: ' T ', number: ' PK00 1234 ' },
      { members: { bank: 'Meezan Bank', branch: 'Jinnah Road', title: 'T', number: 'PK00 1234' } }],
    ['a bank typed freely', 'bank', { bank: 'My Village Bank' }, { members: { bank: 'My Village Bank', branch: '', title: '', number: '' } }],
    ['a bank without a name', 'bank', { bank: '   ', branch: 'x' }, { error: NO_BANK }],
    ['a chosen wallet', 'wallet', { provider: 'Easypaisa', title: ' Site ', number: ' 0300 1234567 ' },
      { members: { provider: 'Easypaisa', title: 'Site', number: '0300 1234567' } }],
    ['a wallet not chosen', 'wallet', { provider: '', number: '0300' }, { error: NO_WALLET }],
    ['a wallet name not in the list', 'wallet', { provider: 'Hawala' }, { error: NO_WALLET }],
  ];
  for (const [what, kind, fields, want] of cases) it(what, () => assert.deepEqual(checkAcct(kind, fields), want));
});

describe('entries using an account, and deleting one', () => {
  it('counts entries naming the account as acct or as a transfer receiver', () => {
    const p = project();
    assert.deepEqual(['cash', 'b1', 'b2', 'w1'].map((id) => entriesUsing(p, id)), [1, 1, 0, 1]);
    assert.deepEqual([0, 1, 2].map(entryCountText), ['0 entries', '1 entry', '2 entries']);
  });

  const refusals: [string, string, string | null, string[]][] = [
    ['an unused bank goes', 'b2', null, ['cash', 'b1', 'w1']],
    ['the cash account never goes', 'cash', 'cash', ['cash', 'b1', 'b2', 'w1']],
    ['an account paid from stays', 'b1', 'used', ['cash', 'b1', 'b2', 'w1']],
    ['a transfer receiver stays', 'w1', 'used', ['cash', 'b1', 'b2', 'w1']],
    ['an unknown id changes nothing', 'zz', 'missing', ['cash', 'b1', 'b2', 'w1']],
  ];
  for (const [what, id, refusal, left] of refusals) {
    it(what, () => {
      const p = project();
      assert.equal(deleteAcct(p, id), refusal);
      assert.deepEqual(p.accounts.map((a) => a.id), left);
    });
  }

  it('re-checks at the moment of deletion: an entry added after the sheet opened keeps the account', () => {
    const p = project();
    p.entries.push({ id: 'e3', date: '2026-01-03', type: 'pay', amount: 1, acct: 'cash', to: 'b2', desc: '' });
    assert.equal(deleteAcct(p, 'b2'), 'used');
  });
});

describe('fresh account ids', () => {
  it('skips ids the project already has, and "cash"', () => {
    const ids = ['b1', 'cash', 'w1', '', 'n1'];
    assert.equal(freshAcctId(project(), () => ids.shift() as string), 'n1');
  });
});
