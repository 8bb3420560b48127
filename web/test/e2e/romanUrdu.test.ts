// Roman Urdu over the whole page: the dictionary against the fixed list of entries
// and given texts, and a tour of every screen, sheet and notice in Roman Urdu on a
// sold house, an unsold house and a fresh document, looking for English left over.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { launcherAndBrowserPerFile, openPage, pageErrors, reload, setStoredBooks, sleep } from './harness.ts';

const run = launcherAndBrowserPerFile();

interface Fixture {
  groups: { group: string; keys: string[] }[];
  given: [string, string][];
}
const FIXTURE = JSON.parse(
  readFileSync(join(dirname(fileURLToPath(import.meta.url)), '..', 'unit', 'page', 'fixtures', 'ru-entries.json'), 'utf8'),
) as Fixture;

type Handle = { trS(s: string): string | undefined; ruHas(k: string): boolean };

describe('the dictionary', () => {
  it('holds every listed entry, gives the given texts exactly, and leaves a translated text as it is', async () => {
    const { page, context } = await openPage(run.browser);
    const keys = FIXTURE.groups.flatMap((g) => g.keys);
    const result = await page.evaluate(
      ([keys, given]) => {
        const k = (window as unknown as { kavora: Handle }).kavora;
        const missing = (keys as string[]).filter((key) => !k.ruHas(key));
        const wrong = (given as [string, string][])
          .filter(([en, ur]) => k.trS(en) !== ur)
          .map(([en, ur]) => `${en} → ${k.trS(en)} (want ${ur})`);
        const unstable = (keys as string[])
          .map((key) => k.trS(key))
          .filter((ur): ur is string => typeof ur === 'string')
          .filter((ur) => (k.trS(ur) ?? ur) !== ur);
        return { missing, wrong, unstable };
      },
      [keys, FIXTURE.given],
    );
    assert.deepEqual(result.missing, [], 'entries missing from the dictionary');
    assert.deepEqual(result.wrong, [], 'given texts');
    assert.deepEqual(result.unstable, [], 'a translated text translated again');
    await context.close();
  });
});

// ---------- the tour ----------

/** Text that may stay as it is in Roman Urdu: brand and product names, codes. */
const ALLOWED = new Set([
  'Dovrel Kavora', 'Dovrel Labs', 'English', 'Roman Urdu', 'اردو', 'PDF', 'Excel', 'JazzCash', 'Easypaisa', 'WhatsApp',
  'Rs', '%', '·', '—', '+', '−', '=', '★', '✓', '✕', '×', '?', '…', '/', 'OK', 'EN', 'PK',
  // The example address of the e-mail field.
  'name@example.com',
]);

/**
 * The English left on the page: every text node and the three attributes that hold
 * a word of three or more Latin letters, minus user data (collected from the books)
 * and the allow-list. Roman Urdu words the dictionary produced are not English.
 */
