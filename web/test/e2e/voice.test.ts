// Spoken prompts, voice choice and one-shot listening, with the browser's speech faked.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { TIPS, VOICE_TEST } from '../../src/i18n/prompts.ts';
import { freshBooksScript, launcherAndBrowserPerFile, openPage, reload, sleep, waitFor } from './harness.ts';
import { cancels, clearSpoken, fakeSpeech, hear, recognitionError, recognitions, spoken, VOICES_FULL, VOICES_NO_URDU, type FakeVoice } from './fakeSpeech.ts';

const run = launcherAndBrowserPerFile();

type K = {
  kavora: {
    S: Record<string, unknown>;
    say(en: string, ur?: string, hooks?: Record<string, () => void>): void;
    listenOnce(btn: HTMLElement | null, onText: (t: string) => void): () => void;
    voiceCard(): string;
    save(): void;
  };
};

function setDoc(page: Page, fields: Record<string, unknown>): Promise<void> {
  return page.evaluate((f) => {
    Object.assign((window as unknown as K).kavora.S, f);
    (window as unknown as K).kavora.save();
  }, fields);
}

function say(page: Page, en: string, ur = ''): Promise<void> {
  return page.evaluate(([e, u]) => (window as unknown as K).kavora.say(e as string, u as string), [en, ur]);
}

async function openWith(voices: FakeVoice[], extra = ''): Promise<{ page: Page; close(): Promise<void> }> {
  const { page, context } = await openPage(run.browser, { initScript: freshBooksScript() + fakeSpeech(voices) + extra });
  // The welcome a new user gets has been spoken and closed by now.
  await clearSpoken(page);
  return { page, close: () => context.close() };
}

async function showVoiceCard(page: Page): Promise<void> {
  await page.evaluate(() => {
    (document.getElementById('view') as HTMLElement).innerHTML = (window as unknown as K).kavora.voiceCard();
  });
}

describe('say in the browser', () => {
  it('speaks English one sentence at a time with the most natural home voice, one cancel per prompt', async () => {
    const { page, close } = await openWith(VOICES_FULL);
    await say(page, 'First sentence. Second one? Third!');
    assert.deepEqual(await spoken(page), [
      { text: 'First sentence.', lang: 'en-PK', voice: 'Alpha Online (Natural)', rate: 1 },
      { text: 'Second one?', lang: 'en-PK', voice: 'Alpha Online (Natural)', rate: 1 },
      { text: 'Third!', lang: 'en-PK', voice: 'Alpha Online (Natural)', rate: 1 },
    ]);
    assert.equal(await cancels(page), 1);
    await say(page, 'Newest wins.');
    assert.equal(await cancels(page), 2);
    await close();
  });

  it('reads Roman Urdu as its Urdu-script twin with an Urdu voice, else with an English voice', async () => {
    const { page, close } = await openWith(VOICES_FULL);
    await setDoc(page, { guideLang: 'ur' });
    const cases: [string, string, string, string, string][] = [
      // en, ur, first spoken sentence, voice, lang
      [TIPS.faq.en, TIPS.faq.ur, TIPS.faq.script, 'Urdu Natural', 'ur-PK'],
      ['Ready.', 'House 9 tayyar hai. Ab pehla kharcha likhein. Mic dabayein aur bolein, maslan: Plot payment pachasi lakh bank.', 'House 9 تیار ہے۔', 'Urdu Natural', 'ur-PK'],
      ['English only.', '', 'English only.', 'Alpha Online (Natural)', 'en-PK'],
      ['No twin.', 'Yeh jumla table mein nahin.', 'Yeh jumla table mein nahin.', 'Alpha Online (Natural)', 'en-PK'],
    ];
    for (const [en, ur, first, voice, lang] of cases) {
      await clearSpoken(page);
      await say(page, en, ur);
      const out = await spoken(page);
      assert.equal(out[0]?.text, first, `first sentence for ${ur || en}`);
      assert.ok(out.every((s) => s.voice === voice && s.lang === lang), `${voice} ${lang} for ${ur || en}: ${JSON.stringify(out)}`);
    }
    await close();
  });

  it('without an Urdu voice reads Roman Urdu with the English voice and the card warns', async () => {
    const { page, close } = await openWith(VOICES_NO_URDU);
    await setDoc(page, { guideLang: 'ur' });
    await say(page, TIPS.faq.en, TIPS.faq.ur);
    assert.deepEqual(await spoken(page), [{ text: TIPS.faq.ur, lang: 'en-PK', voice: 'Alpha Online (Natural)', rate: 1 }]);
    await showVoiceCard(page);
    const warning = await page.textContent('.voicewarn');
    assert.match(warning ?? '', /No Urdu voice found on this device, so Roman Urdu is read with an English voice\./);
    assert.match(warning ?? '', /Windows: Settings → Time & language → Speech → Add voices → Urdu \(Pakistan\)\./);
    await close();
  });

  it('with only en-US voices takes the best of them at rate 0.95, with only en-ZA the default voice', async () => {
    const us = await openWith([{ name: 'US A', lang: 'en-US' }, { name: 'US Google', lang: 'en-US' }, { name: 'ZA Natural', lang: 'en-ZA' }]);
    await say(us.page, 'Hello.');
    assert.deepEqual(await spoken(us.page), [{ text: 'Hello.', lang: 'en-US', voice: 'US Google', rate: 0.95 }]);
    await us.close();
    const za = await openWith([{ name: 'ZA Natural', lang: 'en-ZA' }]);
    await say(za.page, 'Hello.');
    assert.deepEqual(await spoken(za.page), [{ text: 'Hello.', lang: '', voice: null, rate: 0.95 }]);
    await za.close();
  });

  it('calls onblocked once when the browser refuses to speak', async () => {
    const { page, context } = await openPage(run.browser, { initScript: freshBooksScript() + fakeSpeech(VOICES_FULL, { blockSpeech: true }) });
    // Plain script text: the hook object must reach the page as written.
    await page.evaluate(`window.blocked = 0; kavora.say('One. Two. Three.', '', { onblocked() { window.blocked++; } });`);
    await sleep(100);
    assert.equal(await page.evaluate(() => (window as unknown as { blocked: number }).blocked), 1);
    await context.close();
  });
});

