// The page inside the Android host, emulated by an init script that injects the
// host object before the page script runs.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { buildSample } from '../../src/core/index.ts';
import { launcherAndBrowserPerFile, openPage, reload, setStoredBooks, sleep, waitFor } from './harness.ts';

const run = launcherAndBrowserPerFile();

// Records every command with its time, and when the page script finished its
// start-up (its last step publishes the page handle).
const FAKE_HOST = `
  window.__sent = [];
  window.KavoraHost = { postMessage(text) { window.__sent.push({ at: performance.now(), msg: JSON.parse(text) }); } };
  let handle;
  Object.defineProperty(window, 'kavora', {
    configurable: true,
    get() { return handle; },
    set(v) { handle = v; window.__startedAt = performance.now(); },
  });
`;

interface Sent {
  at: number;
  msg: { cmd: string; data?: string };
}

/** Every command but the spoken prompts (a new user's welcome is spoken through the host too). */
async function sent(page: Page): Promise<Sent[]> {
  const all = await page.evaluate(() => (window as unknown as { __sent: Sent[] }).__sent);
  return all.filter((c) => c.msg.cmd !== 'say' && c.msg.cmd !== 'stopSay');
}

function hostSays(page: Page, message: unknown): Promise<void> {
  return page.evaluate((m) => (window as unknown as { __host(m: unknown): void }).__host(m), message);
}

function back(page: Page): Promise<boolean> {
  return page.evaluate(() => (window as unknown as { __back(): boolean }).__back());
}

function books(name: string): string {
  const doc = buildSample();
  (doc.projects[0] as { name: string }).name = name;
  return JSON.stringify(doc);
}

describe('the Android host', () => {
  it('sends "restoreCheck" once, about 50 ms after start, and no pings', async () => {
    const { page, context } = await openPage(run.browser, { initScript: FAKE_HOST });
    await waitFor(async () => (await sent(page)).length > 0, 3000, 'restoreCheck');
    await sleep(300);
    const commands = await sent(page);
    assert.deepEqual(commands.map((c) => c.msg), [{ cmd: 'restoreCheck' }]);
    const startedAt = await page.evaluate(() => (window as unknown as { __startedAt: number }).__startedAt);
    const after = (commands[0]?.at ?? 0) - startedAt;
    assert.ok(after >= 49 && after < 400, `restoreCheck ${after} ms after start`);
    assert.equal(await page.evaluate(() => (window as unknown as { kavora: { HOST: string } }).kavora.HOST), 'android');
    await context.close();
  });

  it('keeps changes to itself until the restore, takes the host copy when storage was empty, then hands over', async () => {
    const { page, context } = await openPage(run.browser, { initScript: FAKE_HOST });
    await page.click('#projbtn');
    await page.click('[data-proj="p2"]');
    await sleep(1200);
    assert.deepEqual((await sent(page)).map((c) => c.msg.cmd), ['restoreCheck']);

    const fromHost = books('Kept by the phone');
    await hostSays(page, JSON.stringify({ type: 'restore', data: fromHost }));
    assert.equal(await page.textContent('.hero h1'), 'Kept by the phone');
    assert.equal(await page.evaluate(() => localStorage.getItem('kavora_v1')), fromHost);
    await waitFor(async () => (await sent(page)).some((c) => c.msg.cmd === 'state'), 3000, 'state');
    const state = (await sent(page)).filter((c) => c.msg.cmd === 'state');
    assert.equal(state.length, 1);
    assert.equal(JSON.parse(state[0]?.msg.data ?? '{}').projects[0].name, 'Kept by the phone');

    await page.click('#projbtn');
    await page.click('[data-proj="p2"]');
    await waitFor(async () => (await sent(page)).filter((c) => c.msg.cmd === 'state').length === 2, 3000, 'second state');
    await context.close();
  });

  it('ignores the host copy when browser storage already held the books', async () => {
    const { page, context } = await openPage(run.browser, { initScript: FAKE_HOST });
    await setStoredBooks(page, books('Kept in the browser'));
    await reload(page);
    await hostSays(page, { type: 'restore', data: books('Older copy in the phone') });
    assert.equal(await page.textContent('.hero h1'), 'Kept in the browser');
    await waitFor(async () => (await sent(page)).some((c) => c.msg.cmd === 'state'), 3000, 'state');
    const state = (await sent(page)).find((c) => c.msg.cmd === 'state');
    assert.equal(JSON.parse(state?.msg.data ?? '{}').projects[0].name, 'Kept in the browser');
    await context.close();
  });

  it('handles the back button: sheet first, then home, then lets the host leave', async () => {
    const { page, context } = await openPage(run.browser, { initScript: FAKE_HOST });
    await page.evaluate(() => {
      const k = (window as unknown as { kavora: { hasView(id: string): boolean; registerView(id: string, s: () => string): void; go(id: string): void } }).kavora;
      if (!k.hasView('faq')) k.registerView('faq', () => '<h1>FAQs</h1>');
      k.go('faq');
    });
    await page.click('#projbtn');
    assert.ok(await page.$('#layer .sheet'));
    assert.equal(await back(page), true);
    assert.equal(await page.$('#layer .sheet'), null);
    assert.equal(await page.evaluate(() => (window as unknown as { kavora: { view: string } }).kavora.view), 'faq');
    assert.equal(await back(page), true);
    assert.equal(await page.evaluate(() => (window as unknown as { kavora: { view: string } }).kavora.view), 'home');
    assert.equal(await page.getAttribute('#bnav [data-go="home"]', 'aria-current'), 'page');
    assert.equal(await back(page), false);
    await context.close();
  });
});
