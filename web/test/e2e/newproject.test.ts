// The new-project wizard end to end, the "About you" details on it, and the projects screen.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { clearSpoken, fakeSpeech, spoken, spokenText } from './fakeSpeech.ts';
import { launcherAndBrowserPerFile, openPage, pageErrors, storedBooks, waitFor } from './harness.ts';

const run = launcherAndBrowserPerFile();

interface Entry { type: string; amount: number; acct: string; partner?: string; desc: string; date: string }
interface Project { id: string; name: string; location?: string; province?: string; city?: string; area?: string; contingency: number; sample?: boolean; partners: { id: string; name: string; share: number }[]; accounts: { id: string; kind: string; bank?: string; provider?: string }[]; entries: Entry[] }
interface Books { activeId?: string; uiLang?: string; profile?: Record<string, string>; projects: Project[] }

type K = { S: Books; view: string; go(v: string): void; render(): void; setLang(l: string): void };

function kv<T>(page: Page, fn: (k: K) => T): Promise<T> {
  return page.evaluate(`(${fn.toString()})(window.kavora)`) as Promise<T>;
}

const books = (page: Page): Promise<Books> => kv(page, (k) => JSON.parse(JSON.stringify(k.S)) as Books);
// The notice's own words, without the Undo button that destructive actions add.
const toastText = (page: Page): Promise<string | null> => page.$eval('.toast', (el) => el.firstChild?.textContent ?? '');

/** Books left in Roman Urdu by an earlier test come back in English. */
async function english(page: Page): Promise<void> {
  await kv(page, (k) => (k.S.uiLang === 'ur' ? k.setLang('en') : undefined));
}

async function wizard(page: Page): Promise<void> {
  await english(page);
  await kv(page, (k) => k.go('newproject'));
  await page.waitForSelector('#npf');
}

/** Types into a field whose change redraws the wizard, and waits for that redraw. */
async function changeField(page: Page, selector: string, value: string): Promise<void> {
  await page.$eval('#npf', (f) => ((f as HTMLElement).dataset.old = '1'));
  await page.fill(selector, value);
  await page.$eval(selector, (e) => (e as HTMLElement).blur());
  await page.waitForSelector('#npf:not([data-old])');
}

/** Submits and expects a refusal that leaves the stored books byte-identical. */
async function refused(page: Page, notice: string): Promise<void> {
  const before = await storedBooks(page);
  await page.click('#npf [type="submit"]');
  assert.equal(await toastText(page), notice);
  assert.equal(await storedBooks(page), before);
  assert.equal(await kv(page, (k) => k.view), 'newproject');
}

