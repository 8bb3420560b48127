// Settings and the help pages against the real launcher: backup, erase and restore
// down to books.json on disk, refused files, the two-tap buttons, the prepared
// feedback and copying when the clipboard refuses.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import type { Page } from 'playwright-core';
import { launcherAndBrowserPerFile, openPage, pageErrors, reload, setStoredBooks, sleep, storedBooks, waitFor } from './harness.ts';

const run = launcherAndBrowserPerFile();

function ownBooks(): Record<string, unknown> {
  return {
    v: 1,
    // Above any copy an earlier test left with the launcher, so browser storage wins at start.
    rev: Date.now(),
    welcomed: true,
    welcomeV: 9,
    uiLang: 'ur',
    guideLang: 'ur',
    activeId: 'h2',
    futureKey: { kept: [1, 2] },
    profile: { name: 'Kamran Qureshi', company: 'Qureshi Builders', role: 'Owner', phone: '0300 1234567', email: '', city: 'Quetta' },
    projects: ['h1', 'h2'].map((id) => ({
      id,
      name: `House ${id}`,
      location: 'Quetta',
      contingency: 50_000,
      custom: `kept ${id}`,
      partners: [{ id: 'a', name: 'Kamran Qureshi', share: 100 }],
      accounts: [{ id: 'cash', kind: 'cash' }],
      entries: [{ id: 'e1', date: '2026-03-01', type: 'capital', amount: 100_000, acct: 'cash', desc: 'Seed', partner: 'a' }],
    })),
  };
}

type K = { kavora: { S: Record<string, unknown>; view: string; go(v: string): void; render(): void } };

async function open(books: Record<string, unknown> | null, view: string): Promise<Page> {
  const { page } = await openPage(run.browser);
  await setStoredBooks(page, books ? JSON.stringify(books) : null);
  await reload(page);
  await page.evaluate((v) => (window as unknown as K).kavora.go(v), view);
  return page;
}

async function chooseFile(page: Page, text: string, name = 'backup.json'): Promise<void> {
  await page.setInputFiles('#restore_in', { name, mimeType: 'application/json', buffer: Buffer.from(text) });
}

// The notice's own words, without the Undo button that destructive actions add.
const toastText = (page: Page) => page.$eval('.toast', (el) => el.firstChild?.textContent ?? '');

