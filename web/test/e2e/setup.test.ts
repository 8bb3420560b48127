// The voice-guided setup, spoken and typed, with browser speech faked.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { SETUP_QUESTIONS } from '../../src/i18n/prompts.ts';
import { freshBooksScript, launcherAndBrowserPerFile, openPage } from './harness.ts';
import { cancels, clearSpoken, fakeSpeech, hear, recognitions, spoken, spokenText } from './fakeSpeech.ts';

const run = launcherAndBrowserPerFile();

interface Books {
  activeId: string;
  profile?: Record<string, string>;
  voiceGuide?: boolean;
  projects: {
    id: string; name: string; location: string; province: string; city: string; area: string; plotNo: string; sample?: boolean;
    partners: { id: string; name: string; share: number }[];
    accounts: { id: string; kind: string; bank?: string; provider?: string; number?: string }[];
    entries: { type: string; amount: number; acct: string; partner: string }[];
  }[];
}

const books = (page: Page): Promise<Books> =>
  page.evaluate(() => JSON.parse(JSON.stringify((window as unknown as { kavora: { S: unknown } }).kavora.S)));
const view = (page: Page): Promise<string> => page.evaluate(() => (window as unknown as { kavora: { view: string } }).kavora.view);
const stepKey = (page: Page): Promise<string | null> => page.getAttribute('.sgcard', 'data-step');
const notice = async (page: Page): Promise<string | null> => ((await page.$('.toast')) ? page.textContent('.toast') : null);

async function clearNotice(page: Page): Promise<void> {
  await page.evaluate(() => document.querySelectorAll('.toast').forEach((t) => t.remove()));
}

async function answerByVoice(page: Page, text: string): Promise<void> {
  await page.click('[data-sgact="listen"]');
  await hear(page, text);
}

const next = (page: Page): Promise<void> => page.click('[data-sgact="next"]');

async function pressed(page: Page, selector: string): Promise<string[]> {
  return page.$$eval(`${selector}[aria-pressed="true"]`, (els) => els.map((e) => e.textContent ?? ''));
}

function newProject(b: Books): Books['projects'][number] {
  const own = b.projects.filter((p) => !p.sample);
  assert.equal(own.length, 1, 'one project made');
  return own[0] as Books['projects'][number];
}

