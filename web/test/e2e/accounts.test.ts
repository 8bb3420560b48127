// Banks and wallets: the type-ahead box by keyboard and mouse, cards with balances and
// counts, and adding, editing and deleting accounts.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { launcherAndBrowserPerFile, openPage, pageErrors, sleep, storedBooks, waitFor } from './harness.ts';

const run = launcherAndBrowserPerFile();

interface Acct { id: string; kind: string; bank?: string; number?: string; provider?: string; [k: string]: unknown }
interface Books { activeId?: string; projects: { id: string; accounts: Acct[]; entries: { acct: string; to?: string; id: string }[] }[] }

function books(page: Page): Promise<Books> {
  return page.evaluate(() => JSON.parse(JSON.stringify((window as unknown as { kavora: { S: unknown } }).kavora.S)));
}

async function openProject(page: Page): Promise<Books['projects'][number]> {
  const b = await books(page);
  return b.projects.find((p) => p.id === b.activeId) ?? (b.projects[0] as Books['projects'][number]);
}

async function accountsScreen(page: Page): Promise<void> {
  await page.evaluate(() => (window as unknown as { kavora: { go(v: string): void } }).kavora.go('accounts'));
  await page.waitForSelector('.acard');
}

// The notice's own words, without the Undo button that destructive actions add.
const toastText = (page: Page): Promise<string | null> => page.$eval('.toast', (el) => el.firstChild?.textContent ?? '');
const listed = (page: Page, id: string): Promise<string[]> =>
  page.$$eval(`#${id}_list .combo-o`, (els) => els.map((e) => e.textContent ?? ''));

describe('the type-ahead box', () => {
  it('works by keyboard alone: arrows wrap, Enter picks without submitting, Escape closes only the list', async () => {
    const { page, context } = await openPage(run.browser);
    await accountsScreen(page);
    const before = (await openProject(page)).accounts.length;
    await page.click('[data-acctadd="bank"]');
    await page.focus('#af_bank');
    assert.equal(await page.getAttribute('#af_bank', 'aria-expanded'), 'true', 'focus opens the full list');
    await page.keyboard.type('ha');
    assert.deepEqual(await listed(page, 'af_bank'), [
      'Habib Bank Limited (HBL)', 'Habib Metropolitan Bank', 'Bank AL Habib', 'Standard Chartered Pakistan', 'Khushhali Microfinance Bank',
    ]);
    assert.deepEqual(await page.$$eval('#af_bank_list .combo-g', (els) => els.map((e) => e.textContent)), ['Private commercial', 'Microfinance']);
    assert.equal(await page.$$eval('#af_bank_list .combo-o', (els) => els[2]?.innerHTML), 'Bank AL <b>Ha</b>bib');

    await page.keyboard.press('ArrowUp');
    assert.equal(await page.getAttribute('#af_bank', 'aria-activedescendant'), 'af_bank_o4', 'Up from nothing goes to the last');
    await page.keyboard.press('ArrowDown');
    assert.equal(await page.getAttribute('#af_bank', 'aria-activedescendant'), 'af_bank_o0', 'Down from the last wraps to the first');
    await page.keyboard.press('ArrowDown');
    assert.equal(await page.getAttribute('#af_bank_o1', 'aria-selected'), 'true');
    await page.keyboard.press('Enter');
    assert.equal(await page.inputValue('#af_bank'), 'Habib Metropolitan Bank');
    assert.equal(await page.getAttribute('#af_bank', 'aria-expanded'), 'false');
    assert.equal(await page.getAttribute('#af_bank', 'aria-activedescendant'), null);
    assert.ok(await page.$('#acctf'), 'Enter on a highlighted option does not submit the form');
    assert.equal((await openProject(page)).accounts.length, before);

    await page.keyboard.type(' x');
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Backspace');
    assert.equal(await page.isVisible('#af_bank_list'), true, 'typing opens the list again');
    await page.keyboard.press('Escape');
    assert.equal(await page.isVisible('#af_bank_list'), false);
    assert.ok(await page.$('.sheet'), 'the first Escape closes only the list');
    await page.keyboard.press('Escape');
    assert.equal(await page.$('.sheet'), null, 'the second Escape closes the sheet');
    assert.deepEqual(pageErrors(page), []);
    await context.close();
  });

  it('picks on a mouse press without taking the focus, raises change, and closes 180 ms after blur', async () => {
    const { page, context } = await openPage(run.browser);
    await accountsScreen(page);
    await page.click('[data-acctadd="bank"]');
    await page.evaluate(() => {
      const w = window as unknown as { changes: string[] };
      w.changes = [];
      document.getElementById('acctf')?.addEventListener('change', (ev) => w.changes.push((ev.target as HTMLInputElement).id));
    });
    await page.click('#af_bank');
    await page.keyboard.type('meez');
    await page.click('#af_bank_list .combo-o');
    assert.equal(await page.inputValue('#af_bank'), 'Meezan Bank');
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'af_bank');
    assert.deepEqual(await page.evaluate(() => (window as unknown as { changes: string[] }).changes), ['af_bank']);
    assert.equal(await page.isVisible('#af_bank_list'), false);

    await page.keyboard.press('Backspace');
    assert.equal(await page.isVisible('#af_bank_list'), true);
    await page.focus('#af_title');
    assert.equal(await page.isVisible('#af_bank_list'), true, 'the list waits a moment after blur');
    await sleep(300);
    assert.equal(await page.isVisible('#af_bank_list'), false);
    await context.close();
  });
});

