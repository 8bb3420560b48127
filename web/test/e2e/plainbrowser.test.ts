// The same page served from any other address runs as a plain browser page: books
// in browser storage only, no state requests, no pings.
import { describe, it, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createServer, request, type Server } from 'node:http';
import type { Browser, Page } from 'playwright-core';
import { emptyFillers, fillBrowserStorage, launchBrowser, reload, saveLargerBooks, settleWelcome, sleep, startLauncher, type Launcher } from './harness.ts';

const PLAIN_PORT = 47400;
let launcher: Launcher;
let browser: Browser;
let server: Server;

/** Passes page-tree requests on to the launcher, under its own address. */
function proxyToLauncher(): Server {
  return createServer((req, res) => {
    const upstream = request(
      { host: '127.0.0.1', port: 47321, path: req.url, method: 'GET', headers: { Host: '127.0.0.1:47321' } },
      (up) => {
        res.writeHead(up.statusCode ?? 502, up.headers);
        up.pipe(res);
      },
    );
    upstream.on('error', () => res.writeHead(502).end());
    upstream.end();
  }).listen(PLAIN_PORT, '127.0.0.1');
}

before(async () => {
  launcher = await startLauncher();
  browser = await launchBrowser();
  server = proxyToLauncher();
});
after(async () => {
  server?.close();
  await browser?.close();
  await launcher?.stop();
});

async function openPlain(): Promise<{ page: Page; close(): Promise<void> }> {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  const page = await context.newPage();
  await page.goto(`http://127.0.0.1:${PLAIN_PORT}/`);
  await page.waitForFunction(() => 'kavora' in window);
  await settleWelcome(page);
  return { page, close: () => context.close() };
}

const stored = (page: Page) => page.evaluate(() => localStorage.getItem('kavora_v1'));
const notices = (page: Page) => page.$$eval('.notice .notice-text', (els) => els.map((e) => e.textContent));
const FULL = "This browser's storage is full: new changes are not kept here. Download a backup.";

describe('a plain browser', () => {
  it('keeps the books in browser storage alone and never calls the launcher interface', async () => {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    const page = await context.newPage();
    const apiCalls: string[] = [];
    page.on('request', (r) => {
      if (new URL(r.url()).pathname.startsWith('/api/')) apiCalls.push(`${r.method()} ${r.url()}`);
    });
    await page.goto(`http://127.0.0.1:${PLAIN_PORT}/`);
    await page.waitForFunction(() => 'kavora' in window);
    await settleWelcome(page);
    assert.equal(await page.evaluate(() => (window as unknown as { kavora: { HOST: string } }).kavora.HOST), 'web');
    assert.equal(await page.textContent('.hero h1'), 'House 14, Jinnah Town');
    await page.click('#projbtn');
    await page.click('[data-proj="p2"]');
    await sleep(1500);
    const stored = JSON.parse((await page.evaluate(() => localStorage.getItem('kavora_v1'))) ?? '{}');
    assert.equal(stored.activeId, 'p2');
    assert.deepEqual(apiCalls, []);
    assert.equal(launcher.books(), null);
    await context.close();
  });

  it('keeps the older books when its storage is full, and says so once per failing streak', async () => {
    const { page, close } = await openPlain();
    await page.click('#projbtn');
    await page.click('[data-proj="p2"]');
    const older = await stored(page);
    assert.equal(JSON.parse(older ?? '{}').activeId, 'p2');
    assert.ok((await fillBrowserStorage(page)) < 256);

    await saveLargerBooks(page, 'Not kept in this browser');
    assert.equal(await stored(page), older, 'the only copy stays');
    assert.deepEqual(await notices(page), [FULL]);
    await page.click('.notice button');
    assert.deepEqual(await notices(page), []);
    await saveLargerBooks(page, 'Still not kept');
    assert.deepEqual(await notices(page), [], 'once per failing streak');
    await page.evaluate(() => (window as unknown as { kavora: { go(v: string): void } }).kavora.go('home'));
    assert.deepEqual(await notices(page), []);

    await reload(page);
    assert.equal(await page.textContent('.hero h1'), 'House 7, Samungli Road', 'the older books open, not the sample');
    assert.equal(await stored(page), older);

    // A save that fits ends the streak; the next failure is told again.
    await emptyFillers(page);
    await saveLargerBooks(page, 'Kept again');
    assert.equal(JSON.parse((await stored(page)) ?? '{}').projects[1].name, 'Kept again');
    await fillBrowserStorage(page);
    await page.evaluate(() => {
      const k = (window as unknown as { kavora: { S: { notes: string }; save(): void } }).kavora;
      k.S.notes = 'n'.repeat(8000);
      k.save();
    });
    assert.deepEqual(await notices(page), [FULL]);
    await page.evaluate(() => (window as unknown as { kavora: { setLang(l: string): void } }).kavora.setLang('ur'));
    assert.deepEqual(await notices(page), ['Is browser ki storage bhar gayi hai: nayi tabdeeliyan yahan mehfooz nahin hoti. Backup download karein.']);
    await page.evaluate(() => (window as unknown as { kavora: { setLang(l: string): void } }).kavora.setLang('en'));
    assert.deepEqual(await notices(page), [FULL], 'back in English with the language');
    await close();
  });
});