describe('the new-project wizard', () => {
  it('creates a house with place, partners split equally, banks, a wallet and a 90 lakh seed fund', async () => {
    const { page, context } = await openPage(run.browser, { initScript: fakeSpeech() });
    await wizard(page);
    const projectsBefore = (await books(page)).projects.length;
    assert.equal(await page.textContent('#npf .step h3'), 'The house');
    assert.ok(await page.$('[data-go="setup"]'), 'the voice guide is offered once its view exists');

    await page.fill('#np_name', 'House 7, Gulberg Greens');
    await page.click('#np_city');
    await page.fill('#np_city', '');
    await page.keyboard.type('islam');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    assert.equal(await page.inputValue('#np_city'), 'Islamabad');
    assert.equal(await page.inputValue('#np_prov'), 'Islamabad Capital Territory', 'a picked city sets its province');
    await page.click('#np_area');
    await page.keyboard.type('g-13');
    assert.equal(await page.textContent('#np_area_list .combo-o'), 'Sector G-13');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    assert.equal(await page.inputValue('#np_area'), 'G-13');
    await page.fill('#np_size', '10');

    await page.click('[data-np="add"]');
    for (const [i, name] of ['Kamran Qureshi', 'Zeeshan Ali', 'Usman Tariq'].entries()) await page.fill(`#npp_n${i}`, name);
    await page.click('[data-np="equal"]');
    assert.deepEqual(await Promise.all([0, 1, 2].map((i) => page.inputValue(`#npp_s${i}`))), ['33.33', '33.33', '33.34']);
    assert.equal(await page.textContent('#np_total'), 'Total 100%');
    assert.equal(await page.$eval('#np_total', (e) => e.classList.contains('in')), true);

    await page.click('#npa0_bank');
    await page.keyboard.type('meez');
    await page.click('#npa0_bank_list .combo-o');
    await waitFor(async () => (await page.textContent('#npf .subcard b')) === 'Meezan Bank', 2000, 'the bank name in its sub-card');
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'npa0_bank', 'the focus stays in the bank field');
    assert.equal(await page.isVisible('#npa0_bank_list'), false, 'without opening its list again');
    await page.click('[data-np="addwallet"]');
    await page.click('[data-wpick="JazzCash"][data-pfx="npa1"]');
    assert.deepEqual(await page.$$eval('#np_seedacct option', (els) => els.map((e) => e.textContent)), [
      'Cash in hand', 'Bank — Meezan Bank', 'Wallet — JazzCash',
    ]);
    assert.equal(await page.inputValue('#np_name'), 'House 7, Gulberg Greens', 'typed values survive every redraw');

    await changeField(page, '#np_seed', 'abc');
    await refused(page, 'Write the seed fund as an amount of at least Rs 1, such as 90 lakh, or leave it empty.');
    await changeField(page, '#np_seed', '-90 lakh');
    await refused(page, 'Write the seed fund as an amount of at least Rs 1, such as 90 lakh, or leave it empty.');
    await changeField(page, '#npp_s2', '33.33');
    await changeField(page, '#np_seed', '90 lakh');
    assert.equal(await page.$('#np_preview'), null, 'no preview while the shares miss 100');
    assert.equal(await page.textContent('#np_total'), 'Total 99.99%');
    await refused(page, 'Shares add up to 99.99%. Make them 100%.');
    await page.fill('#npp_s2', '33.34');

    // The share field's change redraws the form; the press on "Create project" right after must still count.
    await clearSpoken(page);
    await page.click('#npf [type="submit"]');
    await waitFor(async () => (await kv(page, (k) => k.view)) === 'add', 3000, 'the add-entry view');
    const b = await books(page);
    assert.equal(b.projects.length, projectsBefore + 1);
    const p = b.projects.at(-1) as Project;
    assert.equal(b.activeId, p.id);
    assert.deepEqual(
      { name: p.name, location: p.location, province: p.province, city: p.city, area: p.area, contingency: p.contingency, sample: p.sample },
      { name: 'House 7, Gulberg Greens', location: 'Islamabad, G-13 · 10 marla', province: 'Islamabad Capital Territory', city: 'Islamabad', area: 'G-13', contingency: 50000, sample: undefined },
    );
    assert.deepEqual(p.accounts.map((a) => [a.kind, a.bank ?? a.provider ?? '']), [['cash', ''], ['bank', 'Meezan Bank'], ['wallet', 'JazzCash']]);
    const bank = p.accounts[1]?.id;
    assert.deepEqual(p.entries.map((e) => [e.type, e.acct, e.desc, e.amount]), [
      ['capital', bank, 'Seed fund — Kamran Qureshi', 2_999_700],
      ['capital', bank, 'Seed fund — Zeeshan Ali', 2_999_700],
      ['capital', bank, 'Seed fund — Usman Tariq', 3_000_600],
    ]);
    assert.deepEqual(p.entries.map((e) => e.partner), p.partners.map((x) => x.id));
    assert.equal(p.entries.reduce((s, e) => s + e.amount, 0), 9_000_000);
    assert.ok(b.projects.some((x) => x.sample), 'the sample houses stay');

    const ready = 'House 7, Gulberg Greens is ready. Now record your first payment. Tap the mic and say, for example: Plot payment 85 lakh bank.';
    await waitFor(async () => (await toastText(page)) === ready, 2000, 'the ready notice');
    await waitFor(async () => spokenText(await spoken(page)).includes('House 7, Gulberg Greens is ready.'), 2000, 'the spoken prompt');
    await waitFor(() => (run.launcher.books() ?? '').includes('"Seed fund — Usman Tariq"'), 5000, 'books.json with the new project');
    const file = JSON.parse(run.launcher.books() ?? '{}') as Books;
    assert.deepEqual(file.projects.at(-1), p);

    await kv(page, (k) => k.go('newproject'));
    assert.equal(await page.inputValue('#np_name'), '', 'the draft is gone once the project exists');
    assert.deepEqual(pageErrors(page), []);
    await context.close();
  });

  it('speaks the ready prompt in Roman Urdu when the guide language is Urdu', async () => {
    const { page, context } = await openPage(run.browser, { initScript: fakeSpeech() });
    await wizard(page);
    await kv(page, (k) => k.setLang('ur'));
    await page.fill('#np_name', 'Ghar 9');
    await page.fill('#npp_n0', 'Ayesha');
    await page.fill('#npp_s0', '100');
    await page.click('[data-np="rmacct"]');
    assert.equal(await page.inputValue('#np_seedacct'), 'cash');
    await page.fill('#np_seed', '5 lakh');
    await clearSpoken(page);
    await page.click('#npf [type="submit"]');
    await waitFor(async () => (await toastText(page))?.startsWith('Ghar 9 tayyar hai.') ?? false, 3000, 'the Roman Urdu notice');
    await waitFor(async () => (await spoken(page)).length > 0, 2000, 'speech');
    assert.match(spokenText(await spoken(page)), /Ghar 9 تیار ہے/);
    const p = (await books(page)).projects.at(-1) as Project;
    assert.deepEqual(p.entries.map((e) => [e.acct, e.amount]), [['cash', 500000]]);
    await english(page);
    await context.close();
  });

  it('keeps typed values through a language switch and a project switch', async () => {
    const { page, context } = await openPage(run.browser);
    await wizard(page);
    await page.fill('#np_name', 'Typed before the switch');
    assert.equal(await page.textContent('#npf [type="submit"]'), 'Create project');
    await page.fill('#npp_n1', 'Bilal');
    await page.click('#langbtn');
    assert.equal(await page.inputValue('#np_name'), 'Typed before the switch');
    assert.equal(await page.textContent('#npf [type="submit"]'), 'Project banayein');
    await page.fill('#np_seed', '12 lakh');
    await page.click('#projbtn');
    await page.click('.projrow:not([aria-current])');
    assert.equal(await page.inputValue('#np_seed'), '12 lakh');
    assert.equal(await page.inputValue('#npp_n1'), 'Bilal');
    await page.click('#langbtn');
    assert.equal(await page.inputValue('#np_seed'), '12 lakh');
    await context.close();
  });

  it('gives the focus back to the next control after a change of share redraws the form', async () => {
    const { page, context } = await openPage(run.browser);
    await wizard(page);
    await page.fill('#npp_n0', 'A');
    await page.$eval('#npf', (f) => ((f as HTMLElement).dataset.old = '1'));
    await page.fill('#npp_s0', '60');
    await page.keyboard.press('Tab');
    await page.waitForSelector('#npf:not([data-old])');
    assert.deepEqual(await page.evaluate(() => [document.activeElement?.getAttribute('data-np'), document.activeElement?.getAttribute('data-i')]), ['rm', '0']);
    await page.keyboard.press('Tab');
    await page.keyboard.type('Bilal');
    assert.equal(await page.inputValue('#npp_n1'), 'Bilal');
    assert.equal(await page.textContent('#np_total'), 'Total 60%');
    await context.close();
  });

  it('refuses a draft without a name, a partner, shares from 0 to 100 or a chosen bank', async () => {
    const { page, context } = await openPage(run.browser);
    await wizard(page);
    await refused(page, 'Give the project a name in step 1.');
    await page.fill('#np_name', 'X');
    await page.fill('#npp_s0', '100');
    await refused(page, 'Add at least one partner in step 2.');
    await page.fill('#npp_n0', 'A');
    await page.fill('#npp_s0', 'all');
    await refused(page, 'Each share must be a number from 0 to 100 in step 2.');
    await page.fill('#npp_s0', '100');
    await refused(page, 'Choose the bank or wallet for each account in step 3, or remove it.');
    await page.fill('#np_cont', '-1');
    await refused(page, 'Write the contingency as an amount in rupees, such as 50000.');
    await page.click('[data-np="reset"]');
    assert.equal(await page.inputValue('#np_name'), '');
    await context.close();
  });
});