describe('voice choice and the voice test', () => {
  it('is silent while guidance is off, yet both test buttons speak and leave the settings as they were', async () => {
    const { page, close } = await openWith(VOICES_FULL);
    await setDoc(page, { voiceGuide: false, guideLang: 'en' });
    await say(page, 'Not heard.');
    assert.deepEqual(await spoken(page), []);
    await showVoiceCard(page);
    await page.click('[data-vtest="ur"]');
    await page.click('[data-vtest="en"]');
    const out = await spoken(page);
    assert.deepEqual(
      out.map((s) => [s.text, s.voice]),
      [
        [VOICE_TEST.script, 'Urdu Natural'],
        ['Assalam-o-Alaikum.', 'Alpha Online (Natural)'],
        ['This is the voice Dovrel Kavora will use to guide you.', 'Alpha Online (Natural)'],
      ],
    );
    const after = await page.evaluate(() => ({ g: (window as unknown as K).kavora.S.voiceGuide, l: (window as unknown as K).kavora.S.guideLang }));
    assert.deepEqual(after, { g: false, l: 'en' });
    await close();
  });

  it('keeps a chosen voice across a reload and lists natural voices first, names escaped', async () => {
    const evil = '<img src=x onerror="window.hacked=1">';
    const { page, close } = await openWith([...VOICES_FULL, { name: evil, lang: 'en-GB' }]);
    await showVoiceCard(page);
    const options = await page.$$eval('#vp_en option', (els) => els.map((o) => o.textContent));
    assert.deepEqual(options, [
      'Automatic (best available)',
      'Alpha Online (Natural) ★ natural · en-PK',
      `${evil} · en-GB`,
      'Google English · en_IN',
      'US Plain · en-US',
    ]);
    assert.equal(await page.$('#vp_en img'), null);
    await page.selectOption('#vp_en', 'US Plain');
    await reload(page);
    await clearSpoken(page);
    await say(page, 'Picked.');
    assert.deepEqual(await spoken(page), [{ text: 'Picked.', lang: 'en-US', voice: 'US Plain', rate: 0.95 }]);
    await showVoiceCard(page);
    assert.equal(await page.inputValue('#vp_en'), 'US Plain');
    assert.equal(await page.evaluate(() => (window as unknown as { hacked?: number }).hacked), undefined);
    await close();
  });
});

const FAKE_ANDROID = `
  window.__sent = [];
  window.KavoraHost = { postMessage(text) { window.__sent.push(JSON.parse(text)); } };
`;

/** Forgets the commands sent so far (the welcome a new user gets is spoken through the host). */
function forgetSent(page: Page): Promise<void> {
  return page.evaluate(() => {
    (window as unknown as { __sent: unknown[] }).__sent = [];
  });
}

function sent(page: Page): Promise<Record<string, unknown>[]> {
  return page.evaluate(() => (window as unknown as { __sent: Record<string, unknown>[] }).__sent);
}

