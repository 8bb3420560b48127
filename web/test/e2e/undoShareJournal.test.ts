// Undo of destructive actions down to books.json, a partner's statement shared on
// WhatsApp and copied, and the journal export read back by Debian's hledger.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import type { Download, Page } from 'playwright-core';
import { buildSample, journalNames, summarize, type Books, type Project } from '../../src/core/index.ts';
import { BASE, launcherAndBrowserPerFile, openWithBooks, pageErrors, sleep, waitFor } from './harness.ts';

const run = launcherAndBrowserPerFile();

// Stands in for the popup, so the test sees the link without leaving the loopback address.
const OPEN_SPY = `window.open = (url) => { (window.__opened ??= []).push(String(url)); return {}; };`;

/** The sample houses, newer than the launcher's copy. */
function samples(): string {
  return JSON.stringify({ ...buildSample(), rev: Date.now(), welcomed: true, welcomeV: 2 });
}

function fixture(): string {
  return JSON.stringify({
    v: 1,
    // Newer than whatever an earlier test left in the shared launcher's books.json.
    rev: Date.now(),
    welcomed: true,
    welcomeV: 2,
    activeId: 'h',
    projects: [{
      id: 'h',
      name: 'Plot 9 & Sons',
      contingency: 0,
      partners: [{ id: 'a', name: 'A&B #1', share: 60, colour: 'teal' }, { id: 'b', name: 'Zeeshan', share: 40 }, { id: 'z', name: 'Idle', share: 0 }],
      accounts: [
        { id: 'cash', kind: 'cash' },
        { id: 'b9', kind: 'bank', bank: 'Soneri Bank', title: 'Spare', number: '1234 5678', opened: '2026-01-01' },
        { id: 'w1', kind: 'wallet', provider: 'JazzCash', number: '03001234567' },
      ],
      entries: [
        { id: 'c1', date: '2026-02-01', type: 'capital', amount: 600_000, acct: 'cash', desc: 'Seed', partner: 'a' },
        { id: 'e1', date: '2026-03-10', type: 'pay', amount: 58_000, acct: 'cash', desc: 'Cement', cat: 'grey', sub: 'mat', extra: { kept: true } },
        { id: 'e2', date: '2026-03-10', type: 'pay', amount: 30_000, acct: 'cash', desc: 'Mistri', cat: 'grey', sub: 'lab' },
        { id: 'e3', date: '2026-03-11', type: 'pay', amount: 9_000, acct: 'cash', desc: 'Bricks', cat: 'grey', sub: 'mat' },
      ],
    }],
  });
}

function openWith(books: string, view: string, lang: 'en' | 'ur' = 'en', init?: string): Promise<Page> {
  return openWithBooks(run.browser, books, view, lang, init ? { initScript: init } : {});
}

const doc = (page: Page): Promise<string> => page.evaluate(() => JSON.stringify((window as unknown as { kavora: { S: unknown } }).kavora.S));
const withoutRev = (text: string): string => text.replace(/"rev":\d+,?/, '');
const revOf = (text: string): number => (JSON.parse(text) as { rev: number }).rev;
const toastMessage = (page: Page) => page.$eval('.toast', (el) => el.firstChild?.textContent ?? '');

/** Taps Undo and checks the document in memory, in browser storage and in books.json. */
async function undoAndCompare(page: Page, before: string): Promise<void> {
  await page.click('.toast .undobtn');
  assert.equal(await toastMessage(page), 'Undone.');
  const after = await doc(page);
  assert.equal(withoutRev(after), withoutRev(before), 'the document is as it was');
  assert.ok(revOf(after) >= revOf(before) + 2, 'the revision still moves forward');
  assert.equal(await page.evaluate(() => localStorage.getItem('kavora_v1')), after);
  await waitFor(() => run.launcher.books() === after, 5000, 'books.json after the hand-over');
}