async function englishLeft(page: Page, where: string): Promise<string[]> {
  // The test runner names inner functions with a helper the page does not have.
  await page.evaluate('globalThis.__name = globalThis.__name || ((f) => f)');
  const left = await page.evaluate((allowed) => {
    const k = (window as unknown as { kavora: Handle & { S: Record<string, unknown>; ruValues(): string[] } }).kavora;
    const data: string[] = [];
    const walk = (v: unknown): void => {
      if (typeof v === 'string') data.push(v.toLowerCase());
      else if (Array.isArray(v)) v.forEach(walk);
      else if (v && typeof v === 'object') Object.values(v).forEach(walk);
    };
    walk(k.S);
    const allow = new Set(allowed as string[]);
    const values = new Set(k.ruValues());
    // Words English has and this Roman Urdu never uses on its own.
    const EN =
      /\b(the|and|of|to|your|you|is|are|with|for|from|this|that|it|by|an|at|not|yet|will|can|what|how|which|here|tap|add|save|delete|open|choose|enter|edit|remove|show|hide|new|back|next|copy|send|write|read|create|start|download|restore|erase|cancel|close|search|total|amount|date|name|month|balance|paid|sale|cost|costs|profit|share|shares|house|houses|step|voice|listening|details|message|question|help|more|home|ledger|left|used|spent|saved|added|removed|deleted|due|opening|closing|net|less|material|labour|capital|expense|receipt|transfer|payment|payments|sold|building|under|type|all|only|first|again|now|try|could|does|may|need|sample|setup|guide|language|settings)\b/gi;
    const english = (t: string): boolean => {
      const key = t.replace(/\s+/g, ' ').trim();
      if (!key || allow.has(key) || data.includes(key.toLowerCase())) return false;
      const tr = k.trS(key);
      // A text the dictionary or a rule would still change was left untranslated.
      if (tr !== undefined && tr !== key) return true;
      if (values.has(key)) return false;
      // Roman Urdu sentences (spoken prompts, assistant examples) keep English nouns such as
      // "bank" or "payment"; a text with an Urdu word is not English left over.
      if (/\b(aur|ka|ki|ke|hai|hain|mein|se|ko|karein|dabayein|ya|bhi|sirf|ab|kya|yeh|nahin|kaise|kahan|hoga|likhein|bolein|chunein|aap|tak|liye)\b/i.test(key)) return false;
      const words = key.match(EN) ?? [];
      return words.some((w) => !data.some((d) => d.includes(w.toLowerCase())));
    };
    const found: string[] = [];
    // Example sentences are for the parser and are said as they stand, in any language.
    const skip = (el: Element | null): boolean => !el || !!el.closest('.nt, script, style, textarea, option.nt, [data-ex]');
    const tw = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let n = tw.nextNode(); n; n = tw.nextNode()) {
      const el = (n as Text).parentElement;
      if (skip(el)) continue;
      const t = (n as Text).data;
      if (english(t)) found.push(t.replace(/\s+/g, ' ').trim());
    }
    document.body.querySelectorAll('[placeholder],[aria-label],[title]').forEach((el) => {
      for (const a of ['placeholder', 'aria-label', 'title']) {
        const v = el.getAttribute(a);
        if (v && english(v)) found.push(`@${a}=${v}`);
      }
    });
    return [...new Set(found)];
  }, [...ALLOWED]);
  return left.map((t) => `${where}: ${t}`);
}

function sold(): Record<string, unknown> {
  return {
    id: 'sold',
    name: 'Gulberg House',
    location: 'Quetta',
    contingency: 50_000,
    partners: [{ id: 'a', name: 'Kamran Qureshi', share: 60 }, { id: 'b', name: 'Zeeshan Akhtar', share: 40 }],
    accounts: [{ id: 'cash', kind: 'cash' }, { id: 'bank1', kind: 'bank', bank: 'Meezan Bank', title: 'House', number: '' }, { id: 'w1', kind: 'wallet', bank: 'JazzCash', title: 'Site', number: '03001234567' }],
    entries: [
      { id: 'c1', date: '2026-02-01', type: 'capital', amount: 6_000_000, acct: 'bank1', desc: 'Seed Kamran', partner: 'a' },
      { id: 'c2', date: '2026-02-01', type: 'capital', amount: 4_000_000, acct: 'bank1', desc: 'Seed Zeeshan', partner: 'b' },
      { id: 'e1', date: '2026-02-10', type: 'pay', amount: 5_000_000, acct: 'bank1', desc: 'Plot purchase', cat: 'plot', sub: null },
      { id: 'e2', date: '2026-03-10', type: 'pay', amount: 580_000, acct: 'bank1', desc: 'Cement 400 bags', cat: 'grey', sub: 'mat' },
      { id: 'e3', date: '2026-03-31', type: 'pay', amount: 300_000, acct: 'cash', desc: 'Mistri March', cat: 'grey', sub: 'lab' },
      { id: 't1', date: '2026-03-20', type: 'contra', amount: 500_000, acct: 'bank1', to: 'cash', desc: 'Cash withdrawn' },
      { id: 's1', date: '2026-06-01', type: 'sale', amount: 14_000_000, acct: 'bank1', desc: 'Sale of house' },
      { id: 'x1', date: '2026-06-05', type: 'pay', amount: 100_000, acct: 'bank1', desc: 'Broker', cat: 'broker', sub: null },
      { id: 'k1', date: '2026-06-20', type: 'claim', amount: 10_000, acct: 'cash', desc: 'Leak fixed' },
      { id: 'd1', date: '2026-07-01', type: 'dist', amount: 1_000_000, acct: 'bank1', desc: 'Payout Kamran', partner: 'a' },
    ],
  };
}

function unsold(): Record<string, unknown> {
  const p = sold();
  return { ...p, id: 'wip', name: 'Samungli House', entries: (p.entries as { type: string }[]).filter((e) => !['sale', 'claim', 'dist'].includes(e.type)) };
}