describe('backup, erase and restore', () => {
  it('a downloaded backup brings back projects, unknown keys, profile and language after an erase, and books.json matches', async () => {
    const page = await open(ownBooks(), 'settings');
    const before = (await page.evaluate(() => JSON.stringify((window as unknown as K).kavora.S))) as string;
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('[data-act="backup"]')]);
    assert.match(download.suggestedFilename(), /^DovrelKavora_backup_\d{4}-\d{2}-\d{2}\.json$/);
    const file = readFileSync((await download.path()) as string, 'utf8');
    assert.equal(file, before, 'the file holds the document exactly as it was');
    const today = download.suggestedFilename().slice(20, 30);
    assert.equal(await page.evaluate(() => (window as unknown as K).kavora.S.lastBackup), today);
    assert.match(await page.$eval('#view', (el) => (el as HTMLElement).innerText), /Akhri backup/);

    // Erase: the first tap only arms, a redraw disarms, two taps erase.
    await page.click('[data-act="erase"]');
    assert.match(await page.$eval('[data-act="erase"]', (el) => el.textContent ?? ''), /dobara dabayein/);
    await page.evaluate(() => (window as unknown as K).kavora.render());
    await page.click('[data-act="erase"]');
    assert.equal((await page.evaluate(() => (window as unknown as K).kavora.S.projects as unknown[])).length, 2);
    await page.click('[data-act="erase"]');
    const erased = await page.evaluate(() => {
      const S = (window as unknown as K).kavora.S;
      return { view: (window as unknown as K).kavora.view, uiLang: S.uiLang, profile: S.profile, welcomed: S.welcomed, ids: (S.projects as { sample?: boolean }[]).map((p) => p.sample), lang: document.documentElement.lang };
    });
    assert.deepEqual(erased, { view: 'home', uiLang: 'en', profile: undefined, welcomed: false, ids: [true, true], lang: 'en' });
    assert.equal(await toastText(page), 'All data erased.');
    assert.ok(await page.$('#layer .welcome'), 'the welcome is back');

    // Restore the file: a consent sheet first, with the counts; only then the books change.
    await page.evaluate(() => (window as unknown as K).kavora.go('settings'));
    await chooseFile(page, file);
    await page.waitForSelector('[data-act="restoreok"]');
    assert.match(await page.$eval('.sheet', (el) => (el as HTMLElement).innerText), /2 projects in the file, 2 now\./);
    assert.equal((await page.evaluate(() => (window as unknown as K).kavora.S.projects as { sample?: boolean }[]))[0]?.sample, true);
    await page.click('[data-act="restoreok"]');
    assert.equal(await toastText(page), 'Backup wapas aa gaya: 2 project.');
    const back = await page.evaluate(() => {
      const S = (window as unknown as K).kavora.S;
      return { S, lang: document.documentElement.lang };
    });
    const want = JSON.parse(file) as Record<string, unknown>;
    for (const key of ['futureKey', 'profile', 'uiLang', 'guideLang', 'activeId']) assert.deepEqual(back.S[key], want[key], key);
    assert.deepEqual((back.S.projects as { custom: string }[]).map((p) => p.custom), ['kept h1', 'kept h2']);
    assert.equal(back.lang, 'ur-Latn');
    assert.ok((back.S.rev as number) > (want.rev as number), 'the revision moved forward');
    await waitFor(() => run.launcher.books() === JSON.stringify(back.S), 4000, 'books.json to match');
    assert.equal(await storedBooks(page), JSON.stringify(back.S));

    // The same file chosen again opens the sheet again (the field was cleared).
    await chooseFile(page, file);
    await page.waitForSelector('[data-act="restoreok"]');
    assert.deepEqual(pageErrors(page), []);
    await page.context().close();
  });

  it('each refused file leaves browser storage and books.json byte-identical', async () => {
    const page = await open({ ...ownBooks(), uiLang: 'en', guideLang: 'en' }, 'settings');
    await sleep(1200);
    const stored = await storedBooks(page);
    const disk = run.launcher.books();
    const cases: [string, string][] = [
      ['not JSON', 'hello'],
      ['no list', JSON.stringify({ v: 1, projects: 'h1' })],
      ['empty list', JSON.stringify({ v: 1, projects: [] })],
      ['v 2', JSON.stringify({ ...ownBooks(), v: 2 })],
      ['a project without entries', JSON.stringify({ v: 1, projects: [{ id: 'x', name: 'X', partners: [], accounts: [] }] })],
    ];
    for (const [what, text] of cases) {
      await chooseFile(page, text);
      await waitFor(async () => (await page.$('.toast')) !== null, 3000, what);
      assert.equal(await toastText(page), 'This file is not a Dovrel Kavora backup.', what);
      assert.equal(await page.$('[data-act="restoreok"]'), null, what);
      await page.evaluate(() => document.querySelectorAll('.toast').forEach((t) => t.remove()));
    }
    await sleep(1200);
    assert.equal(await storedBooks(page), stored);
    assert.equal(run.launcher.books(), disk);
    await page.context().close();
  });

  it('remove sample houses takes two taps on settings and home, and loading them again gives fresh ids', async () => {
    const books = ownBooks();
    const p1 = { ...(books.projects as Record<string, unknown>[])[0], id: 'p1', sample: true };
    books.projects = [...(books.projects as unknown[]), p1];
    books.uiLang = 'en';
    const page = await open(books, 'settings');
    await page.click('[data-act="rmsample"]');
    assert.equal((await page.evaluate(() => (window as unknown as K).kavora.S.projects as unknown[])).length, 3);
    await page.click('[data-act="rmsample"]');
    assert.deepEqual(await page.evaluate(() => ((window as unknown as K).kavora.S.projects as { id: string }[]).map((p) => p.id)), ['h1', 'h2']);
    // Loading gives p1 and p2 back; a second load gives ids that clash with nothing.
    await page.click('[data-act="addsample"]');
    await page.evaluate(() => {
      const S = (window as unknown as K).kavora.S as { projects: { sample?: boolean }[] };
      S.projects.forEach((p) => delete p.sample);
      (window as unknown as K).kavora.render();
    });
    await page.click('[data-act="addsample"]');
    const ids = await page.evaluate(() => ((window as unknown as K).kavora.S.projects as { id: string }[]).map((p) => p.id));
    assert.equal(ids.length, 6);
    assert.equal(new Set(ids).size, 6);
    assert.deepEqual(ids.slice(0, 4), ['h1', 'h2', 'p1', 'p2']);
    // On home the banner's button arms first as well.
    await page.evaluate(() => (window as unknown as K).kavora.go('home'));
    await page.click('[data-act="rmsample"]');
    assert.equal((await page.evaluate(() => (window as unknown as K).kavora.S.projects as unknown[])).length, 6);
    await page.click('[data-act="rmsample"]');
    assert.equal((await page.evaluate(() => (window as unknown as K).kavora.S.projects as unknown[])).length, 4);
    await page.context().close();
  });

  it('spoken instructions switch off and on', async () => {
    const page = await open({ ...ownBooks(), uiLang: 'en' }, 'settings');
    await page.click('[data-sgact="voicetoggle"]');
    assert.equal(await page.evaluate(() => (window as unknown as K).kavora.S.voiceGuide), false);
    assert.equal(await page.$eval('[data-sgact="voicetoggle"]', (el) => el.textContent), 'Read instructions aloud: Off');
    await page.click('[data-sgact="voicetoggle"]');
    assert.equal(await page.evaluate(() => (window as unknown as K).kavora.S.voiceGuide), true);
    await page.context().close();
  });

  it('tells the user when a restored document is too large for browser storage, while books.json takes it', async () => {
    const page = await open({ ...ownBooks(), uiLang: 'en', guideLang: 'en' }, 'settings');
    await page.evaluate(() => {
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function (key: string, value: string) {
        if (value.length > 200_000) throw new DOMException('full', 'QuotaExceededError');
        setItem.call(this, key, value);
      };
    });
    const big = { ...ownBooks(), uiLang: 'en', guideLang: 'en', padding: 'x'.repeat(300_000) };
    await chooseFile(page, JSON.stringify(big));
    await page.click('[data-act="restoreok"]');
    assert.equal(await toastText(page), "Backup restored: 2 project(s). It is too large for browser storage, so the app's own copy keeps it.");
    assert.equal(await storedBooks(page), null, 'no stale copy is left in browser storage');
    const S = await page.evaluate(() => JSON.stringify((window as unknown as K).kavora.S));
    await waitFor(() => run.launcher.books() === S, 4000, 'books.json to take the restored books');
    await page.context().close();
  });
});

