// The welcome a new user gets, and the assistant behind the question-mark button, with
// browser speech faked and the page's clock under the test's control.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import type { BrowserContext, Page } from 'playwright-core';
import { buildSample } from '../../src/core/index.ts';
import { ANSWERS, LOOK_AROUND, SETUP_QUESTIONS, TIPS, WELCOME } from '../../src/i18n/prompts.ts';
import { BASE, freshBooksScript, launcherAndBrowserPerFile, openPage, reload } from './harness.ts';
import { clearSpoken, fakeSpeech, hear, spoken, spokenText, VOICES_FULL, type FakeVoice } from './fakeSpeech.ts';

const run = launcherAndBrowserPerFile();

type K = { kavora: { S: Record<string, unknown>; view: string; closeSheet(): void } };

/** A fresh page whose timers run only when the test moves the clock. */
async function openWithClock(
  opts: { voices?: FakeVoice[]; blockSpeech?: boolean; hash?: string; extra?: string } = {},
): Promise<{ page: Page; context: BrowserContext }> {
  const context = await run.browser.newContext({ viewport: { width: 1280, height: 900 } });
  await context.addInitScript(freshBooksScript() + fakeSpeech(opts.voices ?? VOICES_FULL, { blockSpeech: opts.blockSpeech }) + (opts.extra ?? ''));
  const page = await context.newPage();
  const start = new Date('2026-12-16T09:00:00');
  await page.clock.install({ time: start });
  await page.clock.pauseAt(new Date(start.getTime() + 1000));
  await page.goto(BASE + (opts.hash ? `#${opts.hash}` : ''));
  await page.waitForFunction(() => 'kavora' in window);
  return { page, context };
}

const welcomeShown = async (page: Page): Promise<boolean> => (await page.$('#layer .welcome')) !== null;
const view = (page: Page): Promise<string> => page.evaluate(() => (window as unknown as K).kavora.view);
const doc = (page: Page): Promise<Record<string, unknown>> =>
  page.evaluate(() => JSON.parse(JSON.stringify((window as unknown as K).kavora.S)));