function books(projects: Record<string, unknown>[], activeId: string): string {
  return JSON.stringify({
    v: 1, rev: 1, welcomed: true, welcomeV: 9, uiLang: 'ur', guideLang: 'ur', activeId, projects,
    profile: { name: 'Kamran Qureshi', company: 'Qureshi Builders', role: 'Owner', phone: '0300 1234567', email: 'k@example.com', city: 'Quetta' },
  });
}

const VIEWS = ['home', 'entries', 'add', 'reports', 'more', 'projects', 'newproject', 'partners', 'accounts', 'setup', 'guide', 'faq', 'contact', 'about', 'settings'];

async function show(page: Page, view: string): Promise<void> {
  await page.evaluate((v) => {
    const k = (window as unknown as { kavora: { closeSheet(): void; go(v: string): void } }).kavora;
    k.closeSheet();
    k.go(v);
  }, view);
}

async function tour(page: Page, label: string): Promise<string[]> {
  const left: string[] = [];
  const look = async (where: string) => {
    await sleep(30);
    left.push(...(await englishLeft(page, `${label} ${where}`)));
  };
  for (const view of VIEWS) {
    await show(page, view);
    await look(view);
  }
  // The guided setup, step by step: each step, then its refusal or skip, then an answer.
  await show(page, 'setup');
  const ANSWERS: Record<string, string> = {
    sg_name: 'Tour House', sg_city: 'Quetta', sg_area: 'Jinnah Town', sg_plot: '22-B', sg_size: '10',
    sg_pt: 'Kamran 60, Zeeshan 40', sg_seed: '90 lakh',
  };
  for (let i = 0; i < 12; i++) {
    await look(`setup step ${i + 1}`);
    const before = await page.$eval('#view', (el) => (el as HTMLElement).innerText);
    if (await page.$('[data-sgact="skip"]')) await page.click('[data-sgact="skip"]');
    else if (await page.$('[data-sgact="next"]')) {
      await page.click('[data-sgact="next"]');
      await look(`setup step ${i + 1} notice`);
      for (const [id, value] of Object.entries(ANSWERS)) if (await page.$(`#${id}`)) await page.fill(`#${id}`, value);
      if (await page.$('[data-sgact="parsept"]')) await page.click('[data-sgact="parsept"]');
      const pick = await page.$('[data-sgpick][data-v]');
      if (pick) await pick.click();
      if (await page.$('[data-sgact="next"]')) await page.click('[data-sgact="next"]');
    } else break;
    if ((await page.$eval('#view', (el) => (el as HTMLElement).innerText)) === before) break;
  }
  // The welcome and the assistant sheets.
  await show(page, 'settings');
  await page.click('[data-act="welcome"]');
  await look('welcome sheet');
  await page.evaluate(() => (window as unknown as { kavora: { closeSheet(): void } }).kavora.closeSheet());
  await page.click('#fab');
  await look('assistant sheet');
  await page.evaluate(() => (window as unknown as { kavora: { closeSheet(): void } }).kavora.closeSheet());
  // Every report the reports screen offers.
  await show(page, 'reports');
  const reports = await page.$$eval('[data-rpt]', (els) => els.map((e) => (e as HTMLElement).dataset.rpt ?? ''));
  for (const r of reports) {
    await page.click(`[data-rpt="${r}"]`);
    await look(`report ${r}`);
  }
  // Every FAQ open.
  await show(page, 'faq');
  await page.$$eval('details', (els) => els.forEach((d) => ((d as HTMLDetailsElement).open = true)));
  await look('faq open');
  // Sheets: project switcher, partner sheets, account sheet, restore consent.
  await page.click('#projbtn');
  await look('project sheet');
  await show(page, 'partners');
  for (const act of ['addpartner', 'editshares']) {
    await page.click(`[data-act="${act}"]`);
    await look(`sheet ${act}`);
    await page.evaluate(() => (window as unknown as { kavora: { closeSheet(): void } }).kavora.closeSheet());
  }
  await show(page, 'accounts');
  for (const sel of ['[data-acctadd="bank"]', '[data-acctadd="wallet"]']) {
    if (await page.$(sel)) {
      await page.click(sel);
      await look(`sheet ${sel}`);
      await page.evaluate(() => (window as unknown as { kavora: { closeSheet(): void } }).kavora.closeSheet());
    }
  }
  // The wizard's four steps with a bank and a wallet added, then its refusal of an empty form.
  await show(page, 'newproject');
  for (const act of ['addbank', 'addwallet']) await page.click(`[data-np="${act}"]`, { timeout: 3000 });
  await look('wizard');
  await page.click('#view form button[type="submit"]', { timeout: 3000 });
  await look('wizard notice');
  // Settings: the armed buttons, the feedback form and its prepared message.
  await show(page, 'settings');
  await page.click('[data-act="erase"]');
  if (await page.$('[data-act="rmsample"]:not([disabled])')) await page.click('[data-act="rmsample"]');
  await look('settings armed');
  await show(page, 'contact');
  await page.click('#fbf button[type="submit"]');
  await look('feedback empty notice');
  await page.fill('#fb_msg', 'Shukriya');
  await page.click('#fbf button[type="submit"]');
  await look('feedback ready');
  await page.click('[data-fbnew]');
  // Restore consent sheet and the refused-file notice.
  await page.evaluate(() => {
    const k = (window as unknown as { kavora: { restoreFrom(t: string): void } }).kavora;
    k.restoreFrom('not json');
  });
  await look('restore refused');
  await page.evaluate(() => {
    const k = (window as unknown as { kavora: { restoreFrom(t: string): void; S: unknown } }).kavora;
    k.restoreFrom(JSON.stringify(k.S));
  });
  await look('restore sheet');
  await page.evaluate(() => (window as unknown as { kavora: { closeSheet(): void } }).kavora.closeSheet());
  return left;
}

