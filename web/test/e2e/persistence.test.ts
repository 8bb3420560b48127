// The books between the page, browser storage and books.json on disk.
import { describe, it, before, after, afterEach } from 'node:test';
import assert from 'node:assert/strict';
import type { Browser, Page } from 'playwright-core';
import { mkdirSync, rmSync, rmdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { buildSample } from '../../src/core/index.ts';
import {
  fillBrowserStorage, launchBrowser, openPage, recordStatePosts, reload, saveLargerBooks, setStoredBooks, sleep, startLauncher,
  storedBooks, waitFor, type Launcher,
} from './harness.ts';

let browser: Browser;
let launcher: Launcher | undefined;

before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});
afterEach(async () => {
  await launcher?.stop();
  launcher = undefined;
});

/** Sample books with the first house renamed, and a revision when given. */
function books(name: string, rev?: number): string {
  const doc = buildSample() as unknown as Record<string, unknown> & { projects: { name: string }[] };
  (doc.projects[0] as { name: string }).name = name;
  if (rev !== undefined) doc.rev = rev;
  return JSON.stringify(doc);
}

async function switchProject(page: Page, id: string): Promise<number> {
  await page.click('#projbtn');
  const at = Date.now();
  await page.click(`[data-proj="${id}"]`);
  return at;
}

function shownName(page: Page): Promise<string | null> {
  return page.textContent('.hero h1');
}

describe('hand-over to the launcher', () => {
  it('writes nothing before the first change, then books.json equals browser storage 800 ms after it', async () => {
    launcher = await startLauncher();
    const { page, context } = await openPage(browser);
    const posts = recordStatePosts(page);
    await sleep(1200);
    assert.equal(launcher.books(), null);
    assert.equal(await storedBooks(page), null);

    const changedAt = await switchProject(page, 'p2');
    assert.equal(await shownName(page), 'House 7, Samungli Road');
    await waitFor(() => launcher?.books() !== null, 4000, 'books.json');
    assert.equal(posts.length, 1);
    const delay = (posts[0]?.at ?? 0) - changedAt;
    assert.ok(delay >= 780 && delay < 1600, `posted ${delay} ms after the change`);
    const stored = await storedBooks(page);
    assert.equal(launcher.books(), stored);
    const doc = JSON.parse(stored ?? '{}');
    assert.equal(doc.activeId, 'p2');
    assert.equal(doc.rev, 1);
    await context.close();
  });

  it('sends a burst of changes once, with the last document', async () => {
    launcher = await startLauncher();
    const { page, context } = await openPage(browser);
    const posts = recordStatePosts(page);
    await switchProject(page, 'p2');
    await switchProject(page, 'p1');
    await switchProject(page, 'p2');
    await sleep(2000);
    assert.equal(posts.length, 1);
    const doc = JSON.parse(posts[0]?.body ?? '{}');
    assert.equal(doc.activeId, 'p2');
    assert.equal(doc.rev, 3);
    assert.equal(launcher.books(), posts[0]?.body);
    await context.close();
  });
});

