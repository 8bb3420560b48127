import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { putBack, type Entry } from '../../../src/core/index.ts';
import { FILTERS, ledgerItems, passes, removeEntry, type FilterKey, type LedgerFilter } from '../../../src/screens/ledgerData.ts';

function entry(id: string, over: Partial<Entry>): Entry {
  return { id, date: '2026-03-01', type: 'pay', amount: 1000, acct: 'cash', desc: '', ...over };
}

// One entry of every kind the filters tell apart.
const BOOK: Entry[] = [
  entry('cement', { date: '2026-03-10', desc: 'Cement 400 bags', cat: 'grey', sub: 'mat' }),
  entry('mistri', { date: '2026-03-31', desc: 'Mistri March', cat: 'grey', sub: 'lab' }),
  entry('tilecement', { date: '2026-04-02', desc: 'tile cement', cat: 'tile', sub: 'lab' }),
  entry('ads', { date: '2026-04-05', desc: 'OLX ads', cat: 'mkt', sub: null }),
  entry('cap', { date: '2026-02-01', type: 'capital', desc: 'Seed money', partner: 'a' }),
  entry('sale', { date: '2026-09-01', type: 'sale', desc: 'Token from buyer' }),
  entry('payout', { date: '2026-09-30', type: 'dist', desc: 'Kamran final', partner: 'a' }),
  entry('claim', { date: '2026-10-02', type: 'contuse', desc: 'Leaking tap' }),
  entry('contra', { date: '2026-03-05', type: 'contra', desc: 'Cash withdrawn', to: 'bank1' }),
];

function shown(lf: Partial<LedgerFilter>): string[] {
  return BOOK.filter((e) => passes(e, { q: '', type: 'all', ...lf })).map((e) => e.id);
}

describe('ledger filters', () => {
  const cases: [FilterKey, string[]][] = [
    ['all', BOOK.map((e) => e.id)],
    ['pay', ['cement', 'mistri', 'tilecement', 'ads']],
    ['mat', ['cement']],
    ['lab', ['mistri', 'tilecement']],
    ['capital', ['cap']],
    ['sale', ['sale']],
    ['dist', ['payout']],
    ['contra', ['contra']],
  ];
  for (const [type, ids] of cases) {
    it(`"${type}" keeps ${ids.join(', ')}`, () => assert.deepEqual(shown({ type }), ids));
  }

  it('has a button for every key, in order, and none for contingency claims', () => {
    assert.deepEqual(FILTERS.map((f) => f.key), cases.map(([key]) => key));
    assert.ok(!cases.some(([key]) => key !== 'all' && shown({ type: key }).includes('claim')));
  });
});

describe('ledger search', () => {
  const cases: [string, Partial<LedgerFilter>, string[]][] = [
    ['ignores letter case', { q: 'CEMENT' }, ['cement', 'tilecement']],
    ['finds the category label the description lacks', { q: 'grey' }, ['cement', 'mistri']],
    ['finds every payout through its type label', { q: 'payout' }, ['payout']],
    ['finds the type label of a claim', { q: 'contingency claim' }, ['claim']],
    ['combines with the type filter', { q: 'cement', type: 'mat' }, ['cement']],
    ['reads the search literally', { q: '.*' }, []],
  ];
  for (const [what, lf, ids] of cases) it(what, () => assert.deepEqual(shown(lf), ids));
});

describe('ledger order and month headings', () => {
  it('lists newest first, one heading per month, a day in the order it was recorded', () => {
    const entries = [
      entry('first', { date: '2026-04-02' }),
      entry('march', { date: '2026-03-15' }),
      entry('second', { date: '2026-04-02' }),
      entry('may', { date: '2026-05-01' }),
    ];
    const items = ledgerItems(entries, { q: '', type: 'all' });
    assert.deepEqual(
      items.map((i) => ('month' in i ? i.month : `${i.entry.id}@${i.at}`)),
      ['2026-05', 'may@3', '2026-04', 'first@0', 'second@2', '2026-03', 'march@1'],
    );
    assert.deepEqual(entries.map((e) => e.id), ['first', 'march', 'second', 'may'], 'the project list keeps its order');
  });

  it('gives no headings when nothing passes', () => {
    assert.deepEqual(ledgerItems(BOOK, { q: 'nothing like this', type: 'all' }), []);
  });
});

describe('removing an entry', () => {
  const twins = () => [entry('x', { desc: 'one' }), entry('y', { desc: 'two' }), entry('x', { desc: 'three' })];
  const cases: [string, string, number, string[]][] = [
    ['the tapped one of two with the same id', 'x', 2, ['one', 'two']],
    ['the first with the id when the list moved meanwhile', 'x', 1, ['two', 'three']],
    ['nothing when the id is gone', 'z', 0, ['one', 'two', 'three']],
  ];
  for (const [what, id, at, left] of cases) {
    it(`removes ${what}`, () => {
      const list = twins();
      const taken = removeEntry(list, id, at);
      assert.equal(taken !== null, left.length === 2);
      assert.deepEqual(list.map((e) => e.desc), left);
      // Undo puts the very record back where it stood.
      if (taken) putBack(list, [taken]);
      assert.deepEqual(list, twins());
    });
  }
});
