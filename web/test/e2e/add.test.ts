// The add-entry screen against the real launcher: typed, spoken and example sentences,
// the draft form, every refusal, the saved notice and the negative-balance warning,
// and the microphone on the browser's recognition, on the Android host and on neither.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import type { BrowserContext, Page } from 'playwright-core';
import { buildSample, iso } from '../../src/core/index.ts';
import { launcherAndBrowserPerFile, openPage, pageErrors, reload, setStoredBooks, storedBooks, waitFor } from './harness.ts';

const run = launcherAndBrowserPerFile();

// A stand-in for the browser's speech recognition: every recognizer is kept, and the
// test makes the latest (or any earlier) one report results, errors and its end.
const FAKE_RECOGNITION = `
  window.__recs = [];
  class FakeRecognition {
    constructor() {
      this.lang = ''; this.interimResults = false; this.maxAlternatives = 0; this.stops = 0; this.started = false;
      this.onresult = null; this.onerror = null; this.onend = null;
      window.__recs.push(this);
    }
    start() { this.started = true; }
    stop() { this.stops++; }
  }
  window.SpeechRecognition = FakeRecognition;
  window.__speak = (text, isFinal, at) => {
    const r = window.__recs[at ?? window.__recs.length - 1];
    r.onresult({ results: [{ isFinal, 0: { transcript: text } }] });
  };
  window.__recEnd = (at) => window.__recs[at ?? window.__recs.length - 1].onend();
  window.__recError = (code) => window.__recs[window.__recs.length - 1].onerror({ error: code });
`;

// When the books leave for the launcher and when a form was submitted, by the page's clock.
const POST_CLOCK = `
  window.__posts = [];
  const realFetch = window.fetch.bind(window);
  window.fetch = (url, init) => {
    if (init && init.method === 'POST' && String(url).endsWith('/api/state')) window.__posts.push(performance.now());
    return realFetch(url, init);
  };
  document.addEventListener('submit', () => { window.__submitAt = performance.now(); }, true);
`;

const NO_RECOGNITION = `
  delete window.SpeechRecognition;
  delete window.webkitSpeechRecognition;
`;

const FAKE_ANDROID_HOST = `
  window.__sent = [];
  window.KavoraHost = { postMessage(text) { window.__sent.push(JSON.parse(text)); } };
`;

const TYPED = 'tile mistri ko 45 hazar cash diye';

type Kavora = {
  view: string;
  S: { lang?: string; activeId?: string; projects: { id: string; entries: Record<string, unknown>[] }[] };
  go(v: string): void;
  setLang(l: string): void;
};

function kavora<T>(page: Page, fn: (k: Kavora) => T): Promise<T> {
  return page.evaluate(`(${fn.toString()})(window.kavora)`) as Promise<T>;
}

/**
 * A page on the add-entry screen with the sample books. The stored copy carries a
 * revision above anything an earlier test of this file left in books.json, so every
 * test starts from the same two houses.
 */
async function addScreen(initScript = FAKE_RECOGNITION, host: 'win' | 'android' = 'win'): Promise<{ page: Page; context: BrowserContext }> {
  const { page, context } = await openPage(run.browser, { hash: 'add', initScript });
  const doc = { ...buildSample(), welcomed: true, welcomeV: 2, rev: host === 'win' ? Date.now() : 1 };
  await setStoredBooks(page, JSON.stringify(doc));
  await reload(page);
  assert.equal(await kavora(page, (k) => k.view), 'add');
  return { page, context };
}

async function draftFields(page: Page): Promise<Record<string, string | null>> {
  return page.evaluate(() => {
    const out: Record<string, string | null> = {};
    for (const id of ['f_type', 'f_date', 'f_cat', 'f_sub', 'f_partner', 'f_amt', 'f_acct', 'f_to', 'f_desc']) {
      const el = document.getElementById(id) as HTMLInputElement | HTMLSelectElement | null;
      out[id] = el ? el.value : null;
    }
    return out;
  });
}

function toastText(page: Page): Promise<string | null> {
  return page.evaluate(() => document.querySelector('.toast')?.textContent ?? null);
}

