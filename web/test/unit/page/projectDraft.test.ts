import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import type { Project } from '../../../src/core/index.ts';
import {
  BAD_CONTINGENCY, BAD_SEED, BAD_SHARE, blankWallet, draftLocation, draftToProject, equalShares, NEED_ACCOUNT, NEED_NAME,
  NEED_PARTNER, npAcctName, npBlank, seedPreview, sharesNotice, sharesTotal, splitEqually, splitSeed, type ProjectDraft,
} from '../../../src/screens/projectDraft.ts';

const sum = (xs: number[]): number => xs.reduce((a, b) => a + b, 0);

describe('splitting 100 equally', () => {
  const cases: [number, string[]][] = [
    [0, []],
    [1, ['100']],
    [3, ['33.33', '33.33', '33.34']],
    [6, ['16.66', '16.66', '16.66', '16.66', '16.66', '16.7']],
    [7, ['14.28', '14.28', '14.28', '14.28', '14.28', '14.28', '14.32']],
  ];
  for (const [n, want] of cases) {
    it(`among ${n}`, () => {
      assert.deepEqual(equalShares(n), want);
      if (n > 0) assert.equal(sharesTotal(want.map((share) => ({ name: 'x', share }))).ok, true);
    });
  }

  it('"Split equally" does nothing without partners, and splits among the named ones when some have names', () => {
    assert.deepEqual(splitEqually([]), []);
    assert.deepEqual(splitEqually([{ name: 'A', share: '70' }, { name: '', share: '30' }, { name: 'C', share: '' }]), [
      { name: 'A', share: '50' }, { name: '', share: '' }, { name: 'C', share: '50' },
    ]);
    assert.deepEqual(splitEqually([{ name: '', share: '' }, { name: ' ', share: '9' }]).map((p) => p.share), ['50', '50']);
  });
});

describe('sharing out the seed fund', () => {
  const cases: [string, number, number[], number[]][] = [
    ['3 equal partners and Rs 100', 100, [3333, 3333, 3334], [33, 33, 34]],
    ['90 lakh at 40 / 35 / 25', 9_000_000, [4000, 3500, 2500], [3_600_000, 3_150_000, 2_250_000]],
    ['90 lakh, 3 equal', 9_000_000, [3333, 3333, 3334], [2_999_700, 2_999_700, 3_000_600]],
    ['7 partners "Split equally", Rs 1,000', 1000, [1428, 1428, 1428, 1428, 1428, 1428, 1432], [143, 143, 143, 143, 143, 142, 143]],
    ['a 0% partner gets nothing', 101, [0, 5000, 5000], [0, 51, 50]],
    ['one rupee among three', 1, [3333, 3333, 3334], [0, 0, 1]],
    ['the largest amount a document can hold', Number.MAX_SAFE_INTEGER, [3333, 3333, 3334], [3002099511605172, 3002099511605172, 3003000231530647]],
  ];
  for (const [what, seed, shares, want] of cases) {
    it(what, () => {
      const parts = splitSeed(seed, shares);
      assert.deepEqual(parts, want);
      assert.equal(sum(parts), seed);
    });
  }
});

function draft(over: Partial<ProjectDraft> = {}): ProjectDraft {
  return {
    ...npBlank(),
    name: ' House 22 ',
    city: 'Quetta',
    area: 'Jinnah Town',
    size: '10',
    start: '2026-03-01',
    partners: [{ name: 'Kamran', share: '40' }, { name: 'Zeeshan', share: '35' }, { name: 'Usman', share: '25' }, { name: '', share: '15' }],
    accounts: [{ kind: 'bank', bank: 'Meezan Bank', branch: ' Jinnah Road ', title: '', number: 'PK00 1' }, { ...blankWallet(), provider: 'JazzCash' }],
    seed: '90 lakh',
    seedAcct: 'a0',
    seedDate: '2026-03-02',
    ...over,
  };
}

