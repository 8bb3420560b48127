import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { putBack, takeAt } from '../../../src/core/index.ts';

describe('taking records out and putting them back', () => {
  it('puts records taken one after another back where each stood', () => {
    const list = ['a', 'b', 'c', 'd', 'e'];
    const taken = [takeAt(list, 1), takeAt(list, 2), takeAt(list, 0)].filter((t) => t !== null);
    assert.deepEqual(list, ['c', 'e']);
    putBack(list, taken);
    assert.deepEqual(list, ['a', 'b', 'c', 'd', 'e']);
  });

  it('takes nothing at a place the list does not have', () => {
    for (const at of [-1, 3, 1.5, Number.NaN]) assert.equal(takeAt(['a', 'b', 'c'], at), null);
  });

  it('keeps the same objects, so nothing is copied or renumbered', () => {
    const entry = { id: 'x', amount: 5 };
    const list = [{ id: 'w', amount: 1 }, entry];
    const taken = takeAt(list, 1);
    assert.ok(taken);
    putBack(list, [taken]);
    assert.equal(list[1], entry);
  });

  it('puts a record at the end when the list has since grown shorter', () => {
    const list = ['a', 'b', 'c'];
    const taken = takeAt(list, 2);
    assert.ok(taken);
    list.splice(0, 1);
    putBack(list, [taken]);
    assert.deepEqual(list, ['b', 'c']);
  });
});
