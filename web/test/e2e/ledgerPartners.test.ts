// The ledger and partners screens against the real launcher: search and filters, the
// two-tap delete down to books.json on disk, the partner sheets and the contingency.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import {
  launcherAndBrowserPerFile, openPage, openWithBooks, pageErrors, reload, setStoredBooks, sleep, storedBooks, waitFor,
} from './harness.ts';

const run = launcherAndBrowserPerFile();

interface Doc {
  projects: {
    id: string;
    contingency: number;
    partners: { id: string; name: string; share: number; [k: string]: unknown }[];
    entries: { id: string; desc: string }[];
  }[];
}

function pay(id: string, date: string, desc: string, cat: string, sub: string | null, amount = 10_000) {
  return { id, date, type: 'pay', amount, acct: 'cash', desc, cat, sub };
}

/** A small house: two partners (one with a key this version does not know), a few entries of each kind. */
function fixture(opts: { sold?: boolean } = {}): string {
  const entries: Record<string, unknown>[] = [
    { id: 'c1', date: '2026-02-01', type: 'capital', amount: 600_000, acct: 'bank1', desc: 'Seed from Kamran', partner: 'a' },
    { id: 'c2', date: '2026-02-01', type: 'capital', amount: 400_000, acct: 'bank1', desc: 'Seed from Zeeshan', partner: 'b' },
    pay('e1', '2026-03-10', 'Cement 400 bags', 'grey', 'mat', 580_000),
    pay('e2', '2026-03-31', 'Mistri & mazdoor — March', 'grey', 'lab', 300_000),
    pay('e3', '2026-04-02', 'tile cement for bathrooms', 'tile', 'mat'),
    pay('dup', '2026-04-05', 'Banners first', 'mkt', null),
    pay('dup', '2026-04-05', 'Banners second', 'mkt', null),
    { id: 't1', date: '2026-04-06', type: 'contra', amount: 50_000, acct: 'bank1', to: 'cash', desc: 'Cash withdrawn' },
    { id: 'd1', date: '2026-04-20', type: 'dist', amount: 10_000, acct: 'bank1', desc: 'Advance to Kamran', partner: 'a' },
  ];
  if (opts.sold) entries.push({ id: 's1', date: '2026-05-01', type: 'sale', amount: 2_000_000, acct: 'bank1', desc: 'Sale of house' });
  return JSON.stringify({
    v: 1,
    rev: Date.now(),
    welcomed: true,
    welcomeV: 2,
    activeId: 'h',
    projects: [{
      id: 'h',
      name: 'Test House',
      location: 'Quetta',
      contingency: 50_000,
      partners: [{ id: 'a', name: 'Kamran Qureshi', share: 60, colour: 'teal' }, { id: 'b', name: 'Zeeshan Akhtar', share: 40 }],
      accounts: [{ id: 'cash', kind: 'cash' }, { id: 'bank1', kind: 'bank', bank: 'Meezan Bank', title: 'House', number: '' }],
      entries,
    }],
  });
}

function openWith(books: string, view: string, lang: 'en' | 'ur' = 'en'): Promise<Page> {
  return openWithBooks(run.browser, books, view, lang);
}

async function stored(page: Page): Promise<Doc> {
  return JSON.parse((await storedBooks(page)) ?? 'null') as Doc;
}

const rowTitles = (page: Page) => page.$$eval('#view .li .t', (els) => els.map((e) => e.textContent ?? ''));
// The notice's own words, without the Undo button that destructive actions add.
const toastText = (page: Page) => page.$eval('.toast', (el) => el.firstChild?.textContent ?? '');

