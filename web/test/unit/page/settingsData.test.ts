import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { buildSample, type Books } from '../../../src/core/index.ts';
import { backupFileName, erasedBooks, freshSampleProjects, planRestore } from '../../../src/screens/settingsData.ts';

function own(id: string): Books['projects'][number] {
  return { id, name: `House ${id}`, partners: [], accounts: [{ id: 'cash', kind: 'cash' }], entries: [] } as unknown as Books['projects'][number];
}

describe('restore plan', () => {
  const now = { v: 1, projects: [own('a'), own('b'), own('c')] } as Books;

  it('takes a books document, counts its projects against the device, and opens the first when activeId names none', () => {
    const plan = planRestore(JSON.stringify({ v: 1, activeId: 'gone', projects: [own('x'), own('y')], extra: { kept: 1 } }), now);
    assert.ok(plan);
    assert.equal(plan.inFile, 2);
    assert.equal(plan.now, 3);
    assert.equal(plan.books.activeId, 'x');
    assert.deepEqual(plan.books.extra, { kept: 1 });
  });

  it('refuses what the next start would throw away', () => {
    const cases: [string, string][] = [
      ['not JSON', '{"v":1,'],
      ['no list', JSON.stringify({ v: 1, projects: {} })],
      ['empty list', JSON.stringify({ v: 1, projects: [] })],
      ['v 2', JSON.stringify({ v: 2, projects: [own('a')] })],
      ['no v', JSON.stringify({ projects: [own('a')] })],
      ['no entries list', JSON.stringify({ v: 1, projects: [{ id: 'a', partners: [] }] })],
      ['accounts not a list', JSON.stringify({ v: 1, projects: [{ ...own('a'), accounts: 'cash' }] })],
      ['a list, not an object', JSON.stringify([own('a')])],
    ];
    for (const [what, text] of cases) assert.equal(planRestore(text, now), null, what);
  });
});

describe('sample houses', () => {
  it('come back with their own ids, and fresh ones when p1 or p2 is taken', () => {
    const free = freshSampleProjects({ v: 1, projects: [own('a')] } as Books);
    assert.deepEqual(free.map((p) => p.id), ['p1', 'p2']);
    const taken = freshSampleProjects({ v: 1, projects: [own('p1'), own('p2')] } as Books);
    const ids = taken.map((p) => p.id);
    assert.equal(new Set([...ids, 'p1', 'p2']).size, 4);
    assert.ok(taken.every((p) => p.sample === true && p.entries.length > 0));
  });

  it('an erase leaves the sample books with the welcome not yet seen', () => {
    const books = erasedBooks();
    assert.equal(books.welcomed, false);
    assert.deepEqual(books.projects.map((p) => p.id), buildSample().projects.map((p) => p.id));
    assert.equal(books.profile, undefined);
  });

  it('the backup file is named by the day', () => {
    assert.equal(backupFileName('2026-12-16'), 'DovrelKavora_backup_2026-12-16.json');
  });
});
