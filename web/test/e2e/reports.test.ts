// The reports screen in the real page: pickers, the table, and the PDF and Excel
// files, each read back by a program other than the one that wrote it
// (poppler's pdftotext and pdfinfo, Info-ZIP's unzip).
import { describe, it, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import type { BrowserContext, Download, Page } from 'playwright-core';
import { copyFileSync } from 'node:fs';
import { BASE, artifact, launcherAndBrowserPerFile, openPage, settleWelcome } from './harness.ts';

const run = launcherAndBrowserPerFile();
const TODAY = '2026-09-20';

type Kavora = {
  S: { projects: unknown[]; activeId: string; profile?: Record<string, string>; uiLang?: string };
  go(v: string): void;
  render(): void;
  save(): void;
  setLang(l: string): void;
};

const acct = (id: string, bank: string, number: string) => ({ id, kind: 'bank', bank, number });
const LONG_BANK = 'First Women Bank Limited Islamabad Main Branch';

/** A small house with a cash overdraft, a transfer, an entry later this month and one next month. */
const HOUSE = {
  id: 't1',
  name: 'Test <House>',
  location: 'G-13, Islamabad',
  contingency: 50000,
  partners: [{ id: 'a', name: 'Ali', share: 60 }, { id: 'b', name: 'Bilal', share: 40 }],
  accounts: [{ id: 'cash', kind: 'cash' }, acct('bank1', 'Meezan Bank', '0101-4821'), acct('w1', LONG_BANK, '11111111'), acct('w2', LONG_BANK, '22222222')],
  entries: [
    { id: 'e1', date: '2026-08-01', type: 'capital', amount: 1000000, acct: 'bank1', desc: 'Seed money', partner: 'a' },
    { id: 'e2', date: '2026-08-05', type: 'pay', amount: 700000, acct: 'bank1', desc: 'Plot token', cat: 'plot', sub: null },
    { id: 'e3', date: '2026-09-02', type: 'contra', amount: 100000, acct: 'bank1', to: 'cash', desc: 'Cash for site' },
    { id: 'e4', date: '2026-09-10', type: 'pay', amount: 145000, acct: 'cash', desc: 'Mistri labour مستری', cat: 'grey', sub: 'lab' },
    { id: 'e5', date: '2026-09-25', type: 'pay', amount: 5000, acct: 'bank1', desc: 'Later this month', cat: 'admin', sub: null },
    { id: 'e6', date: '2026-10-03', type: 'pay', amount: 7000, acct: 'w1', desc: 'Next month', cat: 'admin', sub: null },
  ],
};

/** A long cash book that runs over several PDF pages. */
const LONG = {
  id: 't2',
  name: 'Long House',
  location: 'DHA',
  contingency: 0,
  partners: [{ id: 'a', name: 'Ali', share: 100 }],
  accounts: [{ id: 'cash', kind: 'cash' }],
  entries: Array.from({ length: 160 }, (_, i) => ({
    id: `l${i}`, date: `2026-0${1 + (i % 8)}-1${i % 10}`, type: i === 0 ? 'capital' : 'pay', amount: i === 0 ? 9000000 : 1000 + i,
    acct: 'cash', desc: `Row ${i}`, cat: 'grey', sub: 'mat', partner: i === 0 ? 'a' : undefined,
  })),
};

let context: BrowserContext;
let page: Page;

function kv(fn: string): Promise<unknown> {
  return page.evaluate(`((k) => { ${fn} })(window.kavora)`);
}

async function open(project: string, report?: string): Promise<void> {
  await kv(`k.S.activeId = ${JSON.stringify(project)}; k.save(); k.go('reports');`);
  if (report) await page.click(`[data-rpt="${report}"]`);
}

/** The table on screen as rows of cell texts. */
function table(): Promise<string[][]> {
  return page.$$eval('#view table.t tr', (trs) => trs.map((tr) => [...tr.children].map((c) => (c.textContent ?? '').trim())));
}

async function download(selector: string): Promise<{ name: string; path: string }> {
  const [d] = (await Promise.all([page.waitForEvent('download'), page.click(selector)])) as [Download, unknown];
  return { name: d.suggestedFilename(), path: (await d.path()) as string };
}

function pdfPages(path: string): string[] {
  return execFileSync('pdftotext', ['-layout', path, '-'], { encoding: 'utf8' }).split('\f').filter((t) => t.trim());
}

function pdfInfo(path: string): string {
  return execFileSync('pdfinfo', [path], { encoding: 'utf8' });
}

function unzip(path: string, member: string): string {
  return execFileSync('unzip', ['-p', path, member], { encoding: 'utf8', maxBuffer: 64 << 20 });
}

interface SheetCell { ref: string; type: string; style: number; value: string }

/** Sheet names in order, from the workbook part. */
function sheetNamesOf(path: string): string[] {
  return [...unzip(path, 'xl/workbook.xml').matchAll(/<sheet [^>]*name="([^"]*)"/g)].map((m) => decodeXml(m[1] ?? ''));
}

function decodeXml(s: string): string {
  return s.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'").replace(/&amp;/g, '&');
}

/** Every cell of a sheet part, with shared strings resolved. */
function cellsOf(path: string, n: number): Map<string, SheetCell> {
  let shared: string[] = [];
  try {
    shared = [...unzip(path, 'xl/sharedStrings.xml').matchAll(/<si>(.*?)<\/si>/gs)].map((m) =>
      decodeXml([...(m[1] ?? '').matchAll(/<t[^>]*>(.*?)<\/t>/gs)].map((t) => t[1]).join('')),
    );
  } catch {
    shared = [];
  }
  const cells = new Map<string, SheetCell>();
  for (const m of unzip(path, `xl/worksheets/sheet${n}.xml`).matchAll(/<c ([^>]*?)(\/>|>(.*?)<\/c>)/gs)) {
    const attrs = m[1] ?? '';
    const ref = /r="([A-Z]+\d+)"/.exec(attrs)?.[1] ?? '';
    const type = /t="(\w+)"/.exec(attrs)?.[1] ?? 'n';
    const style = Number(/s="(\d+)"/.exec(attrs)?.[1] ?? 0);
    const inner = m[3] ?? '';
    const raw = /<v>(.*?)<\/v>/s.exec(inner)?.[1] ?? /<t[^>]*>(.*?)<\/t>/s.exec(inner)?.[1] ?? '';
    const value = type === 's' ? (shared[Number(raw)] ?? '') : decodeXml(raw);
    cells.set(ref, { ref, type, style, value });
  }
  return cells;
}

/** The number format code of each cell style index. */
function formatsOf(path: string): string[] {
  const styles = unzip(path, 'xl/styles.xml');
  const codes = new Map<number, string>([[0, 'General']]);
  for (const m of styles.matchAll(/<numFmt numFmtId="(\d+)" formatCode="([^"]*)"/g)) codes.set(Number(m[1]), decodeXml(m[2] ?? ''));
  const xfs = /<cellXfs[^>]*>(.*?)<\/cellXfs>/s.exec(styles)?.[1] ?? '';
  return [...xfs.matchAll(/<xf [^>]*numFmtId="(\d+)"/g)].map((m) => codes.get(Number(m[1])) ?? `builtin ${m[1]}`);
}

describe('the reports screen and its files', () => {
  before(async () => {
    context = await run.browser.newContext({ acceptDownloads: true, viewport: { width: 1280, height: 900 } });
    await context.clock.setFixedTime(new Date(`${TODAY}T10:00:00`));
    page = await context.newPage();
    await page.goto(BASE);
    await page.waitForFunction(() => 'kavora' in window);
    await settleWelcome(page);
    await kv(`k.S.projects.push(${JSON.stringify(HOUSE)}, ${JSON.stringify(LONG)}); k.S.profile = { name: 'Usman', company: 'Kavora Builders' }; k.save();`);
  });

  after(async () => {
    await context.close();
  });

  describe('reports screen', () => {
    it('opens on the cash book with a negative balance in brackets and the transfer arrow', async () => {
      await open('t1');
      assert.equal(await page.getAttribute('[data-rpt="cash"]', 'aria-pressed'), 'true');
      assert.equal(await page.textContent('#view .sec-h .sub'), 'Test <House>');
      const rows = await table();
      assert.deepEqual(rows[0], ['Date', 'Particulars', 'Head', 'Account', 'Cash in', 'Bank/wallet in', 'Cash out', 'Bank/wallet out', 'Cash bal.', 'Bank/wallet bal.']);
      assert.deepEqual(rows[4], ['10 Sep 2026', 'Mistri labour مستری', 'Grey structure · Labour', 'Cash', '', '', '1,45,000', '', '(45,000)', '2,00,000']);
      assert.equal(rows[3]?.[3], 'Meezan Bank 4821 → Cash');
      assert.equal(await page.$('#rm'), null);
      assert.equal(await page.$('#ra'), null);
    });

    it('cuts the trial balance of the current month at today and a past month at its end', async () => {
      await open('t1', 'tb');
      const months = await page.$$eval('#rm option', (os) => os.map((o) => [(o as HTMLOptionElement).value, o.textContent, (o as HTMLOptionElement).selected]));
      assert.deepEqual(months, [['2026-08', 'Aug 2026', false], ['2026-09', 'Sep 2026', true], ['2026-10', 'Oct 2026', false]]);
      assert.match((await page.textContent('.rpt-title .sub')) ?? '', /^As at 20 Sep 2026 · ✓ Balanced$/);
      let rows = await table();
      // The payment of 25 September is after today: no admin line, bank at 2,00,000.
      assert.ok(!rows.some((r) => r[0] === 'Admin & misc. expenses'));
      assert.deepEqual(rows.find((r) => r[0] === 'Bank — Meezan Bank •••• 4821'), ['Bank — Meezan Bank •••• 4821', '2,00,000', '']);
      assert.deepEqual(rows.find((r) => r[0] === 'Cash in hand'), ['Cash in hand', '', '45,000']);
      assert.deepEqual(rows.at(-1), ['Total', '10,45,000', '10,45,000']);

      await page.selectOption('#rm', '2026-08');
      assert.match((await page.textContent('.rpt-title .sub')) ?? '', /^As at 31 Aug 2026/);
      rows = await table();
      assert.deepEqual(rows.at(-1), ['Total', '10,00,000', '10,00,000']);
      assert.ok(!rows.some((r) => r[0] === 'Cash in hand'));

      await page.selectOption('#rm', '2026-10');
      rows = await table();
      assert.deepEqual(rows.find((r) => r[0] === 'Admin & misc. expenses'), ['Admin & misc. expenses', '12,000', '']);
      // The month stays chosen across other reports.
      await page.click('[data-rpt="cash"]');
      await page.click('[data-rpt="bs"]');
      assert.equal(await page.$eval('#rm', (s) => (s as HTMLSelectElement).value), '2026-10');
      await page.selectOption('#rm', '2026-09');
    });

    it('shows the statement of the account picked', async () => {
      await open('t1', 'acct');
      assert.equal(await page.$eval('#ra', (s) => (s as HTMLSelectElement).value), 'bank1');
      let rows = await table();
      assert.deepEqual(rows[3], ['2 Sep 2026', 'Cash for site', 'Transfer to Cash', '', '1,00,000', '2,00,000']);
      await page.selectOption('#ra', 'cash');
      assert.equal(await page.textContent('.rpt-title .sub'), 'Cash in hand');
      rows = await table();
      assert.deepEqual(rows.at(-1), ['', 'Closing balance', '', '1,00,000', '1,45,000', '(45,000)']);
    });
  });

  describe('PDF export', () => {
    it('writes the cash book in landscape with header, title, figures and footer', async () => {
      await open('t1', 'cash');
      const file = await download('[data-exp="pdf"]');
      assert.equal(file.name, `DovrelKavora_Cash_Book_${TODAY}.pdf`);
      copyFileSync(file.path, artifact('reports-cash-book.pdf'));
      assert.match(pdfInfo(file.path), /Page size:\s+841\.89 x 595\.28 pts \(A4\)/);
      const [text = ''] = pdfPages(file.path);
      for (const want of [
        'Dovrel Kavora', 'Construction partnership accounts · Dovrel Labs', 'Test <House> — G-13, Islamabad', 'Printed 20 Sep 2026',
        'Cash Book', 'Two-column: cash, and banks & wallets', 'Prepared for: Kavora Builders · Usman',
        'Meezan Bank 4821 -> Cash', '(45,000)', 'Totals / closing',
        'Generated by Dovrel Kavora · Dovrel Labs, Office 12, Second Floor, Saudi Pak Tower',
      ]) assert.ok(text.includes(want), `PDF lacks ${JSON.stringify(want)}:\n${text}`);
      assert.match(text, /10 Sep\s+Mistri labour .*Cash\s+1,45,000\s+\(45,000\)\s+2,00,000/);
      // Urdu script prints in an embedded font: pdftotext reads the letters back (as presentation forms).
      assert.ok(text.normalize('NFKC').includes('مستری'), 'the Urdu description is not legible');
      assert.doesNotMatch(text, /[þûü]/);
      assert.match(text, /Totals \/ closing\s+1,00,000\s+10,00,000\s+1,45,000\s+8,12,000\s+\(45,000\)\s+1,88,000/);
    });

    it('writes a dated report in portrait under a name with its month', async () => {
      await open('t1', 'tb');
      await page.selectOption('#rm', '2026-08');
      const file = await download('[data-exp="pdf"]');
      assert.equal(file.name, `DovrelKavora_Trial_Balance_2026-08_${TODAY}.pdf`);
      assert.match(pdfInfo(file.path), /Page size:\s+595\.28 x 841\.89 pts \(A4\)/);
      const text = pdfPages(file.path).join('\n');
      assert.match(text, /As at 31 Aug 2026/);
      assert.match(text, /Total\s+10,00,000\s+10,00,000/);
      await page.selectOption('#rm', '2026-09');
    });

    it('names the profit report as a file stem and a statement by its account', async () => {
      await open('t1', 'pl');
      assert.equal((await download('[data-exp="pdf"]')).name, `DovrelKavora_Profit_Distribution_${TODAY}.pdf`);
      await open('t1', 'acct');
      await page.selectOption('#ra', 'bank1');
      assert.equal((await download('[data-exp="pdf"]')).name, `DovrelKavora_Account_Statement_Meezan_Bank_4821_${TODAY}.pdf`);
    });

    it('puts the footer on every page of a long cash book and repeats the head row', async () => {
      await open('t2', 'cash');
      const pages = pdfPages((await download('[data-exp="pdf"]')).path);
      assert.ok(pages.length >= 3, `only ${pages.length} pages`);
      for (const [i, text] of pages.entries()) {
        assert.match(text, /Generated by Dovrel Kavora · Dovrel Labs.*support@dovrellabs\.pk/, `page ${i + 1} has no footer`);
        assert.match(text, /Date\s+Particulars\s+Head\s+Account\s+Cash in/, `page ${i + 1} has no head row`);
      }
      assert.ok(!pages[1]?.includes('Printed '), 'the header band is on the first page only');
      assert.match(pages.join('\n'), /Row 159/);
    });
  });

  describe('Excel export', () => {
    it('writes one report as a sheet with number formats and raw numbers', async () => {
      await open('t1', 'cash');
      const file = await download('[data-exp="xlsx"]');
      assert.equal(file.name, `DovrelKavora_Cash_Book_${TODAY}.xlsx`);
      assert.deepEqual(sheetNamesOf(file.path), ['Cash Book']);
      const cells = cellsOf(file.path, 1);
      const formats = formatsOf(file.path);
      assert.equal(cells.get('A1')?.value, 'Cash Book');
      assert.equal(cells.get('A2')?.value, 'Two-column: cash, and banks & wallets');
      assert.equal(cells.get('A4')?.value, 'Date');
      assert.equal(cells.get('J4')?.value, 'Bank/wallet bal.');
      // Row 8 is the 10 September payment: cash out 145000, cash balance -45000, both as numbers in the money format.
      assert.equal(cells.get('B8')?.value, 'Mistri labour مستری');
      for (const [ref, want] of [['G8', '145000'], ['I8', '-45000'], ['J8', '200000']] as const) {
        const c = cells.get(ref);
        assert.equal(c?.type, 'n', `${ref} is not a number`);
        assert.equal(c?.value, want);
        assert.equal(formats[c?.style ?? 0], '#,##0;(#,##0)', `${ref} has no money format`);
      }
      assert.notEqual(cells.get('A8')?.type, 'n');
      assert.equal(formats[cells.get('A8')?.style ?? 0] ?? 'General', 'General');
      const widths = [...unzip(file.path, 'xl/worksheets/sheet1.xml').matchAll(/<col [^>]*width="([\d.]+)"/g)].map((m) => Number(m[1]));
      assert.equal(widths.length, 10);
      assert.ok((widths[0] ?? 0) > (widths[2] ?? 0) * 1.8, `widths ${widths}`);
    });

    it('writes the full workbook with every report, a statement per account and the ledger', async () => {
      await open('t1', 'acct');
      await page.selectOption('#ra', 'w2');
      const stored = await page.evaluate(() => localStorage.getItem('kavora_v1'));
      const file = await download('[data-exp="xlsx-all"]');
      assert.equal(await page.evaluate(() => localStorage.getItem('kavora_v1')), stored, 'an export changed the books');
      assert.equal(file.name, `DovrelKavora_Workbook_${TODAY}.xlsx`);
      const names = sheetNamesOf(file.path);
      assert.deepEqual(names, [
        'Cash Book', 'Cost by Category', 'Trial Balance', 'Balance Sheet', 'Profit & Distribution', 'Partner Statement', 'Cash Flow',
        'Stmt Cash', 'Stmt Meezan Bank 4821', 'Stmt First Women Bank Limited', 'Stmt First Women Bank Limit (2)', 'Ledger',
      ]);
      // The trial balance is as at today, whatever month the screen shows.
      const tb = cellsOf(file.path, 3);
      assert.equal(tb.get('A2')?.value, 'As at 20 Sep 2026');
      // The two accounts of one bank each get their own statement.
      assert.equal(cellsOf(file.path, 10).get('B5')?.value, 'Next month');
      assert.equal(cellsOf(file.path, 11).get('A2')?.value, `Bank — ${LONG_BANK} •••• 2222`);
      const ledger = cellsOf(file.path, 12);
      assert.deepEqual(['A1', 'B1', 'C1', 'D1', 'E1', 'F1', 'G1', 'H1'].map((r) => ledger.get(r)?.value),
        ['Date', 'Type', 'Category', 'Material/Labour', 'Partner', 'Account', 'Description', 'Amount']);
      assert.deepEqual(['A2', 'B2', 'E2', 'F2', 'G2', 'H2'].map((r) => ledger.get(r)?.value),
        ['2026-08-01', 'Capital from partner', 'Ali', 'Meezan Bank •••• 4821', 'Seed money', '1000000']);
      assert.equal(ledger.get('H2')?.type, 'n');
      assert.equal(ledger.get('F4')?.value, 'Meezan Bank •••• 4821 → Cash in hand');
      assert.equal(ledger.get('D5')?.value, 'Labour');
      // The statement on screen still shows the account chosen before.
      assert.equal(await page.$eval('#ra', (s) => (s as HTMLSelectElement).value), 'w2');
      assert.equal(await page.textContent('.rpt-title .sub'), `Bank — ${LONG_BANK} •••• 2222`);
    });

    it('refuses to hand over a file when the workbook cannot be made, and keeps the chosen account', async () => {
      await open('t1', 'acct');
      await page.selectOption('#ra', 'bank1');
      let downloads = 0;
      page.on('download', () => downloads++);
      await page.evaluate(() => {
        const X = (window as unknown as { XLSX: { utils: { book_append_sheet: (...a: unknown[]) => unknown } } }).XLSX;
        const real = X.utils.book_append_sheet;
        let n = 0;
        X.utils.book_append_sheet = (...a: unknown[]) => {
          if (++n === 9) throw new Error('disk on fire');
          return real(...a);
        };
        (window as unknown as { restoreXlsx: () => void }).restoreXlsx = () => (X.utils.book_append_sheet = real);
      });
      await page.click('[data-exp="xlsx-all"]');
      assert.equal(await page.textContent('.toast'), 'Could not make the file.');
      await page.evaluate(() => (window as unknown as { restoreXlsx: () => void }).restoreXlsx());
      await page.click('[data-rpt="acct"]');
      assert.equal(await page.$eval('#ra', (s) => (s as HTMLSelectElement).value), 'bank1');
      assert.equal(downloads, 0);
    });

    it('tells when a library is missing, without a file', async () => {
      await open('t1', 'cash');
      await page.evaluate(() => {
        const w = window as unknown as Record<string, unknown>;
        w.keep = [w.jspdf, w.XLSX];
        w.jspdf = undefined;
        w.XLSX = undefined;
      });
      await page.click('[data-exp="pdf"]');
      assert.equal(await page.textContent('.toast'), 'PDF engine could not be loaded.');
      await page.click('[data-exp="xlsx"]');
      assert.equal(await page.textContent('.toast'), 'Excel engine could not be loaded.');
      await page.evaluate(() => {
        const w = window as unknown as Record<string, unknown>;
        [w.jspdf, w.XLSX] = w.keep as unknown[];
      });
      // A document without the table plug-in cannot be made: no half-written file.
      let downloads = 0;
      page.on('download', () => downloads++);
      await page.evaluate(() => {
        const api = (window as unknown as { jspdf: { jsPDF: { API: Record<string, unknown> } } }).jspdf.jsPDF.API;
        (window as unknown as { keepTable: unknown }).keepTable = api.autoTable;
        delete api.autoTable;
      });
      await page.click('[data-exp="pdf"]');
      assert.equal(await page.textContent('.toast'), 'Could not make the file.');
      await page.evaluate(() => {
        const w = window as unknown as { keepTable: unknown; jspdf: { jsPDF: { API: Record<string, unknown> } } };
        w.jspdf.jsPDF.API.autoTable = w.keepTable;
      });
      assert.equal(downloads, 0);
    });
  });
});

describe('the reports screen in Roman Urdu', () => {
  let context: BrowserContext;
  let page: Page;
  before(async () => {
    context = await run.browser.newContext({ viewport: { width: 1280, height: 900 } });
    await context.clock.setFixedTime(new Date(`${TODAY}T10:00:00`));
    page = await context.newPage();
    await page.goto(BASE);
    await page.waitForFunction(() => 'kavora' in window);
    await settleWelcome(page);
    await page.evaluate(`((k) => { k.S.projects.push(${JSON.stringify(HOUSE)}); k.S.activeId = 't1'; k.save(); k.go('reports'); })(window.kavora)`);
  });
  after(async () => context.close());

  /** Every text of the view, as the dictionary sees it: blanks collapsed, ends trimmed. */
  function texts(): Promise<string[]> {
    return page.$$eval('#view *', (els) => {
      const out: string[] = [];
      for (const el of els) {
        for (const n of el.childNodes) if (n.nodeType === 3) out.push((n.textContent ?? '').replace(/\s+/g, ' ').trim());
        for (const a of ['placeholder', 'aria-label', 'title']) if (el.getAttribute(a)) out.push(el.getAttribute(a) as string);
      }
      return out.filter((t) => t && /[A-Za-z]{2}/.test(t));
    });
  }

  it('shows no English text of the screen in any report', async () => {
    const left = new Map<string, string>();
    for (const id of ['cash', 'acct', 'cost', 'tb', 'bs', 'pl', 'partners', 'cf']) {
      await page.evaluate(`window.kavora.setLang('en')`);
      await page.click(`[data-rpt="${id}"]`);
      const english = new Set(await texts());
      await page.evaluate(`window.kavora.setLang('ur')`);
      for (const t of await texts()) if (english.has(t)) left.set(t, id);
    }
    // What stays as it is: words the Roman Urdu keeps in English, and the books' own data
    // (names, descriptions, account names, dates and months).
    const keep = new Set(['Reports', 'Report', 'PDF', 'Excel', 'Account', 'Category', 'Partner', 'Cash', 'Rs', 'Debit (Rs)', 'Credit (Rs)', 'Contra (C)']);
    const data = (t: string) =>
      /^(\d{1,2} )?[A-Z][a-z]{2} \d{4}$/.test(t) || /^(Bank — )?(Meezan|First Women)/.test(t) || /^(Ali|Bilal)( — \d+%)?$/.test(t) ||
      ['Test <House>', 'Seed money', 'Plot token', 'Cash for site', 'Mistri labour مستری', 'Later this month', 'Next month'].includes(t);
    const english = [...left.keys()].filter((t) => !keep.has(t) && !data(t));
    assert.deepEqual(english, []);
    // Spot checks that the texts really changed.
    await page.click('[data-rpt="bs"]');
    const now = await texts();
    assert.ok(now.includes('Ali (60%) — sarmaya 10,00,000, munafa 0, adaigi 0'));
    assert.ok(now.includes('Poori workbook download karein (tamam reports, Excel)'));
    assert.ok(now.includes('✓ Barabar'));
  });
});

describe('exports inside the Android host', () => {
  it('hands each file to the host as a save command, with no download in the page', async () => {
    const { page, context } = await openPage(run.browser, {
      initScript: `window.__sent = []; window.KavoraHost = { postMessage(t) { window.__sent.push(JSON.parse(t)); } };`,
    });
    let downloads = 0;
    page.on('download', () => downloads++);
    await page.evaluate(`window.kavora.go('reports')`);
    await page.click('[data-exp="pdf"]');
    await page.click('[data-exp="xlsx-all"]');
    const saves = () => page.evaluate(`window.__sent.filter((m) => m.cmd === 'save')`) as Promise<{ name: string; mime: string; b64: string }[]>;
    for (let i = 0; i < 100 && (await saves()).length < 2; i++) await new Promise((r) => setTimeout(r, 100));
    const [pdf, xlsx] = await saves();
    assert.match(pdf?.name ?? '', /^DovrelKavora_Cash_Book_\d{4}-\d{2}-\d{2}\.pdf$/);
    assert.equal(pdf?.mime, 'application/pdf');
    assert.equal(Buffer.from(pdf?.b64 ?? '', 'base64').subarray(0, 5).toString(), '%PDF-');
    assert.match(xlsx?.name ?? '', /^DovrelKavora_Workbook_\d{4}-\d{2}-\d{2}\.xlsx$/);
    assert.equal(xlsx?.mime, 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet');
    assert.equal(Buffer.from(xlsx?.b64 ?? '', 'base64').subarray(0, 2).toString(), 'PK');
    assert.equal(downloads, 0);
    await context.close();
  });
});