function entriesOf(page: Page, project = 'p1'): Promise<Record<string, unknown>[]> {
  return kavora(page, (k) => k.S.projects).then((ps) => ps.find((p) => p.id === project)?.entries ?? []);
}

async function typeSentence(page: Page, text: string): Promise<void> {
  await page.fill('#cmd', text);
  await page.click('#cmdform button[type="submit"]');
}

function heard(page: Page): Promise<string> {
  return page.innerText('#heard');
}

describe('a typed sentence', () => {
  it('becomes a draft, is corrected, saved, shown first on the ledger and reaches books.json after the hand-over', async () => {
    const { page, context } = await addScreen(FAKE_RECOGNITION + POST_CLOCK);
    const before = (await entriesOf(page)).length;
    await typeSentence(page, TYPED);
    assert.deepEqual(await draftFields(page), {
      f_type: 'pay', f_date: iso(new Date()),
      f_cat: 'tile', f_sub: 'lab', f_partner: null, f_amt: '45000', f_acct: 'cash', f_to: null, f_desc: TYPED,
    });
    assert.equal(await heard(page), `“${TYPED}”`);
    assert.equal(await page.getAttribute('#draft', 'class'), 'card sec parsed');
    assert.equal(await page.innerText('#draft .sec-h'), 'Check and save\n✓ Understood');

    await page.fill('#f_amt', '30,000.40');
    await page.selectOption('#f_sub', 'mat');
    await page.fill('#f_desc', 'Tile <b>mistri</b> & co');
    await page.click('#entryform button[type="submit"]');
    assert.equal(await toastText(page), 'Saved Rs 30,000. Each 1% share = Rs 300.');
    assert.equal(await kavora(page, (k) => k.view), 'entries');
    const entries = await entriesOf(page);
    assert.equal(entries.length, before + 1);
    const saved = entries[entries.length - 1] ?? {};
    const { id, date, ...rest } = saved;
    assert.deepEqual(rest, { type: 'pay', amount: 30000, acct: 'cash', desc: 'Tile <b>mistri</b> & co', cat: 'tile', sub: 'mat' });
    assert.match(String(date), /^\d{4}-\d{2}-\d{2}$/);
    assert.equal(await page.innerText('#view .li .t'), 'Tile <b>mistri</b> & co', 'the new entry is the first row, escaped');

    await waitFor(() => (run.launcher.books() ?? '').includes(`"id":"${String(id)}"`), 10_000, 'books.json with the entry');
    const [posts, submitAt] = await page.evaluate(() => {
      const w = window as unknown as { __posts: number[]; __submitAt: number };
      return [w.__posts, w.__submitAt] as const;
    });
    assert.equal(posts.length, 1);
    assert.ok((posts[0] ?? 0) - submitAt >= 800, `handed over ${(posts[0] ?? 0) - submitAt} ms after the save`);
    assert.equal(run.launcher.books(), await storedBooks(page));

    await page.click('#sidenav [data-go="add"]');
    assert.equal(await page.innerText('#draft .sec-h'), 'Manual entry', 'the saved draft is forgotten');
    assert.equal(await page.inputValue('#cmd'), '');
    assert.equal(await page.$('[data-act="cleardraft"]'), null);
    assert.deepEqual(pageErrors(page), []);
    await context.close();
  });

  it('binds each form and the microphone once, however often the draft card is redrawn', async () => {
    const { page, context } = await addScreen();
    await typeSentence(page, 'Tile mistri 60 hazar cash');
    await page.selectOption('#f_type', 'sale');
    await page.selectOption('#f_type', 'pay');
    await page.click('[data-ex="Mistri ki mazdoori 45 hazar"]');
    await page.fill('#f_amt', '1');
    await typeSentence(page, 'Tile mistri 60 hazar cash');
    assert.equal((await draftFields(page)).f_amt, '60000', 'a new sentence replaces the corrected draft');
    await typeSentence(page, '   ');
    assert.equal((await draftFields(page)).f_amt, '60000', 'a blank box reads nothing');
    const cdp = await context.newCDPSession(page);
    const listeners = async (id: string, type: string): Promise<number> => {
      const { result } = await cdp.send('Runtime.evaluate', { expression: `document.getElementById('${id}')` });
      const { listeners: all } = await cdp.send('DOMDebugger.getEventListeners', { objectId: result.objectId ?? '' });
      return all.filter((l) => l.type === type).length;
    };
    assert.deepEqual(
      [await listeners('cmdform', 'submit'), await listeners('mic', 'click'), await listeners('entryform', 'submit')],
      [1, 1, 1],
    );
    await context.close();
  });
});