function counter(): () => string {
  let n = 0;
  return () => `id${++n}`;
}

function build(d: ProjectDraft, projectIds: string[] = ['p1']): Project {
  const result = draftToProject(d, { projectIds, makeId: counter(), today: '2026-12-16' });
  if ('error' in result) throw new Error(result.error);
  return result.project;
}

describe('the project a draft makes', () => {
  it('writes the project, its accounts and one capital entry per partner into the chosen bank', () => {
    const p = build(draft());
    assert.deepEqual(
      { id: p.id, name: p.name, location: p.location, province: p.province, city: p.city, area: p.area, plotNo: p.plotNo, start: p.start, contingency: p.contingency },
      { id: 'id1', name: 'House 22', location: 'Quetta, Jinnah Town · 10 marla', province: 'Balochistan', city: 'Quetta', area: 'Jinnah Town', plotNo: '', start: '2026-03-01', contingency: 50000 },
    );
    assert.equal('sample' in p, false);
    assert.deepEqual(p.partners, [{ id: 'id2', name: 'Kamran', share: 40 }, { id: 'id3', name: 'Zeeshan', share: 35 }, { id: 'id4', name: 'Usman', share: 25 }]);
    assert.deepEqual(p.accounts, [
      { id: 'cash', kind: 'cash' },
      { id: 'id5', kind: 'bank', bank: 'Meezan Bank', branch: 'Jinnah Road', title: '', number: 'PK00 1' },
      { id: 'id6', kind: 'wallet', provider: 'JazzCash', title: '', number: '' },
    ]);
    assert.deepEqual(p.entries, [
      { id: 'id7', date: '2026-03-02', type: 'capital', partner: 'id2', amount: 3_600_000, acct: 'id5', desc: 'Seed fund — Kamran' },
      { id: 'id8', date: '2026-03-02', type: 'capital', partner: 'id3', amount: 3_150_000, acct: 'id5', desc: 'Seed fund — Zeeshan' },
      { id: 'id9', date: '2026-03-02', type: 'capital', partner: 'id4', amount: 2_250_000, acct: 'id5', desc: 'Seed fund — Usman' },
    ]);
  });

  it('gives a project id no other project has', () => {
    assert.equal(build(draft(), ['id1', 'id2']).id, 'id3');
  });

  it('writes no entry of 0 and lets the parts add up to the seed', () => {
    const p = build(draft({ seed: '100', partners: [{ name: 'A', share: '0' }, { name: 'B', share: '33.33' }, { name: 'C', share: '66.67' }] }));
    assert.deepEqual(p.entries.map((e) => [e.partner, e.amount]), [['id3', 33], ['id4', 67]]);
  });

  const places: [string, Partial<ProjectDraft>, string][] = [
    ['cash chosen', { seedAcct: 'cash' }, 'cash'],
    ['the wallet chosen', { seedAcct: 'a1' }, 'id6'],
    ['a position that no longer exists', { seedAcct: 'a5' }, 'cash'],
  ];
  for (const [what, over, acct] of places) {
    it(`receives the seed in the right account: ${what}`, () => assert.ok(build(draft(over)).entries.every((e) => e.acct === acct)));
  }

  it('dates the seed today when no date is given, and writes no entry without a seed', () => {
    assert.ok(build(draft({ seedDate: '' })).entries.every((e) => e.date === '2026-12-16'));
    assert.deepEqual(build(draft({ seed: '  ' })).entries, []);
  });

  const contingencies: [string, number][] = [['50,000', 50000], ['1 lakh', 100000], ['0', 0]];
  for (const [typed, want] of contingencies) {
    it(`reads the contingency ${JSON.stringify(typed)} as ${want}`, () => assert.equal(build(draft({ contingency: typed })).contingency, want));
  }
});