describe('a tour in Roman Urdu', () => {
  it('leaves no English on any screen, sheet or notice of a sold house, an unsold house and a fresh document', async () => {
    const { page, context } = await openPage(run.browser);
    const left: string[] = [];
    for (const [label, doc] of [
      ['sold', books([sold(), unsold()], 'sold')],
      ['unsold', books([unsold()], 'wip')],
    ] as const) {
      await setStoredBooks(page, doc);
      await reload(page);
      left.push(...(await tour(page, label)));
    }
    await setStoredBooks(page, null);
    await reload(page);
    await page.evaluate(() => (window as unknown as { kavora: { setLang(l: string): void } }).kavora.setLang('ur'));
    left.push(...(await tour(page, 'fresh')));
    assert.deepEqual(pageErrors(page), []);
    assert.deepEqual([...new Set(left)], [], 'English left in Roman Urdu');
    await context.close();
  });

  it('switching back to English leaves no Roman Urdu in the view', async () => {
    const { page, context } = await openPage(run.browser);
    await setStoredBooks(page, books([sold()], 'sold'));
    await reload(page);
    for (const view of ['settings', 'contact', 'faq', 'guide', 'more', 'about']) {
      await page.evaluate((v) => (window as unknown as { kavora: { go(v: string): void } }).kavora.go(v), view);
      await page.evaluate(() => (window as unknown as { kavora: { setLang(l: string): void } }).kavora.setLang('en'));
      const text = await page.$eval('#view', (el) => (el as HTMLElement).innerText);
      for (const ur of ['karein', 'Mazeed', 'Aam sawalat', 'Madad aur rabta', 'aur ', 'Hatayein']) assert.ok(!text.includes(ur), `${view}: ${ur}`);
      // The same check finds the English now on show, so it can fail.
      assert.notDeepEqual(await englishLeft(page, view), [], `${view} in English`);
      await page.evaluate(() => (window as unknown as { kavora: { setLang(l: string): void } }).kavora.setLang('ur'));
    }
    await context.close();
  });

  it('translates a placeholder, tooltip or label changed on an element already on the page', async () => {
    const { page, context } = await openPage(run.browser);
    await setStoredBooks(page, books([sold()], 'sold'));
    await reload(page);
    await show(page, 'contact');
    const seen = await page.evaluate(async () => {
      const msg = document.getElementById('fb_msg') as HTMLTextAreaElement;
      msg.setAttribute('placeholder', 'Search');
      msg.title = 'Copy message';
      msg.setAttribute('aria-label', 'Message');
      const h = document.querySelector('#fbcard h3') as HTMLElement;
      (h.firstChild as Text).data = 'Write another';
      await new Promise((r) => setTimeout(r, 0));
      return [msg.getAttribute('placeholder'), msg.title, msg.getAttribute('aria-label'), h.textContent];
    });
    assert.deepEqual(seen, ['Talash', 'Paigham copy karein', 'Paigham', 'Aik aur likhein']);
    await context.close();
  });
});