describe('the welcome', () => {
  it('opens 500 ms after a fresh start and speaks; "Start setup" speaks only the first question', async () => {
    const { page, context } = await openWithClock();
    await page.clock.runFor(450);
    assert.equal(await welcomeShown(page), false);
    await page.clock.runFor(100);
    assert.equal(await welcomeShown(page), true);
    await page.clock.runFor(50);
    assert.equal(spokenText(await spoken(page)), WELCOME.en);
    assert.ok((await spoken(page)).every((s) => s.voice === 'Alpha Online (Natural)'));

    await clearSpoken(page);
    await page.click('[data-welcome="guide"]');
    assert.equal(await view(page), 'setup');
    assert.equal(await welcomeShown(page), false);
    await page.clock.runFor(150);
    assert.deepEqual(await spoken(page), [], 'nothing before 200 ms');
    await page.clock.runFor(3000);
    assert.equal(spokenText(await spoken(page)), SETUP_QUESTIONS.profile.en);
    assert.equal(await page.$('.pulse'), null);
    const d = await doc(page);
    assert.equal(d.welcomed, true);
    assert.equal(d.welcomeV, 2);
    await context.close();
  });

  it('waits for the voices to arrive, and a browser that will not speak leaves the button pulsing until tapped', async () => {
    const { page, context } = await openWithClock({ blockSpeech: true });
    await page.clock.runFor(600);
    assert.equal(await welcomeShown(page), true);
    await page.clock.runFor(100);
    assert.ok(await page.$('#wsay.pulse'), 'blocked speech makes the button pulse');
    await page.evaluate(() => ((window as unknown as { __blockSpeech: boolean }).__blockSpeech = false));
    await clearSpoken(page);
    await page.click('#wsay');
    assert.equal(await page.$('#wsay.pulse'), null);
    assert.equal(spokenText(await spoken(page)), WELCOME.en);
    await context.close();

    // No voices yet: the welcome tries again every 150 ms and speaks once they are there.
    const late = await openWithClock({ voices: [] });
    await late.page.clock.runFor(600);
    assert.deepEqual(await spoken(late.page), []);
    await late.page.evaluate((v) => {
      const synth = window.speechSynthesis as unknown as { getVoices(): unknown[] };
      synth.getVoices = () => v.map((x) => ({ voiceURI: x.name, localService: true, ...x }));
    }, VOICES_FULL);
    await late.page.clock.runFor(200);
    const out = await spoken(late.page);
    assert.equal(spokenText(out), WELCOME.en);
    assert.equal(out[0]?.voice, 'Alpha Online (Natural)');
    await late.context.close();
  });

  it('speaks again in Roman Urdu after the language switch, and the look-around answer speaks its line', async () => {
    const { page, context } = await openWithClock();
    await page.clock.runFor(600);
    await clearSpoken(page);
    await page.click('#layer [data-glang="ur"]');
    assert.equal(await welcomeShown(page), true);
    await page.clock.runFor(50);
    assert.equal(spokenText(await spoken(page)), WELCOME.script, 'the Urdu voice reads the twin');
    assert.equal(await page.textContent('[data-welcome="form"]'), 'Is ke bajaye form bharein');
    await clearSpoken(page);
    await page.click('[data-welcome="sample"]');
    assert.equal(await welcomeShown(page), false);
    assert.equal(await view(page), 'home');
    assert.equal(spokenText(await spoken(page)), LOOK_AROUND.script);
    await context.close();
  });

  it('stays away when the Android host brings back books that answered it, before the half second is up', async () => {
    const host = 'window.KavoraHost = { postMessage() {} };';
    const { page, context } = await openWithClock({ extra: host });
    const answered = buildSample() as ReturnType<typeof buildSample> & { rev: number };
    answered.welcomed = true;
    answered.welcomeV = 2;
    answered.rev = 1e15;
    await page.clock.runFor(100);
    await page.evaluate((m) => (window as unknown as { __host(m: unknown): void }).__host(m), { type: 'restore', data: JSON.stringify(answered) });
    await page.clock.runFor(1000);
    assert.equal(await welcomeShown(page), false);
    await context.close();
  });

  it('does not come back after any answer, and comes back when closed without one', async () => {
    for (const answer of ['guide', 'form', 'sample']) {
      const { page, context } = await openPage(run.browser, { initScript: freshBooksScript() + fakeSpeech(), keepWelcome: true });
      await page.waitForSelector('#layer .welcome');
      await page.click(`[data-welcome="${answer}"]`);
      if (answer === 'form') assert.equal(await view(page), 'newproject');
      await reload(page, { keepWelcome: true });
      await page.waitForTimeout(800);
      assert.equal(await welcomeShown(page), false, `after "${answer}"`);
      await context.close();
    }
    const { page, context } = await openPage(run.browser, { initScript: freshBooksScript() + fakeSpeech(), keepWelcome: true });
    await page.waitForSelector('#layer .welcome');
    await page.keyboard.press('Escape');
    await reload(page, { keepWelcome: true });
    await page.waitForSelector('#layer .welcome');
    assert.equal((await doc(page)).welcomeV, undefined);
    await context.close();
  });
});

async function openAssistant(page: Page): Promise<void> {
  await page.click('#fab');
  await page.waitForSelector('#askform');
}

async function askTyped(page: Page, q: string): Promise<void> {
  await page.fill('#askq', q);
  await page.click('#askform button[type="submit"]');
}