describe('ledger', () => {
  it('filters by search and type, keeping the caret and the filter across views', async () => {
    const page = await openWith(fixture(), 'entries');
    assert.equal(await page.textContent('#view .sec-h .sub'), '9 entries');
    assert.deepEqual(await page.$$eval('#view .monthhead', (els) => els.map((e) => e.textContent)), ['Apr 2026', 'Mar 2026', 'Feb 2026']);
    assert.deepEqual((await rowTitles(page)).slice(0, 3), ['Advance to Kamran', 'Cash withdrawn', 'Banners first']);

    await page.click('#lf_q');
    await page.keyboard.type('CEMNT');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.type('E');
    assert.equal(await page.inputValue('#lf_q'), 'CEMENT', 'the caret stays where it was between redraws');
    assert.deepEqual(await rowTitles(page), ['tile cement for bathrooms', 'Cement 400 bags']);

    await page.fill('#lf_q', 'grey');
    assert.deepEqual(await rowTitles(page), ['Mistri & mazdoor — March', 'Cement 400 bags'], 'category label');
    await page.fill('#lf_q', 'payout');
    assert.deepEqual(await rowTitles(page), ['Advance to Kamran'], 'type label');

    await page.fill('#lf_q', 'cement');
    await page.click('[data-lf="mat"]');
    assert.equal(await page.getAttribute('[data-lf="mat"]', 'aria-pressed'), 'true');
    assert.deepEqual(await rowTitles(page), ['tile cement for bathrooms', 'Cement 400 bags']);
    await page.click('[data-lf="lab"]');
    assert.equal(await page.textContent('#view .empty'), 'No entries match.');
    assert.equal(await page.textContent('#view .sec-h .sub'), '9 entries', 'the count ignores the filter');

    await page.click('[data-go="home"]');
    await page.click('[data-go="entries"]');
    assert.equal(await page.inputValue('#lf_q'), 'cement');
    assert.equal(await page.getAttribute('[data-lf="lab"]', 'aria-pressed'), 'true');
    await page.click('[data-lf="all"]');
    assert.equal(await page.inputValue('#lf_q'), 'cement', 'switching back to All keeps the search');
    assert.equal((await rowTitles(page)).length, 2);
    assert.deepEqual(pageErrors(page), []);
    await page.context().close();
  });

  it('does not redraw while a keyboard is composing', async () => {
    const page = await openWith(fixture(), 'entries');
    await page.click('#lf_q');
    await page.evaluate(() => {
      (window as unknown as { boxAtStart: Element | null }).boxAtStart = document.getElementById('lf_q');
    });
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Input.imeSetComposition', { text: 'ce', selectionStart: 2, selectionEnd: 2 });
    await cdp.send('Input.imeSetComposition', { text: 'cem', selectionStart: 3, selectionEnd: 3 });
    assert.equal(
      await page.evaluate(() => document.getElementById('lf_q') === (window as unknown as { boxAtStart: Element }).boxAtStart),
      true,
      'the search box is not replaced mid-composition',
    );
    assert.equal((await rowTitles(page)).length, 9);
    await cdp.send('Input.insertText', { text: 'cem' });
    await waitFor(async () => (await rowTitles(page)).length === 2, 2000, 'the filter after the composition ends');
    assert.equal(await page.inputValue('#lf_q'), 'cem');
    await page.context().close();
  });

  it('deletes with two taps, disarms after 3 s, removes exactly one and reaches books.json', async () => {
    const page = await openWith(fixture(), 'entries');
    const second = page.locator('.li', { hasText: 'Banners second' }).locator('[data-del]');
    await second.click();
    assert.equal(await second.textContent(), 'Tap again to delete');
    await sleep(3300);
    assert.equal(await second.textContent(), 'Delete', 'disarmed after 3 s');
    await second.click();
    assert.equal(await second.textContent(), 'Tap again to delete', 'a single tap after the disarm only arms again');

    // A re-render (typing in the search box) also disarms.
    await page.fill('#lf_q', 'banners');
    const fresh = page.locator('.li', { hasText: 'Banners second' }).locator('[data-del]');
    assert.equal(await fresh.textContent(), 'Delete');
    await fresh.click();
    await fresh.click();
    assert.equal(await toastText(page), 'Entry deleted.');
    assert.deepEqual(await rowTitles(page), ['Banners first'], 'the twin with the same id stays');
    assert.equal(await page.textContent('#view .sec-h .sub'), '8 entries');
    const descs = (await stored(page)).projects[0]?.entries.map((e) => e.desc) ?? [];
    assert.ok(descs.includes('Banners first') && !descs.includes('Banners second'));

    await waitFor(() => {
      const disk = run.launcher.books();
      return disk !== null && disk.includes('Banners first') && !disk.includes('Banners second');
    }, 4000, 'books.json without the deleted entry');

    await reload(page);
    await page.evaluate(() => (window as unknown as { kavora: { go(v: string): void } }).kavora.go('entries'));
    assert.equal(await page.textContent('#view .sec-h .sub'), '8 entries', 'the delete survives a reload');
    assert.deepEqual(pageErrors(page), []);
    await page.context().close();
  });
});