describe('the draft form', () => {
  it('an example chip fills the box and gives its draft', async () => {
    const { page, context } = await addScreen();
    await page.click('[data-ex="Tile mistri 60 hazar cash"]');
    assert.equal(await page.inputValue('#cmd'), 'Tile mistri 60 hazar cash');
    const f = await draftFields(page);
    assert.deepEqual([f.f_type, f.f_cat, f.f_sub, f.f_amt, f.f_acct], ['pay', 'tile', 'lab', '60000', 'cash']);
    assert.equal(await page.innerText('#f_cat option:checked'), 'Tile & marble');
    assert.equal(await page.innerText('#f_sub option:checked'), 'Labour');
    assert.equal(await heard(page), '“Tile mistri 60 hazar cash”');
    assert.equal(await page.$$eval('[data-ex]', (els) => els.length), 8);
    await context.close();
  });

  it('re-drafts on a change of type or category and keeps the draft across views', async () => {
    const { page, context } = await addScreen();
    assert.equal(await page.innerText('#draft .sec-h'), 'Manual entry');
    await page.selectOption('#f_type', 'capital');
    assert.equal(await page.$('#f_cat'), null);
    assert.equal(await page.$('#f_sub'), null);
    assert.equal(await page.innerText('#f_partner option:checked'), 'Choose…');
    assert.equal(await page.innerText('#draft .sec-h'), 'Check and save\n✓ Understood');
    assert.equal(await page.innerText('label[for="f_acct"]'), 'Received in');

    await page.click('[data-ex="Mistri ki mazdoori 45 hazar"]');
    assert.equal(await page.innerText('.draftnotes'), 'Category guessed — please check');
    await page.fill('#f_desc', 'Mistri — week 3');
    await page.selectOption('#f_acct', 'w1');
    await page.selectOption('#f_cat', 'comm');
    let f = await draftFields(page);
    assert.deepEqual([f.f_cat, f.f_amt, f.f_acct, f.f_desc], ['comm', '45000', 'w1', 'Mistri — week 3']);
    assert.equal(await page.isDisabled('#f_sub'), true);
    assert.equal(await page.$('.draftnotes'), null, 'the guess note goes once a category is chosen');

    await page.selectOption('#f_type', 'contra');
    assert.deepEqual(await page.$$eval('label', (ls) => ls.map((l) => l.textContent).filter((t) => t === 'From' || t === 'To')), ['From', 'To']);
    await page.selectOption('#f_type', 'pay');
    f = await draftFields(page);
    assert.deepEqual([f.f_cat, f.f_sub], ['grey', 'mat']);

    await page.fill('#f_amt', '5 lakh');
    await page.click('#sidenav [data-go="home"]');
    await page.click('#sidenav [data-go="add"]');
    f = await draftFields(page);
    assert.deepEqual([f.f_type, f.f_cat, f.f_amt, f.f_acct, f.f_desc], ['pay', 'grey', '5 lakh', 'w1', 'Mistri — week 3']);
    await page.click('#entryform button[type="submit"]');
    assert.equal(await toastText(page), 'Saved Rs 5,00,000. Each 1% share = Rs 5,000.');
    await context.close();
  });

  it('a draft is dropped when another house is opened', async () => {
    const { page, context } = await addScreen();
    await page.click('[data-ex="Kal sariya 1.2 lakh bank transfer"]');
    assert.equal((await draftFields(page)).f_acct, 'bank1');
    await page.click('#projbtn');
    await page.click('[data-proj="p2"]');
    assert.equal(await page.innerText('#draft .sec-h'), 'Manual entry');
    assert.equal((await draftFields(page)).f_amt, '');
    await context.close();
  });

  it('shows a sentence with markup as text, and Discard forgets the draft', async () => {
    const { page, context } = await addScreen();
    const sentence = '<b>cement</b> "5000" <img src=x>';
    await typeSentence(page, sentence);
    assert.equal(await heard(page), `“${sentence}”`);
    assert.equal(await page.$('#heard b, #draft b, #draft img'), null);
    assert.equal((await draftFields(page)).f_desc, sentence);
    await page.click('[data-act="cleardraft"]');
    assert.equal(await page.innerText('#draft .sec-h'), 'Manual entry');
    assert.equal(await heard(page), 'Tap the mic and say the entry');
    await context.close();
  });
});