describe('help and contact', () => {
  it('prepares the feedback exactly, keeps it when coming back, and writes another on request', async () => {
    const page = await open({ ...ownBooks(), uiLang: 'en' }, 'contact');
    assert.equal(await page.inputValue('#fb_name'), 'Kamran Qureshi');
    assert.equal(await page.inputValue('#fb_contact'), '0300 1234567');
    await page.click('#fbf button[type="submit"]');
    assert.equal(await toastText(page), 'Write a short message first.');
    await page.selectOption('#fb_type', 'Question');
    await page.fill('#fb_contact', '');
    await page.uncheck('#fb_dev');
    await page.fill('#fb_msg', '  The cash book & "totals"?  ');
    await page.click('#fbf button[type="submit"]');
    assert.equal(await page.inputValue('#fbout'), 'Type: Question\nName: Kamran Qureshi\n\nThe cash book & "totals"?');
    const mail = await page.$eval('#fbcard a[href^="mailto:"]', (a) => a.getAttribute('href'));
    assert.equal(
      mail,
      `mailto:support@dovrellabs.pk?subject=${encodeURIComponent('Dovrel Kavora feedback: Question')}&body=${encodeURIComponent('Type: Question\nName: Kamran Qureshi\n\nThe cash book & "totals"?')}`,
    );
    const outside = await page.$$eval('#view a[target="_blank"]', (as) => as.map((a) => a.getAttribute('rel')));
    assert.ok(outside.length >= 4);
    assert.ok(outside.every((rel) => rel === 'noopener noreferrer'));
    await page.evaluate(() => (window as unknown as K).kavora.go('home'));
    await page.evaluate(() => (window as unknown as K).kavora.go('contact'));
    assert.equal(await page.inputValue('#fbout'), 'Type: Question\nName: Kamran Qureshi\n\nThe cash book & "totals"?');
    await page.click('[data-fbnew]');
    await page.fill('#fb_msg', 'Second');
    await page.click('#fbf button[type="submit"]');
    const second = await page.inputValue('#fbout');
    assert.match(second, /^Type: Problem \/ bug\nName: Kamran Qureshi\nContact: 0300 1234567\n\nSecond\n\n— Dovrel Kavora 1\.0\.0 · win · Mozilla/);
    await page.context().close();
  });

  it('in Roman Urdu the prepared message keeps the English values of the lists', async () => {
    const page = await open(ownBooks(), 'contact');
    await page.selectOption('#fb_rate', { index: 1 });
    await page.fill('#fb_msg', 'Theek hai');
    await page.uncheck('#fb_dev');
    await page.click('#fbf button[type="submit"]');
    assert.equal(await page.inputValue('#fbout'), 'Type: Problem / bug\nRating: 5 — Very happy\nName: Kamran Qureshi\nContact: 0300 1234567\n\nTheek hai');
    await page.context().close();
  });

  it('copies through the clipboard, and when it is missing selects the value for a manual copy', async () => {
    const { page, context } = await openPage(run.browser);
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    await setStoredBooks(page, JSON.stringify({ ...ownBooks(), uiLang: 'en' }));
    await reload(page);
    await page.evaluate(() => (window as unknown as K).kavora.go('contact'));
    await page.click('[data-copy][data-copysel="mobval"]');
    await waitFor(async () => (await page.$('.toast')) !== null, 3000, 'notice');
    assert.equal(await toastText(page), 'Copied.');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '0300 5127 834');

    await page.evaluate(() => Object.defineProperty(navigator, 'clipboard', { value: undefined, configurable: true }));
    await page.click('[data-copy][data-copysel="mobval"]');
    await waitFor(async () => (await toastText(page)) !== 'Copied.', 3000, 'refusal');
    assert.equal(await toastText(page), 'Press Ctrl+C / long-press to copy.');
    assert.equal(await page.evaluate(() => String(window.getSelection())), '0300 5127 834');
    await page.fill('#fb_msg', 'Copy me');
    await page.click('#fbf button[type="submit"]');
    await page.click('[data-copy-fb]');
    await sleep(100);
    const selected = await page.$eval('#fbout', (el) => {
      const t = el as HTMLTextAreaElement;
      return t.value.slice(t.selectionStart, t.selectionEnd);
    });
    assert.equal(selected, await page.inputValue('#fbout'));
    assert.deepEqual(pageErrors(page), []);
    await context.close();
  });
});
