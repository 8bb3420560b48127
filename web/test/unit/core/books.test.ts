import { test } from 'node:test';
import assert from 'node:assert/strict';
import type { Project } from '../../../src/core/index.ts';
import { CATS, TYPES, acceptDocument, adoptBackup, catOf, normalize, readDocument } from '../../../src/core/index.ts';

test('entry types and categories stand in picker and report order', () => {
  assert.deepEqual(Object.keys(TYPES), ['pay', 'capital', 'sale', 'dist', 'contuse', 'contra']);
  assert.equal(TYPES.contra, 'Cash ⇄ Bank transfer');
  assert.deepEqual(Object.keys(CATS), [
    'plot', 'ptax', 'arch', 'grey', 'wood', 'tile', 'plumb', 'elec', 'paint', 'finish', 'comm', 'mkt', 'stax', 'admin',
  ]);
  const split = Object.entries(CATS).filter(([, c]) => c.split).map(([k]) => k);
  assert.deepEqual(split, ['grey', 'wood', 'tile', 'plumb', 'elec', 'paint', 'finish']);
  const expenses = Object.entries(CATS).filter(([, c]) => c.kind === 'expense').map(([k]) => k);
  assert.deepEqual(expenses, ['comm', 'mkt', 'stax', 'admin']);
});

test('a payment with a missing or unknown category counts as admin', () => {
  assert.equal(catOf({ cat: 'grey' }), 'grey');
  assert.equal(catOf({}), 'admin');
  assert.equal(catOf({ cat: 'roof' }), 'admin');
  assert.equal(catOf({ cat: 'toString' }), 'admin');
});

function project(fields: Partial<Project>): Project {
  return { id: 'x', name: 'X', contingency: 0, partners: [], accounts: [], entries: [], ...fields } as Project;
}

const bank1 = { id: 'bank1', kind: 'bank', bank: 'Bank account', branch: '', title: '', number: '' };

test('normalize brings older projects to the current form', () => {
  const cases: { name: string; before: Partial<Project>; accounts: unknown; entries: unknown }[] = [
    {
      name: 'no accounts, cash entries only: the cash account alone',
      before: { accounts: undefined, entries: [{ id: '1', date: '2026-01-01', type: 'pay', amount: 5, mode: 'cash', desc: '' }] as never },
      accounts: [{ id: 'cash', kind: 'cash' }],
      entries: [{ id: '1', date: '2026-01-01', type: 'pay', amount: 5, desc: '', acct: 'cash' }],
    },
    {
      name: 'no accounts, one bank entry: cash and "Bank account"',
      before: {
        accounts: undefined,
        entries: [
          { id: '1', date: '2026-01-01', type: 'capital', amount: 5, mode: 'bank', desc: '', partner: 'a' },
          { id: '2', date: '2026-01-02', type: 'pay', amount: 5, mode: 'cash', desc: '' },
        ] as never,
      },
      accounts: [{ id: 'cash', kind: 'cash' }, bank1],
      entries: [
        { id: '1', date: '2026-01-01', type: 'capital', amount: 5, desc: '', partner: 'a', acct: 'bank1' },
        { id: '2', date: '2026-01-02', type: 'pay', amount: 5, desc: '', acct: 'cash' },
      ],
    },
    {
      name: 'older transfers: bank mode withdraws, cash mode deposits',
      before: {
        accounts: undefined,
        entries: [
          { id: '1', date: '2026-01-01', type: 'contra', amount: 5, mode: 'bank', desc: '' },
          { id: '2', date: '2026-01-02', type: 'contra', amount: 7, mode: 'cash', desc: '' },
        ] as never,
      },
      accounts: [{ id: 'cash', kind: 'cash' }, bank1],
      entries: [
        { id: '1', date: '2026-01-01', type: 'contra', amount: 5, desc: '', acct: 'bank1', to: 'cash' },
        { id: '2', date: '2026-01-02', type: 'contra', amount: 7, desc: '', acct: 'cash', to: 'bank1' },
      ],
    },
    {
      name: 'accounts without cash: cash put in front, the others keep their order',
      before: { accounts: [{ id: 'w1', kind: 'wallet', provider: 'JazzCash' }, { id: 'b2', kind: 'bank', bank: 'MCB Bank' }] },
      accounts: [{ id: 'cash', kind: 'cash' }, { id: 'w1', kind: 'wallet', provider: 'JazzCash' }, { id: 'b2', kind: 'bank', bank: 'MCB Bank' }],
      entries: [],
    },
    {
      name: 'an entry with both acct and mode keeps both; unknown keys survive',
      before: {
        accounts: [{ id: 'cash', kind: 'cash' }],
        entries: [{ id: '1', date: '2026-01-01', type: 'pay', amount: 5, acct: 'cash', mode: 'bank', desc: '', extra: [1] }] as never,
      },
      accounts: [{ id: 'cash', kind: 'cash' }],
      entries: [{ id: '1', date: '2026-01-01', type: 'pay', amount: 5, acct: 'cash', mode: 'bank', desc: '', extra: [1] }],
    },
  ];
  for (const c of cases) {
    const p = project(c.before);
    const returned = normalize(p);
    assert.equal(returned, p, `${c.name}: same object`);
    assert.deepEqual(p.accounts, c.accounts, c.name);
    assert.deepEqual(p.entries, c.entries, c.name);
  }
});