describe('refused saves', () => {
  const cases: [string, (page: Page) => Promise<void>, string][] = [
    ['a negative amount', async (page) => {
      await typeSentence(page, TYPED);
      await page.fill('#f_amt', '-5000');
    }, 'Could not read the amount. Type it in figures, e.g. 45000, 45,000 or 45 hazar.'],
    ['words that are no amount', async (page) => {
      await typeSentence(page, TYPED);
      await page.fill('#f_amt', 'pachas');
    }, 'Could not read the amount. Type it in figures, e.g. 45000, 45,000 or 45 hazar.'],
    ['no amount', async (page) => {
      await typeSentence(page, 'cement bori');
    }, 'Enter an amount greater than zero.'],
    ['a five-digit year', async (page) => {
      await typeSentence(page, TYPED);
      // The date field takes years of up to six digits from the keyboard.
      await page.evaluate(() => {
        const date = document.getElementById('f_date') as HTMLInputElement;
        date.value = '20266-01-01';
      });
    }, 'Choose a valid date.'],
    ['capital without a partner', async (page) => {
      await typeSentence(page, 'capital 5 lakh bank');
    }, 'Choose which partner this is for.'],
    ['a claim dated before the sale', async (page) => {
      await typeSentence(page, 'Buyer claim leakage repair 8000');
      await page.fill('#f_date', '2026-09-04');
    }, 'Contingency claims start after the house is sold.'],
    ['a transfer from cash to cash', async (page) => {
      await page.selectOption('#f_type', 'contra');
      await page.fill('#f_amt', '5000');
      await page.selectOption('#f_acct', 'cash');
      await page.selectOption('#f_to', 'cash');
    }, 'Choose two different accounts for a transfer.'],
  ];
  for (const [what, fill, notice] of cases) {
    it(`${what}: "${notice}", nothing changes`, async () => {
      const { page, context } = await addScreen();
      await fill(page);
      const stored = await storedBooks(page);
      const entries = JSON.stringify(await entriesOf(page));
      const form = await draftFields(page);
      await page.click('#entryform button[type="submit"]');
      assert.equal(await toastText(page), notice);
      assert.equal(await kavora(page, (k) => k.view), 'add');
      assert.equal(await storedBooks(page), stored);
      assert.equal(JSON.stringify(await entriesOf(page)), entries);
      assert.deepEqual(await draftFields(page), form, 'the form keeps every value');
      await context.close();
    });
  }
});

describe('after saving', () => {
  it('warns about the negative cash balance 2.7 s after the saved notice, for 4.2 s, on the ledger', async () => {
    const { page, context } = await addScreen();
    // Notices come and go by the page's own clock, so they are timed in the page.
    await page.evaluate(() => {
      const seen: { text: string; added: number; removed?: number }[] = [];
      (window as unknown as { __notices: typeof seen }).__notices = seen;
      new MutationObserver((records) => {
        for (const r of records) {
          r.addedNodes.forEach((n) => {
            if (n instanceof HTMLElement && n.classList.contains('toast')) seen.push({ text: n.textContent ?? '', added: performance.now() });
          });
          r.removedNodes.forEach((n) => {
            const note = seen.find((x) => n instanceof HTMLElement && x.text === n.textContent && x.removed === undefined);
            if (note) note.removed = performance.now();
          });
        }
      }).observe(document.body, { childList: true });
    });
    await typeSentence(page, TYPED);
    await page.click('#entryform button[type="submit"]');
    const warning = 'Heads up: Cash in hand balance is now negative. Add a capital call or a transfer.';
    type Notice = { text: string; added: number; removed?: number };
    const notices = (): Promise<Notice[]> => page.evaluate(() => (window as unknown as { __notices: Notice[] }).__notices);
    await waitFor(async () => (await notices()).some((n) => n.text === warning && n.removed !== undefined), 10_000, 'the warning to come and go');
    const [saved, warned, ...rest] = await notices();
    assert.equal(saved?.text, 'Saved Rs 45,000. Each 1% share = Rs 450.');
    assert.equal(warned?.text, warning);
    assert.deepEqual(rest, []);
    const delay = (warned?.added ?? 0) - (saved?.added ?? 0);
    const shown = (warned?.removed ?? 0) - (warned?.added ?? 0);
    // The saved notice is seen only once the ledger is drawn, a little after its timer started.
    assert.ok(delay >= 2500 && delay < 3700, `warning ${delay} ms after the saved notice`);
    assert.ok(shown >= 4190 && shown < 5200, `warning shown for ${shown} ms`);
    assert.equal(await kavora(page, (k) => k.view), 'entries');
    await context.close();
  });
});