describe('your details on the wizard', () => {
  it('refuses a bad mobile number or e-mail, then saves the details once and hides the card', async () => {
    const { page, context } = await openPage(run.browser);
    await wizard(page);
    await page.fill('#np_name', 'Kept while saving details');
    await page.fill('#npp_name', ' Kamran ');
    await page.click('[data-role="Accountant"][data-pf="npp"]');
    assert.deepEqual(await page.$$eval('[data-pf="npp"][aria-pressed="true"]', (els) => els.map((e) => e.textContent)), ['Accountant']);
    const stored = await storedBooks(page);
    const cases: [string, string, string][] = [
      ['0300 123456', '', 'That mobile number does not look right. Use 03XX XXXXXXX, or leave it empty.'],
      ['+92 300 1234567', 'kamran@example', 'That email does not look right. Check it, or leave it empty.'],
    ];
    for (const [phone, email, notice] of cases) {
      await page.fill('#npp_ph', phone);
      await page.fill('#npp_em', email);
      await page.click('#nppf [type="submit"]');
      assert.equal(await toastText(page), notice);
      assert.equal(await storedBooks(page), stored);
    }
    await page.fill('#npp_em', 'kamran@example.com');
    await page.click('#nppf [type="submit"]');
    assert.equal(await toastText(page), 'Details saved.');
    assert.deepEqual((await books(page)).profile, {
      name: 'Kamran', company: '', role: 'Accountant', phone: '+92 300 1234567', email: 'kamran@example.com', city: '',
    });
    assert.equal(await page.$('#nppf'), null);
    assert.equal(await page.inputValue('#np_name'), 'Kept while saving details');
    await context.close();
  });
});