describe('undo', () => {
  it('puts a deleted entry back in its place with its id, down to books.json', async () => {
    const page = await openWith(fixture(), 'entries');
    const before = await doc(page);
    const del = page.locator('.li', { hasText: 'Mistri' }).locator('[data-del]');
    await del.click();
    await del.click();
    assert.equal(await toastMessage(page), 'Entry deleted.');
    assert.equal(await page.textContent('.toast .undobtn'), 'Undo');
    // The delete itself reaches books.json first; the undo then replaces it.
    await waitFor(() => !(run.launcher.books() ?? 'Mistri').includes('Mistri'), 5000, 'books.json without the entry');
    await undoAndCompare(page, before);
    assert.equal(await page.locator('.li', { hasText: 'Mistri' }).count(), 1, 'the row is back on screen');
    assert.deepEqual(pageErrors(page), []);
    await page.context().close();
  });

  it('makes the delete final once the notice has gone after 8 seconds', async () => {
    const page = await openWith(fixture(), 'entries', 'ur');
    const del = page.locator('.li', { hasText: 'Bricks' }).locator('[data-del]');
    await del.click();
    await del.click();
    assert.equal(await page.textContent('.toast .undobtn'), 'Wapas karein');
    await sleep(7000);
    assert.equal(await page.locator('.toast .undobtn').count(), 1, 'still offered before 8 s');
    await waitFor(async () => (await page.locator('.toast').count()) === 0, 3000, 'the notice to go');
    assert.ok(!(await doc(page)).includes('Bricks'));
    await page.context().close();
  });

  it('puts a removed partner back', async () => {
    const page = await openWith(fixture(), 'partners');
    const before = await doc(page);
    await page.click('[data-act="editshares"]');
    await page.click('.sheet .sharerow[data-pid="z"] [data-rmrow]');
    await page.click('.sheet [type="submit"]');
    assert.equal(await toastMessage(page), 'Partner removed.');
    assert.ok(!(await doc(page)).includes('"Idle"'));
    await undoAndCompare(page, before);
    await page.context().close();
  });

  it('puts the sample houses back, through the whole-document replacement', async () => {
    const page = await openWith(samples(), 'home');
    await page.evaluate(() => {
      const k = (window as unknown as { kavora: { S: Books; save(): void; render(): void } }).kavora;
      k.S.projects.push({ id: 'own1', name: 'My own house', contingency: 0, partners: [], accounts: [{ id: 'cash', kind: 'cash' }], entries: [] });
      k.S.activeId = 'own1';
      k.save();
      k.render();
    });
    const before = await doc(page);
    await page.click('.banner [data-act="rmsample"]');
    await page.click('.banner [data-act="rmsample"]');
    assert.equal(await toastMessage(page), 'Sample houses removed.');
    await undoAndCompare(page, before);
    assert.ok(await page.locator('.banner').count() > 0, 'the banner is back with the samples');
    await page.context().close();
  });
});

describe('undo on the projects and accounts screens', () => {
  it('puts a deleted project back in its place and opens it again', async () => {
    const page = await openWith(samples(), 'projects');
    const before = await doc(page);
    const del = page.locator('[data-delproj="p1"]');
    await del.click();
    await del.click();
    assert.equal(await toastMessage(page), 'Project deleted.');
    assert.equal(JSON.parse(await doc(page)).activeId, 'p2');
    await undoAndCompare(page, before);
    await page.context().close();
  });

  it('puts a deleted account back between its neighbours', async () => {
    const page = await openWith(fixture(), 'accounts');
    const before = await doc(page);
    await page.click('[data-acctedit="b9"]');
    await page.click('[data-acctdel="b9"]');
    await page.click('[data-acctdel="b9"]');
    assert.equal(await toastMessage(page), 'Account deleted.');
    assert.ok(!(await doc(page)).includes('Soneri'));
    await undoAndCompare(page, before);
    await page.context().close();
  });
});

describe('undo on the settings screen', () => {
  it('brings the books back after an erase, in their own language', async () => {
    const page = await openWith(fixture(), 'settings', 'ur');
    const before = await doc(page);
    await page.click('[data-act="erase"]');
    await page.click('[data-act="erase"]');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.equal(await page.textContent('.toast .undobtn'), 'Undo');
    await page.click('.toast .undobtn');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'ur-Latn');
    assert.equal(await page.$('#layer .welcome'), null, 'the welcome of the erased books is closed');
    const after = await doc(page);
    assert.equal(withoutRev(after), withoutRev(before));
    await waitFor(() => run.launcher.books() === after, 5000, 'books.json after the hand-over');
    await page.context().close();
  });

  it('brings the books back after a restore', async () => {
    const page = await openWith(fixture(), 'settings');
    const before = await doc(page);
    await page.evaluate((text) => (window as unknown as { kavora: { restoreFrom(t: string): void } }).kavora.restoreFrom(text), samples());
    await page.click('[data-act="restoreok"]');
    assert.equal(await toastMessage(page), 'Backup restored: 2 project(s).');
    assert.ok(!(await doc(page)).includes('Plot 9 & Sons'));
    await undoAndCompare(page, before);
    await page.context().close();
  });
});