describe('the guided setup', () => {
  it('sets up a whole project by voice', async () => {
    const { page, context } = await openPage(run.browser, { initScript: freshBooksScript() + fakeSpeech(), hash: 'setup' });
    assert.equal(await page.textContent('#sg_q'), SETUP_QUESTIONS.profile.en);
    assert.match((await page.textContent('.sec .small.muted')) ?? '', /Step 1 of 11/);

    await answerByVoice(page, 'My name is Kamran and my company is Raza Builders');
    assert.equal(await page.inputValue('#sgp_name'), 'Kamran');
    assert.equal(await page.inputValue('#sgp_co'), 'Raza Builders');
    await clearSpoken(page);
    await next(page);
    assert.equal(spokenText(await spoken(page)), SETUP_QUESTIONS.name.en, 'Next says the new question');

    await answerByVoice(page, 'House 7, Model Town.');
    assert.equal(await page.inputValue('#sg_name'), 'House 7, Model Town');
    await next(page);

    await answerByVoice(page, 'Punjab');
    assert.deepEqual(await pressed(page, '[data-sgpick="province"]'), ['Punjab']);
    await next(page);

    assert.match((await page.textContent('#sgform')) ?? '', /cities in Punjab/);
    assert.equal(await page.inputValue('#sg_city'), '', 'a new province empties the city');
    await answerByVoice(page, 'lahore');
    assert.equal(await page.inputValue('#sg_city'), 'Lahore');
    await next(page);

    await answerByVoice(page, 'DHA');
    assert.equal(await page.inputValue('#sg_area'), 'DHA Lahore');
    await page.fill('#sg_plot', '7-B');
    await next(page);

    await answerByVoice(page, '1,200 square feet');
    assert.equal(await page.inputValue('#sg_size'), '1200');
    assert.deepEqual(await pressed(page, '[data-sgpick="unit"]'), ['sq ft']);
    await next(page);

    await answerByVoice(page, 'Kamran 50');
    await answerByVoice(page, 'Zeeshan 50');
    assert.equal(await page.inputValue('#sg_pt'), 'Kamran 50, Zeeshan 50');
    assert.match((await page.textContent('#sgform')) ?? '', /Total 100%/);
    await next(page);

    await answerByVoice(page, 'Meezan');
    assert.equal(await page.inputValue('#sgb_bank'), 'Meezan Bank');
    await next(page);

    await answerByVoice(page, 'JazzCash 0300 1234567');
    assert.deepEqual(await pressed(page, '[data-wpick]'), ['JazzCash']);
    assert.equal(await page.inputValue('#sgw_num'), '03001234567');
    await next(page);

    await answerByVoice(page, '90 lakh');
    assert.equal(await page.textContent('#sg_prev'), '= Rs 90,00,000 · Kamran Rs 45,00,000 · Zeeshan Rs 45,00,000');
    await page.click('[data-sgpick="seedAcct"][data-v="a0"]');
    assert.equal(await page.inputValue('#sg_seed'), '90 lakh', 'a chip keeps the seed');
    await next(page);

    assert.equal(await stepKey(page), 'review');
    const rows = await page.$$eval('.review > div', (els) => els.map((e) => [e.children[0]?.textContent, e.children[1]?.textContent]));
    assert.deepEqual(rows, [
      ['You', 'Kamran · Owner · Raza Builders'],
      ['Project', 'House 7, Model Town'],
      ['Location', 'DHA Lahore, Lahore, Punjab · Plot 7-B'],
      ['Plot size', '1200 sq ft'],
      ['Partners', 'Kamran 50%, Zeeshan 50%'],
      ['Banks & wallets', 'Bank: Meezan Bank · Wallet: JazzCash •••• 4567'],
      ['Seed fund', 'Rs 90,00,000 into Meezan Bank'],
      ['Contingency after sale', 'Rs 50,000'],
    ]);
    assert.equal(await page.textContent('[data-sgact="next"]'), 'Create my project');
    await next(page);

    assert.equal(await view(page), 'add');
    const b = await books(page);
    const p = newProject(b);
    assert.equal(b.activeId, p.id);
    assert.equal(p.name, 'House 7, Model Town');
    assert.deepEqual(p.partners.map((x) => [x.name, x.share]), [['Kamran', 50], ['Zeeshan', 50]]);
    assert.deepEqual(p.accounts.map((a) => [a.kind, a.bank ?? a.provider ?? '']), [['cash', ''], ['bank', 'Meezan Bank'], ['wallet', 'JazzCash']]);
    const bank = p.accounts[1]?.id;
    assert.deepEqual(p.entries.map((e) => [e.type, e.amount, e.acct]), [['capital', 4_500_000, bank], ['capital', 4_500_000, bank]]);
    assert.equal(b.profile?.name, 'Kamran');
    assert.equal(b.profile?.company, 'Raza Builders');

    // A created project sends the guide back to its first question with a fresh draft.
    await page.evaluate(() => (window as unknown as { kavora: { go(v: string): void } }).kavora.go('setup'));
    assert.equal(await stepKey(page), 'profile');
    await context.close();
  });

  it('sets up a project by typing, with Back, Skip, chips and refusals', async () => {
    const { page, context } = await openPage(run.browser, { initScript: freshBooksScript() + fakeSpeech(), hash: 'setup' });
    const before = await books(page);
    await page.click('[data-sgact="skip"]');
    assert.equal(await stepKey(page), 'name');
    assert.equal((await books(page)).profile, before.profile, 'Skip stores no details');
    assert.equal(await page.getAttribute('[data-sgact="back"]', 'disabled'), null);
    assert.equal(await page.$('[data-sgact="skip"]'), null, 'the name is not optional');

    await next(page);
    assert.equal(await notice(page), 'Please give the project a name.');
    await page.fill('#sg_name', 'Plot 9');
    await page.press('#sg_name', 'Enter');
    assert.equal(await stepKey(page), 'province');

    await page.click('[data-sgpick="province"][data-v="Sindh"]');
    await next(page);
    await page.fill('#sg_city', 'My Town');
    await next(page);
    await page.click('[data-sgact="back"]');
    assert.equal(await page.inputValue('#sg_city'), 'My Town', 'a city outside the list comes back');
    await next(page);

    await page.fill('#sg_area', 'Block 3');
    await page.click('[data-sgact="skip"]');
    await page.click('[data-sgact="back"]');
    assert.equal(await page.inputValue('#sg_area'), '', 'Skip drops an unconfirmed area');
    await next(page);

    await page.fill('#sg_size', '5');
    await page.click('[data-sgpick="unit"][data-v="sq yd"]');
    assert.equal(await page.inputValue('#sg_size'), '5', 'a unit chip keeps the typed size');
    await next(page);

    await clearNotice(page);
    await page.fill('#sg_pt', 'Kamran 60, Zeeshan');
    await next(page);
    assert.equal(await notice(page), 'Give every partner a share, or leave all shares out to split equally.');
    await page.fill('#sg_pt', 'Kamran 60, Zeeshan 30');
    await next(page);
    assert.equal(await notice(page), 'Shares add up to 90%. Make them 100%.');
    await clearNotice(page);
    await page.click('[data-sgact="back"]');
    assert.equal(await notice(page), null, 'Back says nothing about the shares');
    await next(page);
    assert.equal(await page.inputValue('#sg_pt'), 'Kamran 60, Zeeshan 30', 'Back kept the list');
    await page.fill('#sg_pt', 'Kamran, Zeeshan and Usman');
    await page.click('[data-sgact="parsept"]');
    assert.deepEqual(await page.$$eval('.ptable span:last-child', (els) => els.map((e) => e.textContent)), ['33.33%', '33.33%', '33.34%']);
    await next(page);

    await page.click('[data-sgact="skip"]');
    await page.click('[data-sgact="skip"]');
    assert.equal(await stepKey(page), 'seed');
    await page.fill('#sg_seed', 'nabbay lakh');
    assert.equal(await page.textContent('#sg_prev'), '');
    await next(page);
    assert.equal(await notice(page), 'I could not read that amount. Try "90 lakh" or "9000000".');
    await page.fill('#sg_seed', '1 crore 20 lakh');
    await next(page);

    const rows = Object.fromEntries(await page.$$eval('.review > div', (els) => els.map((e) => [e.children[0]?.textContent, e.children[1]?.textContent])));
    assert.equal(rows['Location'], 'My Town, Sindh');
    assert.equal(rows['Plot size'], '5 sq yd');
    assert.equal(rows['Banks & wallets'], 'Cash only');
    assert.equal(rows['Seed fund'], 'Rs 1,20,00,000 into Cash');
    assert.equal(rows['You'], undefined);
    await next(page);

    const p = newProject(await books(page));
    assert.deepEqual(p.partners.map((x) => x.share), [33.33, 33.33, 33.34]);
    assert.deepEqual(p.accounts.map((a) => a.kind), ['cash']);
    assert.equal(p.entries.reduce((s, e) => s + e.amount, 0), 12_000_000);
    assert.ok(p.entries.every((e) => e.acct === 'cash'));
    await context.close();
  });

  it('re-speaks the step in the new language and keeps what was typed; the voice switch silences it', async () => {
    const { page, context } = await openPage(run.browser, { initScript: freshBooksScript() + fakeSpeech(), hash: 'setup' });
    await page.click('[data-sgact="skip"]');
    await page.fill('#sg_name', 'Half typed');
    await clearSpoken(page);
    await page.click('[data-glang="ur"]');
    assert.equal(await page.textContent('#sg_q'), SETUP_QUESTIONS.name.ur);
    assert.equal(spokenText(await spoken(page)), SETUP_QUESTIONS.name.script);
    assert.equal(await page.inputValue('#sg_name'), 'Half typed');
    assert.equal(await page.textContent('[data-sgact="next"]'), 'Agay');

    const cancelled = await cancels(page);
    await page.click('[data-sgact="voicetoggle"]');
    assert.equal((await books(page)).voiceGuide, false);
    assert.ok((await cancels(page)) > cancelled, 'speech stops at once');
    assert.equal(await page.getAttribute('[data-sgact="voicetoggle"]', 'aria-pressed'), 'false');
    assert.equal(await page.inputValue('#sg_name'), 'Half typed');
    await clearSpoken(page);
    await next(page);
    assert.deepEqual(await spoken(page), []);
    await context.close();
  });

  it('drops a spoken answer that arrives after the step changed or the guide closed', async () => {
    const { page, context } = await openPage(run.browser, { initScript: freshBooksScript() + fakeSpeech(), hash: 'setup' });
    await page.click('[data-sgact="skip"]');
    await page.fill('#sg_name', 'Plot 1');
    await page.click('[data-sgact="listen"]');
    await next(page);
    assert.equal(await stepKey(page), 'province');
    assert.equal((await recognitions(page)).at(-1)?.stopped, true, 'moving on stops the listening');
    await hear(page, 'Sindh');
    assert.deepEqual(await pressed(page, '[data-sgpick="province"]'), ['Balochistan'], 'the late answer is dropped');

    await page.click('[data-sgact="listen"]');
    await page.click('[data-sgact="close"]');
    assert.equal(await view(page), 'projects');
    assert.equal((await recognitions(page)).at(-1)?.stopped, true, 'closing the guide stops the listening');
    await hear(page, 'Punjab');
    await page.evaluate(() => (window as unknown as { kavora: { go(v: string): void } }).kavora.go('setup'));
    assert.equal(await stepKey(page), 'province', 'the guide continues where it was left');
    assert.deepEqual(await pressed(page, '[data-sgpick="province"]'), ['Balochistan']);
    await context.close();
  });

  it('continues a draft from the form wizard with all its accounts', async () => {
    const { page, context } = await openPage(run.browser, { initScript: freshBooksScript() + fakeSpeech(), hash: 'newproject' });
    await page.fill('#np_name', 'From the form');
    await page.fill('#npa0_bank', 'Meezan Bank');
    await page.click('[data-np="addbank"]');
    await page.fill('#npa1_bank', 'MCB Bank');
    await page.click('[data-np="addwallet"]');
    await page.click('[data-wpick="Easypaisa"][data-pfx="npa2"]');
    await page.fill('#npp_n0', 'Asad');
    await page.fill('#npp_s0', '100');
    await page.click('[data-go="setup"]');
    for (let i = 0; i < 7; i++) await next(page);
    assert.equal(await stepKey(page), 'bank');
    assert.equal(await page.inputValue('#sgb_bank'), 'Meezan Bank');
    await page.fill('#sgb_bank', 'Habib Bank Limited (HBL)');
    await next(page);
    assert.equal(await page.inputValue('#sgw_num'), '');
    await next(page);
    await next(page);
    const rows = Object.fromEntries(await page.$$eval('.review > div', (els) => els.map((e) => [e.children[0]?.textContent, e.children[1]?.textContent])));
    assert.equal(rows['Banks & wallets'], 'Bank: Habib Bank Limited (HBL) · Bank: MCB Bank · Wallet: Easypaisa');
    assert.equal(rows['Partners'], 'Asad 100%');
    await context.close();
  });
});