describe('the microphone with the browser\'s recognition', () => {
  it('hears a spoken sentence in the chosen language, drafts it and saves it', async () => {
    const { page, context } = await addScreen();
    assert.equal(await page.getAttribute('[data-lang="en-PK"]', 'aria-pressed'), 'true');
    await page.click('[data-lang="ur-PK"]');
    assert.equal(await kavora(page, (k) => k.S.lang), 'ur-PK');
    assert.equal(JSON.parse((await storedBooks(page)) ?? '{}').lang, 'ur-PK');
    assert.equal(await page.getAttribute('[data-lang="ur-PK"]', 'aria-pressed'), 'true');

    await page.click('#mic');
    assert.deepEqual(
      await page.evaluate(() => {
        const r = (window as unknown as { __recs: { lang: string; interimResults: boolean; maxAlternatives: number; started: boolean }[] }).__recs[0];
        return r && [r.lang, r.interimResults, r.maxAlternatives, r.started];
      }),
      ['ur-PK', true, 1, true],
    );
    assert.equal(await page.getAttribute('#mic', 'class'), 'bigmic on');
    assert.equal(await page.getAttribute('#mic', 'aria-label'), 'Stop listening');
    assert.equal(await heard(page), 'Listening… bolein');
    await page.evaluate(() => (window as unknown as { __speak(t: string, f: boolean): void }).__speak('Kamran ne 5 lakh', false));
    assert.equal(await heard(page), 'Kamran ne 5 lakh');
    await page.evaluate(() => (window as unknown as { __speak(t: string, f: boolean): void }).__speak('Kamran ne 5 lakh capital jama karaya bank se', true));
    const f = await draftFields(page);
    assert.deepEqual([f.f_type, f.f_partner, f.f_amt, f.f_acct], ['capital', 'a', '500000', 'bank1']);
    assert.equal(await heard(page), '“Kamran ne 5 lakh capital jama karaya bank se”');
    assert.equal(await page.getAttribute('#mic', 'class'), 'bigmic', 'the sentence ends listening');
    assert.equal(await page.getAttribute('#mic', 'aria-label'), 'Start speaking');
    await page.selectOption('#f_partner', 'b');
    await page.click('#entryform button[type="submit"]');
    assert.equal(await toastText(page), 'Saved Rs 5,00,000.');
    const last = (await entriesOf(page)).at(-1) ?? {};
    assert.deepEqual([last.type, last.partner, last.amount, last.acct, last.cat], ['capital', 'b', 500000, 'bank1', undefined]);
    assert.equal(await page.innerText('#view .li .t'), 'Kamran ne 5 lakh capital jama karaya bank se');
    await waitFor(() => (run.launcher.books() ?? '').includes(`"id":"${String(last.id)}"`), 10_000, 'books.json with the entry');
    await context.close();
  });

  it('keeps listening across a view change, drafts a sentence heard meanwhile, and a stop tap needs no end event', async () => {
    const { page, context } = await addScreen();
    await page.click('#mic');
    await page.click('#sidenav [data-go="home"]');
    await page.click('#sidenav [data-go="add"]');
    assert.equal(await page.getAttribute('#mic', 'class'), 'bigmic on', 'still listening after coming back');
    assert.equal(await heard(page), 'Listening… bolein');
    await page.click('#mic');
    assert.equal(await page.getAttribute('#mic', 'class'), 'bigmic', 'idle at once, without an end event');
    assert.equal(await heard(page), 'Tap the mic and say the entry', 'nothing was heard');
    assert.equal(await page.evaluate(() => (window as unknown as { __recs: { stops: number }[] }).__recs[0]?.stops), 1);
    await page.evaluate(() => (window as unknown as { __speak(t: string, f: boolean, at: number): void }).__speak('late words 5000', true, 0));
    assert.equal(await page.innerText('#draft .sec-h'), 'Manual entry', 'a stopped session reports nothing');

    await page.click('#mic');
    await page.click('#sidenav [data-go="home"]');
    await page.evaluate(() => (window as unknown as { __speak(t: string, f: boolean): void }).__speak('Tile mistri 60 hazar cash', true));
    await page.evaluate(() => (window as unknown as { __recEnd(at: number): void }).__recEnd(0));
    await page.click('#sidenav [data-go="add"]');
    assert.equal(await page.getAttribute('#mic', 'class'), 'bigmic');
    assert.equal((await draftFields(page)).f_amt, '60000');
    assert.equal(await heard(page), '“Tile mistri 60 hazar cash”');
    assert.deepEqual(pageErrors(page), []);
    await context.close();
  });

  it('tells each kind of recognition error and leaves the draft as it was', async () => {
    const { page, context } = await addScreen();
    await typeSentence(page, TYPED);
    const cases: [string, string][] = [
      ['not-allowed', 'Allow microphone access for Dovrel Kavora, or type the entry.'],
      ['network', 'Voice needs an internet connection on this device. You can type the entry.'],
      ['no-speech', 'Could not hear clearly — try again or type it.'],
    ];
    for (const [code, notice] of cases) {
      await page.click('#mic');
      await page.evaluate((c) => (window as unknown as { __recError(c: string): void }).__recError(c), code);
      assert.equal(await toastText(page), notice);
      assert.equal(await page.getAttribute('#mic', 'class'), 'bigmic');
      assert.equal(await heard(page), `“${TYPED}”`);
    }
    await page.click('#mic');
    await page.evaluate(() => (window as unknown as { __speak(t: string, f: boolean): void }).__speak('cement do', false));
    await page.evaluate(() => (window as unknown as { __recEnd(): void }).__recEnd());
    assert.equal(await heard(page), 'cement do', 'words heard stay on the line');
    assert.equal((await draftFields(page)).f_amt, '45000');
    await context.close();
  });
});