describe('sharing a partner on WhatsApp', () => {
  for (const lang of ['en', 'ur'] as const) {
    it(`opens the wa.me link and copies the same statement (${lang})`, async () => {
      const page = await openWith(fixture(), 'partners', lang, OPEN_SPY);
      await page.context().grantPermissions(['clipboard-read', 'clipboard-write'], { origin: BASE });
      await page.click('.pcard:has-text("A&B #1") [data-wa]');
      await waitFor(async () => (await page.locator('.toast').count()) === 1, 3000, 'the notice');
      const opened = await page.evaluate(() => (window as unknown as { __opened?: string[] }).__opened ?? []);
      assert.equal(opened.length, 1);
      const url = new URL(opened[0] as string);
      assert.equal(url.origin + url.pathname, 'https://wa.me/');
      const text = url.searchParams.get('text') ?? '';
      const copied = await page.evaluate(() => navigator.clipboard.readText());
      assert.equal(copied, text);
      const first = lang === 'ur' ? 'Partner ka hisaab: A&B #1 · ' : 'Partner position: A&B #1 · ';
      assert.ok(text.split('\n')[1]?.startsWith(first), text);
      assert.match(text, lang === 'ur' ? /^Jama karaya: Rs 6,00,000 \(6 lakh\)$/m : /^Paid in: Rs 6,00,000 \(6 lakh\)$/m);
      assert.equal(
        await toastMessage(page),
        lang === 'ur' ? 'Hisaab copy ho gaya; WhatsApp khul raha hai.' : 'Statement copied; WhatsApp is opening.',
      );
      assert.equal(await page.textContent('.pcard:has-text("A&B #1") [data-wa]'), lang === 'ur' ? 'Bhejein' : 'Share');
      await page.context().close();
    });
  }
});

/** hledger's flat balances of a journal file; a missing hledger fails the test. */
function hledgerBalances(path: string): Map<string, number> {
  const out = spawnSync('hledger', ['-f', path, 'bal', '--flat', '--no-total', '-O', 'csv'], { encoding: 'utf8' });
  if (out.error) assert.fail(`hledger could not be run (install it with scripts/setup.sh): ${out.error.message}`);
  assert.equal(out.status, 0, out.stderr);
  assert.equal(out.stderr, '');
  return new Map(
    out.stdout.trim().split('\n').slice(1).map((line) => {
      const m = /^"(.*)","PKR (-?[\d.]+)"$/.exec(line);
      assert.ok(m, line);
      return [m[1] as string, Number(m[2])] as [string, number];
    }),
  );
}

describe('journal export', () => {
  it('downloads the open project as a journal that hledger reads with our balances', async () => {
    const page = await openWith(samples(), 'reports');
    const [download] = (await Promise.all([page.waitForEvent('download'), page.click('[data-exp="journal"]')])) as [Download, unknown];
    assert.match(download.suggestedFilename(), /^DovrelKavora_Journal_House_14_Jinnah_Town_\d{4}-\d{2}-\d{2}\.journal$/);
    const books = JSON.parse(await doc(page)) as Books;
    const p = books.projects.find((x) => x.id === books.activeId) as Project;
    const s = summarize(p);
    const names = journalNames(p);
    const balances = hledgerBalances((await download.path()) as string);
    for (const a of p.accounts) assert.equal(Math.round(balances.get(names.asset(a.id)) ?? 0), Math.round(s.acct[a.id] ?? 0), a.id);
    for (const pt of p.partners) assert.equal(Math.round(-(balances.get(names.capital(pt.id)) ?? 0)), Math.round(s.cap[pt.id] ?? 0), pt.name);
    assert.equal(Math.round(-(balances.get('income:sale') ?? 0)), Math.round(s.sales));
    assert.deepEqual(pageErrors(page), []);
    await page.context().close();
  });
});