describe('say and the voice card in the Android host', () => {
  it('hands prompts to the host: English as en-IN, the Urdu twin as ur-PK with the Roman text as alt', async () => {
    const { page, close } = await openWith(VOICES_FULL, FAKE_ANDROID);
    await forgetSent(page);
    await setDoc(page, { voicePick: { en: 'Host English', ur: 'Host Urdu' } });
    await say(page, 'Hello there.', TIPS.faq.ur);
    await setDoc(page, { guideLang: 'ur' });
    await say(page, 'Hello there.', TIPS.faq.ur);
    await say(page, 'Hello there.', 'Koi twin nahin.');
    const says = (await sent(page)).filter((m) => m.cmd === 'say');
    assert.deepEqual(says, [
      { cmd: 'say', text: 'Hello there.', lang: 'en-IN', voice: 'Host English' },
      { cmd: 'say', text: TIPS.faq.script, lang: 'ur-PK', alt: TIPS.faq.ur, voice: 'Host Urdu' },
      { cmd: 'say', text: 'Koi twin nahin.', lang: 'en-IN', voice: 'Host English' },
    ]);
    assert.deepEqual(await spoken(page), [], 'the browser speaks nothing itself');
    await close();
  });

  it('asks the host for its voices once and lists them', async () => {
    const { page, close } = await openWith(VOICES_FULL, FAKE_ANDROID);
    await showVoiceCard(page);
    await showVoiceCard(page);
    assert.equal((await sent(page)).filter((m) => m.cmd === 'voices').length, 2, 'asked again while the host has not answered');
    await page.evaluate(() =>
      (window as unknown as { __host(m: unknown): void }).__host({
        type: 'voices',
        list: [{ name: 'hi-voice', locale: 'ur-PK', natural: true }, { name: 'en-x', locale: 'en-IN', natural: false }],
      }),
    );
    await showVoiceCard(page);
    assert.equal((await sent(page)).filter((m) => m.cmd === 'voices').length, 2);
    assert.deepEqual(await page.$$eval('#vp_ur option', (els) => els.map((o) => o.textContent)), [
      'Automatic (best available)',
      'hi-voice ★ natural · ur-PK',
    ]);
    assert.equal(await page.$('.voicewarn'), null);
    await close();
  });
});

function startListening(page: Page): Promise<void> {
  return page.evaluate(() => {
    const w = window as unknown as K & { heard: string[]; stopIt: () => void };
    let btn = document.getElementById('testmic');
    if (!btn) {
      btn = document.createElement('button');
      btn.id = 'testmic';
      document.body.appendChild(btn);
    }
    w.heard = w.heard ?? [];
    w.stopIt = w.kavora.listenOnce(btn, (t) => w.heard.push(t));
  });
}

function heard(page: Page): Promise<string[]> {
  return page.evaluate(() => (window as unknown as { heard: string[] }).heard);
}

async function notice(page: Page): Promise<string | null> {
  const el = await page.$('.toast');
  return el ? el.textContent() : null;
}

describe('listenOnce', () => {
  it('stops speaking, shows the listening look, passes the first final text once', async () => {
    const { page, close } = await openWith(VOICES_FULL);
    await say(page, 'Speaking.');
    const before = await cancels(page);
    await startListening(page);
    assert.equal(await cancels(page), before + 1);
    assert.equal(await page.getAttribute('#testmic', 'class'), 'on');
    assert.deepEqual(await recognitions(page), [{ lang: 'en-PK', stopped: false }]);
    await hear(page, 'Kamran 50');
    await hear(page, 'second final text');
    assert.deepEqual(await heard(page), ['Kamran 50']);
    assert.equal(await page.getAttribute('#testmic', 'class'), '');
    await close();
  });

  it('reports each error with its notice, and our own stop with none', async () => {
    const { page, close } = await openWith(VOICES_FULL);
    const cases: [string, string | null][] = [
      ['not-allowed', 'Allow microphone access for Dovrel Kavora, or type instead.'],
      ['service-not-allowed', 'Allow microphone access for Dovrel Kavora, or type instead.'],
      ['network', 'Voice needs an internet connection on this device.'],
      ['no-speech', 'Could not hear clearly. Try again.'],
      ['aborted', null],
    ];
    for (const [code, want] of cases) {
      await page.evaluate(() => document.querySelectorAll('.toast').forEach((t) => t.remove()));
      await startListening(page);
      await recognitionError(page, code);
      assert.equal(await notice(page), want, code);
      assert.equal(await page.getAttribute('#testmic', 'class'), '', `look off after ${code}`);
    }
    await close();
  });

  it('a second tap stops the first listening instead of starting another; a late answer is dropped', async () => {
    const { page, close } = await openWith(VOICES_FULL);
    await startListening(page);
    await startListening(page);
    assert.deepEqual(await recognitions(page), [{ lang: 'en-PK', stopped: true }]);
    await sleep(50);
    assert.equal(await notice(page), null, 'the abort of our own stop is no failure');
    await hear(page, 'too late');
    assert.deepEqual(await heard(page), []);
    assert.equal(await page.getAttribute('#testmic', 'class'), '');
    // The returned stop works the same way.
    await startListening(page);
    await page.evaluate(() => (window as unknown as { stopIt(): void }).stopIt());
    await hear(page, 'also too late');
    assert.deepEqual(await heard(page), []);
    assert.equal((await recognitions(page)).length, 2);
    await close();
  });

  it('without speech recognition tells the user to type', async () => {
    const { page, close } = await openWith(VOICES_FULL, 'delete window.SpeechRecognition; delete window.webkitSpeechRecognition;');
    await startListening(page);
    await waitFor(async () => (await notice(page)) !== null, 2000, 'notice');
    assert.equal(await notice(page), 'Voice input is not available on this device. Please type instead.');
    await close();
  });
});