describe('the assistant', () => {
  it('shows and reads the tip of the screen on show', async () => {
    const { page, context } = await openPage(run.browser, { initScript: freshBooksScript() + fakeSpeech(), hash: 'reports' });
    await openAssistant(page);
    assert.equal(await page.textContent('#asktip'), TIPS.reports?.en);
    await clearSpoken(page);
    await page.click('[data-asay]');
    assert.equal(spokenText(await spoken(page)), TIPS.reports?.en);
    await page.keyboard.press('Escape');
    await page.evaluate(() => (window as unknown as { kavora: { go(v: string): void } }).kavora.go('nosuchview'));
    await openAssistant(page);
    assert.equal(await page.textContent('#asktip'), TIPS.home?.en, 'a screen without a tip shows the home tip');
    await context.close();
  });

  it('answers a table of questions in both languages and takes the user there', async () => {
    const { page, context } = await openPage(run.browser, { initScript: freshBooksScript() + fakeSpeech() });
    const cases: [string, 'en' | 'ur', keyof typeof ANSWERS, string, string][] = [
      // question, language, answer row, view after "Take me there", report title (reports only)
      ['balance sheet dikhao', 'en', 'bs', 'reports', 'Balance Sheet'],
      ['How do I add a house?', 'en', 'newproject', 'newproject', ''],
      ['trial balance kahan hai', 'ur', 'tb', 'reports', 'Trial Balance'],
      ['account statement', 'ur', 'acct', 'reports', 'Account Statement'],
      ['JazzCash kaise add karun?', 'ur', 'accounts', 'accounts', ''],
      ['ghalat entry kaise mitayein', 'en', 'delete', 'entries', ''],
      ['support ka email', 'en', 'contact', 'contact', ''],
    ];
    for (const [q, lang, row, dest, title] of cases) {
      await page.evaluate((l) => {
        const k = (window as unknown as K).kavora;
        k.S.guideLang = l;
      }, lang);
      await openAssistant(page);
      await clearSpoken(page);
      await askTyped(page, q);
      const answer = ANSWERS[row];
      assert.equal(await page.textContent('#askans p:nth-child(1)'), `“${q}”`);
      assert.equal(await page.textContent('#askans p:nth-child(2)'), lang === 'ur' ? answer.ur : answer.en, q);
      assert.equal(spokenText(await spoken(page)), lang === 'ur' ? answer.script : answer.en, `${q} spoken`);
      await page.click('[data-asgo]');
      assert.equal(await page.$('#layer .sheet'), null, 'the sheet closes');
      assert.equal(await view(page), dest, q);
      if (title) assert.match((await page.textContent('.rpt-title h3')) ?? '', new RegExp(title, 'i'));
    }
    await context.close();
  });

  it('a chip asks its English text in Roman Urdu too; an unknown question gets the apology, unspoken', async () => {
    const { page, context } = await openPage(run.browser, { initScript: freshBooksScript() + fakeSpeech() });
    await page.click('#langbtn');
    await openAssistant(page);
    const chip = page.locator('[data-askex="How do I add a house?"]');
    assert.equal(await chip.textContent(), 'Naya ghar kaise add karun?');
    await clearSpoken(page);
    await chip.click();
    assert.equal(await page.inputValue('#askq'), 'How do I add a house?');
    assert.equal(await page.textContent('#askans p:nth-child(2)'), ANSWERS.newproject.ur);
    await clearSpoken(page);
    await askTyped(page, 'what is my address');
    assert.equal(await page.textContent('#askans p:nth-child(2)'), 'Maaf kijiye, samajh nahin aaya. FAQs dekhein ya humein email karein.');
    assert.deepEqual(await spoken(page), []);
    assert.ok(await page.$('#askans [data-go="faq"]'));
    assert.ok(await page.$('#askans [data-go="contact"]'));
    await context.close();
  });

  it('asks by voice, switches its language in place, and restarts the guided setup', async () => {
    const { page, context } = await openPage(run.browser, { initScript: freshBooksScript() + fakeSpeech() });
    await openAssistant(page);
    await page.click('#askmic');
    await hear(page, 'balance sheet kahan hai');
    assert.equal(await page.inputValue('#askq'), 'balance sheet kahan hai');
    assert.equal(await page.textContent('#askans p:nth-child(2)'), ANSWERS.bs.en);
    await page.click('#layer [data-glang="ur"]');
    assert.ok(await page.$('#askform'), 'the assistant opens again');
    assert.equal(await page.textContent('#asktip'), TIPS.home?.ur);
    await clearSpoken(page);
    await page.click('[data-sgreset]');
    assert.equal(await view(page), 'setup');
    assert.equal(await page.textContent('#sg_q'), SETUP_QUESTIONS.profile.ur);
    assert.equal(spokenText(await spoken(page)), SETUP_QUESTIONS.profile.script);
    assert.equal(await page.isHidden('#fab'), true);
    await context.close();
  });
});