describe('which copy opens', () => {
  it('opens books.json when browser storage is empty, and keeps it in browser storage', async () => {
    const onDisk = books('Read from books.json');
    launcher = await startLauncher({ books: onDisk });
    const { page, context } = await openPage(browser);
    assert.equal(await shownName(page), 'Read from books.json');
    assert.equal(await storedBooks(page), onDisk);
    await context.close();
  });

  it('shows the sample books when books.json is too short to be a document', async () => {
    launcher = await startLauncher({ books: '{"v":1,"a"' });
    const { page, context } = await openPage(browser);
    assert.equal(await shownName(page), 'House 14, Jinnah Town');
    await context.close();
  });

  it('lets browser storage win over books.json of the same revision, replacing it at the next change', async () => {
    launcher = await startLauncher({ books: books('Copy on disk') });
    const { page, context } = await openPage(browser);
    await setStoredBooks(page, books('Copy in the browser'));
    await reload(page);
    assert.equal(await shownName(page), 'Copy in the browser');
    assert.equal(JSON.parse(launcher.books() ?? '{}').projects[0].name, 'Copy on disk');
    await switchProject(page, 'p2');
    await waitFor(() => JSON.parse(launcher?.books() ?? '{}').activeId === 'p2', 4000, 'the browser copy on disk');
    assert.equal(JSON.parse(launcher.books() ?? '{}').projects[0].name, 'Copy in the browser');
    await context.close();
  });

  it('never lets a stale browser copy win over newer books on disk', async () => {
    launcher = await startLauncher({ books: books('Newer on disk', 10) });
    const { page, context } = await openPage(browser);
    await setStoredBooks(page, books('Older in the browser', 3));
    await reload(page);
    assert.equal(await shownName(page), 'Newer on disk');
    assert.equal(JSON.parse((await storedBooks(page)) ?? '{}').rev, 10);
    await switchProject(page, 'p2');
    await waitFor(() => JSON.parse(launcher?.books() ?? '{}').rev === 11, 4000, 'revision 11 on disk');
    assert.equal(JSON.parse(launcher.books() ?? '{}').projects[0].name, 'Newer on disk');
    await context.close();
  });

  it('removes the stale browser copy when browser storage is full, so the launcher copy opens next time', async () => {
    launcher = await startLauncher();
    const { page, context } = await openPage(browser);
    await switchProject(page, 'p2');
    await waitFor(() => launcher?.books() !== null, 4000, 'first save');
    assert.equal(JSON.parse((await storedBooks(page)) ?? '{}').rev, 1);

    assert.ok((await fillBrowserStorage(page)) < 256);

    // The change makes the document larger than the room left, so the write fails.
    await saveLargerBooks(page, 'Kept by the launcher');
    assert.equal(await storedBooks(page), null, 'the stale copy is gone');
    assert.equal(await page.$('.notice'), null, 'the launcher keeps the books: nothing to tell');
    await waitFor(() => JSON.parse(launcher?.books() ?? '{}').rev === 2, 4000, 'revision 2 on disk');

    await reload(page);
    assert.equal(await shownName(page), 'Kept by the launcher');
    assert.equal(await page.evaluate(() => (window as unknown as { kavora: { S: { notes?: string } } }).kavora.S.notes?.length), 4000);
    await context.close();
  });
});

describe('a save the launcher cannot keep', () => {
  it('is told, tried again with the next change and at the ping, and its end is told once', async () => {
    launcher = await startLauncher();
    const { page, context } = await openPage(browser);
    const statuses: number[] = [];
    page.on('response', (res) => {
      if (res.request().method() === 'POST' && res.url().endsWith('/api/state')) statuses.push(res.status());
    });
    // A folder where the books file belongs: the final move over it fails even for
    // root, and the launcher answers 500.
    const blocker = join(launcher.dataDir, 'books.json');
    rmSync(blocker, { force: true });
    mkdirSync(blocker);

    await switchProject(page, 'p2');
    await waitFor(async () => (await page.$('.notice')) !== null, 4000, 'the notice');
    assert.deepEqual(statuses, [500]);
    assert.equal(await page.textContent('.notice .notice-text'), 'Could not save to disk. Your books are kept in this window; retrying.');

    await switchProject(page, 'p1');
    await waitFor(() => statuses.length === 2, 4000, 'the next change tried');
    assert.deepEqual(statuses, [500, 500]);
    assert.equal(await page.$$eval('.notice', (els) => els.length), 1, 'told once while it keeps failing');
    assert.ok(statSync(blocker).isDirectory(), 'nothing was put in place of the books file');

    rmdirSync(blocker);
    // No further change: the ping, every 15 s, tries the newest books again.
    await waitFor(async () => (await page.$$eval('.toast', (els) => els.map((e) => e.textContent))).includes('Saved to disk again.'), 17_000, 'the retry');
    assert.deepEqual(statuses, [500, 500, 204]);
    assert.equal(await page.$('.notice'), null);
    const onDisk = launcher.books();
    assert.equal(onDisk, await storedBooks(page));
    assert.equal(JSON.parse(onDisk ?? '{}').activeId, 'p1');
    await context.close();
  });
});