describe('partners', () => {
  it('shows each partner with funding position, and the contingency status before the sale', async () => {
    const page = await openWith(fixture(), 'partners');
    assert.equal((await page.textContent('#view .sec-h .sub'))?.replace(/\s+/g, ' ').trim(), 'Shares total 100% ✓');
    const cards = await page.$$eval('.pcard', (els) => els.map((e) => ({
      avatar: e.querySelector('.avatar')?.textContent,
      line: e.querySelector('.small')?.textContent,
      fund: e.querySelector('.pfund .mono')?.textContent,
      caption: e.querySelector('.pfund .tiny')?.textContent,
      bar: (e.querySelector('.bar i') as HTMLElement | null)?.style.width,
    })));
    // Spent 910,000: Kamran 60% = 546,000 of 600,000 paid in; Zeeshan 40% = 364,000 of 400,000.
    assert.deepEqual(cards, [
      { avatar: 'KQ', line: 'Paid in Rs 6,00,000 · share of costs Rs 5,46,000', fund: '+54,000', caption: 'unspent capital', bar: '91%' },
      { avatar: 'ZA', line: 'Paid in Rs 4,00,000 · share of costs Rs 3,64,000', fund: '+36,000', caption: 'unspent capital', bar: '91%' },
    ]);
    assert.equal(await page.textContent('.cstat'), 'Starts when the house is sold');
    assert.equal(await page.$('.settle'), null);
    await page.context().close();
  });

  it('adds a partner, refusing an empty name and an unreadable share', async () => {
    const page = await openWith(fixture(), 'partners');
    const before = await storedBooks(page);
    await page.click('[data-act="addpartner"]');
    await page.click('.sheet [type="submit"]');
    assert.equal(await toastText(page), 'Enter the partner name.');
    await page.fill('#pt_name', '  Usman Lodhi ');
    await page.fill('#pt_share', '2O');
    await page.click('.sheet [type="submit"]');
    assert.equal(await toastText(page), 'Share % must be a number from 0 to 100.');
    assert.equal(await page.getAttribute('#pt_share', 'aria-invalid'), 'true');
    assert.equal(await storedBooks(page), before, 'nothing saved while refused');

    await page.fill('#pt_share', '20');
    await page.click('.sheet [type="submit"]');
    assert.equal(await toastText(page), 'Partners saved.');
    assert.equal(await page.innerHTML('#layer'), '');
    const partners = (await stored(page)).projects[0]?.partners ?? [];
    assert.deepEqual(partners.map((x) => [x.name, x.share]), [['Kamran Qureshi', 60], ['Zeeshan Akhtar', 40], ['Usman Lodhi', 20]]);
    assert.equal((await page.textContent('#view .sec-h .sub'))?.replace(/\s+/g, ' ').trim(), 'Shares total 120% — must be 100%');
    assert.equal(await page.$$eval('.pcard', (els) => els.length), 3);
    await page.context().close();
  });

  it('edits shares: refuses a wrong total and an unreadable share, accepts 33.4/33.3/33.3', async () => {
    const page = await openWith(fixture(), 'partners');
    await page.click('[data-act="addpartner"]');
    await page.fill('#pt_name', 'Usman Lodhi');
    await page.fill('#pt_share', '0');
    await page.click('.sheet [type="submit"]');
    const before = await storedBooks(page);

    await page.click('[data-act="editshares"]');
    assert.equal(await page.$$eval('.sheet [data-rmrow]', (els) => els.length), 1, 'only the partner no entry names can be removed');
    await page.fill('#pt_s0', '60');
    await page.fill('#pt_s1', '50');
    await page.click('.sheet [type="submit"]');
    assert.equal(await toastText(page), 'Shares add up to 110%. Make them 100%.');
    await page.fill('#pt_s1', 'forty');
    await page.click('.sheet [type="submit"]');
    assert.equal(await toastText(page), 'Share % of Zeeshan Akhtar must be a number from 0 to 100.');
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'pt_s1');
    assert.equal(await storedBooks(page), before, 'nothing saved while refused');
    assert.ok(await page.$('.sheet'), 'the sheet stays open');

    await page.fill('#pt_n0', 'Kamran Q.');
    await page.fill('#pt_s0', '33.4');
    await page.fill('#pt_s1', '33.3');
    await page.fill('#pt_s2', '33.3 %');
    await page.click('.sheet [type="submit"]');
    assert.equal(await toastText(page), 'Partners saved.');
    const partners = (await stored(page)).projects[0]?.partners ?? [];
    assert.deepEqual(partners, [
      { id: 'a', name: 'Kamran Q.', share: 33.4, colour: 'teal' },
      { id: 'b', name: 'Zeeshan Akhtar', share: 33.3 },
      { id: partners[2]?.id ?? '', name: 'Usman Lodhi', share: 33.3 },
    ]);
    assert.equal((await page.textContent('#view .sec-h .sub'))?.replace(/\s+/g, ' ').trim(), 'Shares total 100% ✓');

    await page.click('[data-act="editshares"]');
    await page.click('.sheet [data-rmrow]');
    await page.fill('#pt_s0', '50');
    await page.fill('#pt_s1', '50');
    await page.click('.sheet [type="submit"]');
    assert.deepEqual(((await stored(page)).projects[0]?.partners ?? []).map((x) => x.name), ['Kamran Q.', 'Zeeshan Akhtar']);
    assert.deepEqual(pageErrors(page), []);
    await page.context().close();
  });

  it('stores the contingency read strictly and refuses what cannot be read', async () => {
    const page = await openWith(fixture(), 'partners');
    const set = async (text: string) => {
      await page.fill('#cont', text);
      await page.locator('#cont').blur();
    };
    await set('75,000');
    assert.equal(await toastText(page), 'Contingency updated.');
    assert.equal((await stored(page)).projects[0]?.contingency, 75_000);
    assert.equal(await page.inputValue('#cont'), '75000');
    await set('12.5');
    assert.equal((await stored(page)).projects[0]?.contingency, 13);

    const before = await storedBooks(page);
    for (const bad of ['', '-5000']) {
      await set(bad);
      assert.equal(await toastText(page), 'Amount kept (Rs) must be an amount such as 50,000 or 5 lakh.', bad);
      assert.equal(await storedBooks(page), before, `"${bad}" changes nothing`);
    }
    await page.context().close();
  });

  it('after the sale shows the settlement and the reserve in use', async () => {
    const page = await openWith(fixture({ sold: true }), 'partners');
    assert.equal((await page.textContent('.cstat'))?.replace(/\s+/g, ' '), 'Used Rs 0 of Rs 50,000 · Rs 50,000 left');
    const table = await page.$$eval('.settle table tr', (trs) => trs.map((tr) => Array.from(tr.children, (c) => c.textContent)));
    // Sales 2,000,000 less costs 910,000 less the 50,000 reserve: 1,040,000 to share 60/40.
    assert.deepEqual(table.map((r) => [r[0], r[5], r[7]]), [
      ['Partner', 'Share of profit', 'Balance due to partner'],
      ['Kamran Qureshi', '6,24,000', '12,14,000'],
      ['Zeeshan Akhtar', '4,16,000', '8,16,000'],
      ['Total', '10,40,000', '20,30,000'],
    ]);
    await page.context().close();
  });
});