describe('the microphone elsewhere', () => {
  it('without recognition says so and puts the focus in the type-in box', async () => {
    const { page, context } = await addScreen(NO_RECOGNITION);
    await page.click('#mic');
    assert.equal(await toastText(page), 'Voice input is not available on this device. Please type the entry.');
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'cmd');
    assert.equal(await page.getAttribute('#mic', 'class'), 'bigmic');
    await context.close();
  });

  it('on the Android host listens through the bridge, and a stop tap ends listening without "speechEnd"', async () => {
    const { page, context } = await addScreen(FAKE_ANDROID_HOST, 'android');
    const sent = (): Promise<{ cmd: string; lang?: string }[]> =>
      page.evaluate(() => (window as unknown as { __sent: { cmd: string }[] }).__sent.filter((m) => m.cmd !== 'restoreCheck' && m.cmd !== 'state'));
    const host = (m: unknown): Promise<void> => page.evaluate((msg) => (window as unknown as { __host(m: unknown): void }).__host(msg), m);

    await page.click('#mic');
    assert.deepEqual(await sent(), [{ cmd: 'listen', lang: 'en-PK' }]);
    assert.equal(await page.getAttribute('#mic', 'class'), 'bigmic on');
    await host(JSON.stringify({ type: 'speech', text: 'bank se', final: false }));
    assert.equal(await heard(page), 'bank se');
    await host({ type: 'speech', text: 'Meezan se JazzCash mein 50 hazar bheje', final: true });
    const f = await draftFields(page);
    assert.deepEqual([f.f_type, f.f_acct, f.f_to, f.f_amt], ['contra', 'bank1', 'w1', '50000']);
    assert.equal(await page.getAttribute('#mic', 'class'), 'bigmic');
    await host({ type: 'speechEnd' });

    await page.click('#mic');
    await page.click('#mic');
    assert.deepEqual((await sent()).slice(1), [{ cmd: 'listen', lang: 'en-PK' }, { cmd: 'stopListen' }]);
    assert.equal(await page.getAttribute('#mic', 'class'), 'bigmic', 'idle although the host sent no "speechEnd"');
    await host({ type: 'speech', text: 'cement 9000', final: true });
    assert.equal((await draftFields(page)).f_amt, '50000', 'words of the stopped listening are ignored');

    await page.click('#mic');
    await host({ type: 'speechError', error: 'permission' });
    assert.equal(await toastText(page), 'Allow microphone access for Dovrel Kavora, or type the entry.');
    assert.equal(await page.getAttribute('#mic', 'class'), 'bigmic');
    await page.click('#entryform button[type="submit"]');
    assert.equal(await toastText(page), 'Saved Rs 50,000.');
    const last = (await entriesOf(page)).at(-1) ?? {};
    assert.deepEqual([last.type, last.acct, last.to, last.amount], ['contra', 'bank1', 'w1', 50000]);
    await context.close();
  });
});

