// The launcher exits after 75 idle seconds; an open page keeps it alive with a
// ping every 15 seconds. This test waits out the idle limit for real.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { BASE, launcherAndBrowserPerFile, openPage, sleep } from './harness.ts';

const run = launcherAndBrowserPerFile();

describe('keeping the launcher alive', () => {
  it('pings every 15 s while the page is open, so the launcher outlives its idle limit', async () => {
    const { page, context } = await openPage(run.browser);
    const pings: number[] = [];
    page.on('response', (res) => {
      if (res.url() === `${BASE}api/ping` && res.status() === 204) pings.push(Date.now());
    });
    await sleep(95_000);
    assert.equal(run.launcher.alive(), true, 'the launcher is still running after 95 s');
    assert.ok(pings.length >= 5 && pings.length <= 7, `${pings.length} pings in 95 s`);
    const gaps = pings.slice(1).map((t, i) => t - (pings[i] ?? t));
    assert.ok(gaps.every((g) => g > 13_000 && g < 17_000), `gaps ${gaps.join(', ')}`);
    await context.close();
  });
});