describe('drafts that are refused', () => {
  const cases: [string, Partial<ProjectDraft>, string][] = [
    ['no name', { name: '  ' }, NEED_NAME],
    ['no named partner', { partners: [{ name: ' ', share: '100' }] }, NEED_PARTNER],
    ['a share that is no number', { partners: [{ name: 'A', share: 'half' }, { name: 'B', share: '50' }] }, BAD_SHARE],
    ['a share left blank', { partners: [{ name: 'A', share: '' }, { name: 'B', share: '100' }] }, BAD_SHARE],
    ['a share over 100', { partners: [{ name: 'A', share: '120' }, { name: 'B', share: '-20' }] }, BAD_SHARE],
    ['shares short of 100', { partners: [{ name: 'A', share: '33.33' }, { name: 'B', share: '33.33' }, { name: 'C', share: '33.33' }] }, sharesNotice('99.99')],
    ['shares over 100', { partners: [{ name: 'A', share: '60' }, { name: 'B', share: '50' }] }, sharesNotice('110')],
    ['a bank without a name', { accounts: [{ kind: 'bank', bank: ' ', branch: '', title: '', number: '' }] }, NEED_ACCOUNT],
    ['a wallet not chosen', { accounts: [blankWallet()] }, NEED_ACCOUNT],
    ['a seed that is no amount', { seed: 'abc' }, BAD_SEED],
    ['a negative seed', { seed: '-5 lakh' }, BAD_SEED],
    ['a seed of nothing', { seed: '0' }, BAD_SEED],
    ['a seed under a rupee', { seed: '0.4' }, BAD_SEED],
    ['a seed too large to hold', { seed: '9007199254740993' }, BAD_SEED],
    ['a contingency that is no amount', { contingency: 'fifty' }, BAD_CONTINGENCY],
    ['a negative contingency', { contingency: '-50000' }, BAD_CONTINGENCY],
    ['a contingency left blank', { contingency: ' ' }, BAD_CONTINGENCY],
  ];
  for (const [what, over, error] of cases) {
    it(what, () => assert.deepEqual(draftToProject(draft(over), { projectIds: [] }), { error }));
  }
});

describe('draft helpers', () => {
  it('names draft accounts by bank or wallet, else by position', () => {
    assert.equal(npAcctName({ kind: 'bank', bank: ' HBL ', branch: '', title: '', number: '' }, 0), 'HBL');
    assert.equal(npAcctName({ kind: 'bank', bank: '', branch: '', title: '', number: '' }, 1), 'Bank account 2');
    assert.equal(npAcctName(blankWallet(), 2), 'Wallet 3');
  });

  const locations: [Partial<ProjectDraft>, string][] = [
    [{ city: 'Quetta', area: 'Jinnah Town', size: '10' }, 'Quetta, Jinnah Town · 10 marla'],
    [{ city: '', area: '', size: '' }, '—'],
    [{ city: '', area: '', size: '1', unit: 'kanal' }, '1 kanal'],
    [{ city: ' Lahore ', area: '', size: '' }, 'Lahore'],
  ];
  for (const [over, want] of locations) {
    it(`location ${JSON.stringify(want)}`, () => assert.equal(draftLocation({ ...npBlank(), ...over }), want));
  }

  it('previews the seed split only while seed and shares allow it', () => {
    assert.deepEqual(seedPreview(draft()), {
      seed: 9_000_000,
      parts: [{ name: 'Kamran', amount: 3_600_000 }, { name: 'Zeeshan', amount: 3_150_000 }, { name: 'Usman', amount: 2_250_000 }],
    });
    assert.equal(seedPreview(draft({ seed: 'abc' })), null);
    assert.equal(seedPreview(draft({ partners: [{ name: 'A', share: '50' }] })), null);
  });

  it('totals the typed shares, counting what is no share as nothing', () => {
    assert.deepEqual(sharesTotal([{ name: '', share: '33.33' }, { name: '', share: 'x' }, { name: '', share: '33.333' }]), { total: 66.66, text: '66.66', ok: false });
  });
});