describe('a replaced document', () => {
  it('drops the draft: the host\'s copy has the same account ids but is another set of books', async () => {
    const { page, context } = await openPage(run.browser, { hash: 'add', initScript: FAKE_ANDROID_HOST });
    await page.click('[data-ex="Kal sariya 1.2 lakh bank transfer"]');
    assert.equal((await draftFields(page)).f_acct, 'bank1');
    const fromHost = { ...buildSample(), welcomed: true, welcomeV: 2, rev: 5 };
    await page.evaluate((data) => (window as unknown as { __host(m: unknown): void }).__host({ type: 'restore', data }), JSON.stringify(fromHost));
    assert.equal(await page.innerText('#draft .sec-h'), 'Manual entry');
    assert.deepEqual([(await draftFields(page)).f_amt, await heard(page)], ['', 'Tap the mic and say the entry']);
    await context.close();
  });
});

describe('in Roman Urdu', () => {
  it('shows no English text of the screen, its notices or its notes', async () => {
    const { page, context } = await addScreen();
    await kavora(page, (k) => k.setLang('ur'));
    await kavora(page, (k) => k.go('add'));
    await typeSentence(page, 'Mistri ki mazdoori 45 hazar');
    await page.click('#mic');
    const english = [
      'Voice recognition language', 'English voice', 'Urdu voice', 'Listening', 'Read', 'Try an example',
      'Check and save', 'Understood', 'Entry type', 'Date', 'Material or labour', 'Amount (Rs)',
      'Paid from', 'Description', 'Save entry', 'Discard', 'Split across partners', 'Category guessed',
      'Payment (cost / expense)', 'Labour', 'Cash in hand', '(expense)',
    ];
    const shown = await page.innerText('#view');
    for (const text of english) assert.ok(!shown.includes(text), `"${text}" is still English`);
    assert.equal(await page.getAttribute('#cmd', 'placeholder'), '…ya likhein: cement 200 bori 1450 fi bori');
    assert.equal(await page.getAttribute('#mic', 'aria-label'), 'Sunna band karein');
    assert.ok(shown.includes('Sun raha hoon… bolein'));
    assert.ok(shown.includes('Mistri ki mazdoori 45 hazar'), 'the heard sentence stays as spoken');

    await page.evaluate(() => (window as unknown as { __recError(c: string): void }).__recError('network'));
    assert.equal(await toastText(page), 'Is device par awaaz ke liye internet zaroori hai. Aap entry likh sakte hain.');
    await page.fill('#f_amt', '');
    await page.click('#entryform button[type="submit"]');
    assert.equal(await toastText(page), 'Sifar se zayada raqam likhein.');
    await page.fill('#f_amt', '45000');
    await page.click('#entryform button[type="submit"]');
    assert.equal(await toastText(page), 'Rs 45,000 mehfooz. Har 1% hissa = Rs 450.');
    await waitFor(async () => (await toastText(page))?.startsWith('Khabardar: Haath mein cash') ?? false, 4000, 'the warning');
    await context.close();
  });
});