test('normalize gives entries without an id a fresh one and keeps existing ids', () => {
  const p = project({
    accounts: [{ id: 'cash', kind: 'cash' }],
    entries: [
      { date: '2026-01-01', type: 'pay', amount: 5, acct: 'cash', desc: '' },
      { id: 'keep', date: '2026-01-01', type: 'pay', amount: 5, acct: 'cash', desc: '' },
      { date: '2026-01-01', type: 'pay', amount: 5, acct: 'cash', desc: '' },
    ] as never,
  });
  normalize(p);
  const [first, kept, third] = p.entries.map((e) => e.id);
  assert.match(first ?? '', /^[0-9a-z]+$/);
  assert.equal(kept, 'keep');
  assert.notEqual(first, third);
});

const validDoc = (extra: object = {}) =>
  JSON.stringify({ v: 1, projects: [project({ id: 'mine', accounts: [{ id: 'cash', kind: 'cash' }] })], ...extra });

test('a stored document that cannot be accepted gives way to the sample books', () => {
  const refused: [string, string | null | undefined][] = [
    ['nothing stored', null],
    ['empty text', ''],
    ['not JSON', '{"v":1,'],
    ['a list', '[1,2]'],
    ['a number', '42'],
    ['v 2', JSON.stringify({ v: 2, projects: [project({})] })],
    ['no v', JSON.stringify({ projects: [project({})] })],
    ['v as text', JSON.stringify({ v: '1', projects: [project({})] })],
    ['no projects', JSON.stringify({ v: 1 })],
    ['projects not a list', JSON.stringify({ v: 1, projects: { a: 1 } })],
    ['empty projects', JSON.stringify({ v: 1, projects: [] })],
    ['a project without entries', JSON.stringify({ v: 1, projects: [{ id: 'x', name: 'X', partners: [] }] })],
    ['accounts not a list', JSON.stringify({ v: 1, projects: [{ ...project({}), accounts: 'cash' }] })],
    ['an entry that is not an object', JSON.stringify({ v: 1, projects: [{ ...project({}), entries: [null] }] })],
  ];
  for (const [name, text] of refused) {
    assert.equal(readDocument(text), null, name);
    const books = acceptDocument(text);
    assert.deepEqual(books.projects.map((p) => p.id), ['p1', 'p2'], name);
  }
});

test('an accepted document is normalised and takes the start-up defaults', () => {
  const books = acceptDocument(
    JSON.stringify({ v: 1, projects: [project({ id: 'old', accounts: undefined })], future: { keep: true } }),
  );
  assert.equal(books.projects[0]?.id, 'old');
  assert.deepEqual(books.projects[0]?.accounts, [{ id: 'cash', kind: 'cash' }]);
  assert.equal(books.voiceGuide, true);
  assert.equal(books.guideLang, 'en');
  assert.equal(books.uiLang, 'en');
  assert.deepEqual(books.future, { keep: true });
});

test('start-up defaults leave chosen settings alone', () => {
  const books = acceptDocument(validDoc({ voiceGuide: false, guideLang: 'ur' }));
  assert.equal(books.voiceGuide, false);
  assert.equal(books.guideLang, 'ur');
  assert.equal(books.uiLang, 'ur');
  const chosen = acceptDocument(validDoc({ guideLang: 'ur', uiLang: 'en' }));
  assert.equal(chosen.uiLang, 'en');
});

test('a project without partners is accepted with an empty partner list', () => {
  const text = JSON.stringify({ v: 1, projects: [{ id: 'x', name: 'X', contingency: 0, entries: [] }] });
  assert.deepEqual(readDocument(text)?.projects[0]?.partners, []);
});

test('a restored backup opens its first project when activeId names none and takes no defaults', () => {
  const restored = adoptBackup(validDoc({ activeId: 'gone' }));
  assert.equal(restored?.activeId, 'mine');
  assert.equal(restored?.voiceGuide, undefined);
  assert.equal(adoptBackup(validDoc({ activeId: 'mine' }))?.activeId, 'mine');
  assert.equal(adoptBackup('not json'), null);
  assert.equal(adoptBackup(JSON.stringify({ v: 1, projects: [] })), null);
});