describe('Roman Urdu', () => {
  // Every fixed text of the two screens, their sheets and notices.
  const ENGLISH = [
    'Ledger', 'Search', '+ New entry', 'All', 'Payments', 'Material', 'Labour', 'Capital', 'Payouts',
    'Delete', 'Tap again', 'No entries match', 'Partners & seed fund', 'Shares total', 'must be 100%', 'Paid in',
    'share of costs', 'unspent capital', 'due from partner', 'Add partner', 'Edit shares',
    'held back', 'Amount kept', 'Status', 'Starts when', 'Used', 'left', 'Save shares', 'Must add up', 'Name',
    'Then edit', 'Partners saved', 'Entry deleted', 'Contingency updated', 'must be a number', 'must be an amount',
  ];
  const englishIn = (text: string) => ENGLISH.filter((w) => new RegExp(`(^|[^A-Za-z])${w.replace(/[.*+?^${}()|[\]\\&]/g, '\\$&')}([^A-Za-z]|$)`).test(text));
  const visible = (page: Page) => page.evaluate(() => {
    const texts = [document.getElementById('view')?.innerText ?? '', document.getElementById('layer')?.innerText ?? ''];
    document.querySelectorAll('#view [placeholder], #view [aria-label], #layer [aria-label]').forEach((el) => {
      texts.push(el.getAttribute('placeholder') ?? '', el.getAttribute('aria-label') ?? '');
    });
    document.querySelectorAll('.toast').forEach((el) => texts.push(el.textContent ?? ''));
    return texts.join('\n');
  });

  it('shows no English text of these screens', async () => {
    const page = await openWith(fixture({ sold: true }), 'entries', 'ur');
    const submit = () => page.click('.sheet [type="submit"]');
    const del = page.locator('[data-del]').first();
    // Each step leaves a state of the screens on show; none may carry English of theirs.
    const steps: [string, () => Promise<unknown>][] = [
      ['empty ledger', () => page.fill('#lf_q', 'zzz')],
      ['armed delete', async () => (await page.fill('#lf_q', ''), await del.click())],
      ['ledger after a delete', () => del.click()],
      ['partners', () => page.evaluate(() => (window as unknown as { kavora: { go(v: string): void } }).kavora.go('partners'))],
      ['refused contingency', async () => (await page.fill('#cont', '-1'), await page.locator('#cont').blur())],
      ['add sheet', () => page.click('[data-act="addpartner"]')],
      ['add sheet with a refused share', async () => (await page.fill('#pt_name', 'Usman'), await submit())],
      ['partners after adding, total 120', async () => (await page.fill('#pt_share', '20'), await submit())],
      ['edit sheet', () => page.click('[data-act="editshares"]')],
      ['edit sheet with a refused share', async () => (await page.fill('#pt_s1', 'x'), await submit())],
      ['edit sheet with a refused total', async () => (await page.fill('#pt_s1', '40'), await submit())],
    ];
    for (const [where, act] of steps) {
      await act();
      assert.deepEqual(englishIn(await visible(page)), [], where);
    }
    assert.deepEqual(pageErrors(page), []);
    await page.context().close();
  });
});
