// The same page served from any other address runs as a plain browser page: books
// in browser storage only, no state requests, no pings.
import { describe, it, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createServer, request, type Server } from 'node:http';
import type { Browser } from 'playwright-core';
import { launchBrowser, settleWelcome, sleep, startLauncher, type Launcher } from './harness.ts';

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
});