describe('banks and wallets', () => {
  it('shows each account with its balance and the number of entries that use it', async () => {
    const { page, context } = await openPage(run.browser);
    await accountsScreen(page);
    const p = await openProject(page);
    const cards = await page.$$eval('.acard', (els) =>
      els.map((e) => ({ id: (e as HTMLElement).dataset.acct, text: e.textContent ?? '', edit: !!e.querySelector('[data-acctedit]') })),
    );
    assert.deepEqual(cards.map((c) => c.id), p.accounts.map((a) => a.id));
    for (const c of cards) {
      const n = p.entries.filter((e) => e.acct === c.id || e.to === c.id).length;
      assert.ok(c.text.includes(n === 1 ? '1 entry' : `${n} entries`), `${c.id}: ${c.text}`);
      assert.equal(c.edit, c.id !== 'cash', 'only banks and wallets can be edited');
    }
    assert.ok(cards[0]?.text.includes('Cash in hand') && cards[0].text.includes('Site cash kept by the accountant'));
    assert.ok(cards.some((c) => c.text.includes('•••• 4821')));
    const cashKpi = await page.textContent('.kpi2 .val');
    assert.equal(await page.textContent('[data-acct="cash"] .abal'), cashKpi);
    await context.close();
  });

  it('draws a negative balance in the negative colour with the minus after "Rs "', async () => {
    const { page, context } = await openPage(run.browser);
    await page.evaluate(() => {
      const k = (window as unknown as { kavora: { S: Books; render(): void } }).kavora;
      const p = k.S.projects.find((x) => x.id === k.S.activeId) ?? k.S.projects[0];
      p?.accounts.push({ id: 'neg', kind: 'wallet', provider: 'SadaPay' });
      p?.entries.push({ id: 'negpay', date: '2026-01-01', type: 'pay', cat: 'admin', sub: null, amount: 500, acct: 'neg', desc: 'x' } as never);
    });
    await accountsScreen(page);
    assert.equal(await page.textContent('[data-acct="neg"] .abal'), 'Rs -500');
    assert.equal(await page.$eval('[data-acct="neg"] .abal', (e) => e.classList.contains('out')), true);
    await context.close();
  });

  it('adds, edits and deletes an account; one in use cannot be deleted; refusals change nothing', async () => {
    const { page, context } = await openPage(run.browser);
    await accountsScreen(page);
    await page.click('[data-acctadd="bank"]');
    await page.waitForSelector('#acctf');
    const stored = await storedBooks(page);
    await page.fill('#af_title', 'Plot fund');
    await page.click('#acctf [type="submit"]');
    assert.equal(await toastText(page), 'Choose or type the bank name.');
    assert.equal(await storedBooks(page), stored, 'a refused form leaves storage byte-identical');
    assert.equal(await page.inputValue('#af_title'), 'Plot fund', 'the sheet keeps what was typed');

    await page.fill('#af_bank', 'Soneri Bank');
    await page.fill('#af_num', 'PK00 SONE 0000 0000 0000 9911');
    await page.click('#acctf [type="submit"]');
    assert.equal(await toastText(page), 'Bank account added.');
    let p = await openProject(page);
    const added = p.accounts.at(-1) as Acct;
    assert.deepEqual({ kind: added.kind, bank: added.bank, title: added.title, number: added.number },
      { kind: 'bank', bank: 'Soneri Bank', title: 'Plot fund', number: 'PK00 SONE 0000 0000 0000 9911' });
    assert.equal(new Set(p.accounts.map((a) => a.id)).size, p.accounts.length, 'ids stay unique');
    assert.match(await page.textContent(`[data-acct="${added.id}"]`) ?? '', /•••• 9911.*0 entries/);

    await page.click(`[data-acctedit="${added.id}"]`);
    await page.fill('#af_num', '1234 5678');
    await page.click('#acctf [type="submit"]');
    assert.equal(await toastText(page), 'Account saved.');
    assert.match(await page.textContent(`[data-acct="${added.id}"]`) ?? '', /•••• 5678/);

    await page.click(`[data-acctedit="${added.id}"]`);
    await page.click(`[data-acctdel="${added.id}"]`);
    assert.equal(await page.textContent(`[data-acctdel="${added.id}"]`), 'Tap again to delete');
    assert.equal((await openProject(page)).accounts.some((a) => a.id === added.id), true, 'the first tap only arms');
    await page.click(`[data-acctdel="${added.id}"]`);
    assert.equal(await toastText(page), 'Account deleted.');
    assert.equal(await page.$('.sheet'), null);
    p = await openProject(page);
    assert.equal(p.accounts.some((a) => a.id === added.id), false);
    await waitFor(() => {
      const file = run.launcher.books();
      return file !== null && !file.includes('"Soneri Bank"') && file.includes('"Meezan Bank"');
    }, 5000, 'books.json without the deleted account');

    await page.click('[data-acctedit="bank1"]');
    assert.equal(await page.$('[data-acctdel]'), null);
    const used = p.entries.filter((e) => e.acct === 'bank1' || e.to === 'bank1').length;
    assert.equal(await page.textContent('.sheet .row .muted'), `Used in ${used} entries, can't delete`);
    const ids = p.entries.filter((e) => e.acct === 'bank1').map((e) => e.id);
    await page.fill('#af_num', 'PK00 0000 7777');
    await page.click('#acctf [type="submit"]');
    p = await openProject(page);
    assert.deepEqual(p.entries.filter((e) => e.acct === 'bank1').map((e) => e.id), ids, 'entries stay attached after an edit');
    assert.match(await page.textContent('[data-acct="bank1"]') ?? '', /•••• 7777/);
    assert.deepEqual(pageErrors(page), []);
    await context.close();
  });

  it('adds a wallet only once one is chosen, with exactly one chip pressed', async () => {
    const { page, context } = await openPage(run.browser);
    await accountsScreen(page);
    await page.click('[data-acctadd="wallet"]');
    await page.fill('#af_num', '0300 1234567');
    await page.click('#acctf [type="submit"]');
    assert.equal(await toastText(page), 'Choose the wallet (JazzCash, Easypaisa…).');
    await page.click('[data-wpick="NayaPay"]');
    await page.click('[data-wpick="Easypaisa"]');
    assert.deepEqual(await page.$$eval('[data-wpick][aria-pressed="true"]', (els) => els.map((e) => e.textContent)), ['Easypaisa']);
    await page.click('#acctf [type="submit"]');
    assert.equal(await toastText(page), 'Wallet added.');
    const added = (await openProject(page)).accounts.at(-1) as Acct;
    assert.deepEqual({ kind: added.kind, provider: added.provider, number: added.number }, { kind: 'wallet', provider: 'Easypaisa', number: '0300 1234567' });
    await context.close();
  });

  it('opens no sheet for an unknown account or for the cash account', async () => {
    const { page, context } = await openPage(run.browser);
    await accountsScreen(page);
    for (const id of ['nope', 'cash']) {
      await page.evaluate((acct) => {
        const b = document.createElement('button');
        b.dataset.acctedit = acct;
        b.id = 'probe';
        document.getElementById('view')?.appendChild(b);
      }, id);
      await page.click('#probe');
      assert.equal(await page.innerHTML('#layer'), '', id);
      await page.evaluate(() => document.getElementById('probe')?.remove());
    }
    await context.close();
  });

  it('opens the statement of an account', async () => {
    const { page, context } = await openPage(run.browser);
    await accountsScreen(page);
    await page.click('[data-acctstmt="w1"]');
    assert.equal(await page.evaluate(() => (window as unknown as { kavora: { view: string } }).kavora.view), 'reports');
    assert.equal(await page.inputValue('#ra'), 'w1');
    assert.equal(await page.getAttribute('[data-rpt="acct"]', 'aria-pressed'), 'true');
    await context.close();
  });
});
