import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { createDiskSync, type DiskStatus } from '../../../src/host/disksync.ts';

/** A launcher whose answers the test gives one by one. */
function fakeLauncher() {
  const calls: { json: string; answer(ok: boolean): Promise<void>; fail(): Promise<void> }[] = [];
  const reports: DiskStatus[] = [];
  const flush = () => new Promise<void>((r) => setImmediate(r));
  const sync = createDiskSync(
    (json) =>
      new Promise<boolean>((resolve, reject) => {
        calls.push({
          json,
          answer: (ok) => (resolve(ok), flush()),
          fail: () => (reject(new TypeError('Failed to fetch')), flush()),
        });
      }),
    (status) => reports.push(status),
  );
  return { sync, calls, reports, last: () => calls[calls.length - 1] as (typeof calls)[number] };
}

describe('bringing the books to disk', () => {
  it('tells the first failure of a streak once, then the first success after it once', async () => {
    const { sync, calls, reports, last } = fakeLauncher();
    sync.send('r1');
    await last().answer(true);
    assert.deepEqual(reports, [], 'a success with no failure before it is not told');
    sync.send('r2');
    await last().answer(false);
    assert.deepEqual(reports, ['failed']);
    assert.equal(sync.failing(), true);
    sync.send('r3');
    await last().fail();
    assert.deepEqual(reports, ['failed'], 'a launcher that is gone continues the same streak');
    sync.send('r4');
    await last().answer(true);
    assert.deepEqual(reports, ['failed', 'back']);
    sync.send('r5');
    await last().answer(true);
    assert.deepEqual(reports, ['failed', 'back']);
    assert.deepEqual(calls.map((c) => c.json), ['r1', 'r2', 'r3', 'r4', 'r5']);
  });

  it('tries the newest document again at a ping only while failing', async () => {
    const { sync, calls, reports, last } = fakeLauncher();
    sync.retry();
    assert.equal(calls.length, 0, 'nothing handed over yet');
    sync.send('r1');
    await last().answer(true);
    sync.retry();
    assert.equal(calls.length, 1, 'no retry after a success');
    sync.send('r2');
    await last().answer(false);
    sync.retry();
    assert.equal(last().json, 'r2');
    await last().answer(false);
    sync.retry();
    await last().answer(true);
    assert.deepEqual(calls.map((c) => c.json), ['r1', 'r2', 'r2', 'r2']);
    assert.deepEqual(reports, ['failed', 'back']);
  });

  it('sends one document at a time, the newest after the one in flight, never an older one last', async () => {
    const { sync, calls, last } = fakeLauncher();
    sync.send('r1');
    await last().answer(false);
    sync.retry();
    sync.send('r2');
    sync.send('r3');
    sync.retry();
    assert.deepEqual(calls.map((c) => c.json), ['r1', 'r1'], 'nothing more while a request is open');
    await last().answer(true);
    assert.deepEqual(calls.map((c) => c.json), ['r1', 'r1', 'r3']);
    await last().answer(true);
    assert.equal(calls.length, 3);
  });
});