describe('the projects screen', () => {
  async function projectsScreen(page: Page): Promise<void> {
    await english(page);
    await kv(page, (k) => k.go('projects'));
    await page.waitForSelector('.pc');
  }

  it('opens a project in place, edits its details and deletes with two taps', async () => {
    const { page, context } = await openPage(run.browser);
    // Only the two sample houses, whatever earlier tests created.
    await kv(page, (k) => {
      k.S.projects = k.S.projects.filter((p) => p.sample);
      k.S.activeId = k.S.projects[0]?.id;
    });
    await projectsScreen(page);
    const b = await books(page);
    assert.equal(b.projects.length, 2);
    assert.equal(await page.$$eval('.pc', (els) => els.length), b.projects.length);
    const second = b.projects[1] as Project;
    await page.click(`[data-proj="${second.id}"]`);
    assert.equal(await kv(page, (k) => k.view), 'projects');
    assert.match(await page.textContent(`[data-pcard="${second.id}"]`) ?? '', /Open now/);
    assert.equal(await page.$$eval('.pc .pill.pro', (els) => els.length), 1);

    await page.click(`[data-editproj="${second.id}"]`);
    await page.fill('#ep_name', ' ');
    await page.click('#editprojf [type="submit"]');
    assert.equal(await toastText(page), 'Give the project a name.');
    await page.fill('#ep_name', 'Renamed house');
    await page.fill('#ep_cont', 'lots');
    await page.click('#editprojf [type="submit"]');
    assert.equal(await toastText(page), 'Write the contingency as an amount in rupees, such as 50000.');
    await page.fill('#ep_cont', '75,000');
    await page.fill('#ep_loc', '');
    await page.click('#editprojf [type="submit"]');
    assert.equal(await toastText(page), 'Project details saved.');
    const edited = (await books(page)).projects[1] as Project;
    assert.deepEqual([edited.name, edited.location, edited.contingency], ['Renamed house', '—', 75000]);

    await page.click(`[data-delproj="${second.id}"]`);
    assert.equal(await page.textContent(`[data-delproj="${second.id}"]`), 'Tap again to delete');
    await kv(page, (k) => k.render());
    await page.click(`[data-delproj="${second.id}"]`);
    assert.equal((await books(page)).projects.length, b.projects.length, 'a redraw disarms the first tap');
    await page.click(`[data-delproj="${second.id}"]`);
    assert.equal(await toastText(page), 'Project deleted.');
    const after = await books(page);
    assert.deepEqual(after.projects.map((p) => p.id), b.projects.filter((p) => p.id !== second.id).map((p) => p.id));
    assert.equal(after.activeId, after.projects[0]?.id, 'the first remaining project opens');

    const last = after.projects[0] as Project;
    assert.equal(after.projects.length, 1);
    await page.click(`[data-delproj="${last.id}"]`);
    assert.equal(await toastText(page), 'Keep at least one project.');
    assert.equal(await page.textContent(`[data-delproj="${last.id}"]`), 'Delete');
    assert.deepEqual(pageErrors(page), []);
    await context.close();
  });
});
