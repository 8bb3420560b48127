// The frame around every screen: views, sheets, notices, layout, palettes and language.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { chartsDrawn, freshBooksScript, launcherAndBrowserPerFile, openPage, pageErrors, reload, sleep } from './harness.ts';

const run = launcherAndBrowserPerFile();

type Kavora = {
  view: string;
  S: { projects: { name: string }[] };
  sheet(html: string): void;
  toast(m: string, ms?: number): void;
  go(v: string): void;
  render(): void;
  setLang(l: string): void;
  registerView(id: string, screen: () => string): void;
  hasView(id: string): boolean;
};

function kavora<T>(page: Page, fn: (k: Kavora) => T): Promise<T> {
  return page.evaluate(`(${fn.toString()})(window.kavora)`) as Promise<T>;
}

function currentIn(page: Page, container: string): Promise<string[]> {
  return page.$$eval(`${container} [aria-current="page"]`, (els) => els.map((e) => (e as HTMLElement).dataset.go ?? ''));
}

/** Registers a plain stand-in screen under the id unless the page already has one. */
function ensureView(page: Page, id: string): Promise<void> {
  return page.evaluate(
    ([view]) => {
      const k = (window as unknown as { kavora: Kavora }).kavora;
      if (!k.hasView(view as string)) k.registerView(view as string, () => `<h1 class="stand-in">${view}</h1>`);
    },
    [id],
  );
}

/** The id of each chart box whose canvas holds a drawn chart. */
function drawnCharts(page: Page): Promise<string[]> {
  return page.$$eval('.chartbox', (boxes) => {
    const lib = (window as unknown as { Chart: { getChart(c: Element): unknown } }).Chart;
    return boxes.filter((b) => b.querySelector('canvas') && lib.getChart(b.querySelector('canvas') as Element)).map((b) => b.id);
  });
}

const ALL_CHARTS = ['ch-cost', 'ch-share', 'ch-flow', 'ch-profit'];

describe('views and the address fragment', () => {
  it('draws home whole for a fragment that names no view: its mark, figures and charts', async () => {
    const { page, context } = await openPage(run.browser, { hash: 'nowhere' });
    assert.equal(await kavora(page, (k) => k.view), 'home');
    assert.deepEqual(await currentIn(page, '#bnav'), ['home']);
    assert.deepEqual(await currentIn(page, '#sidenav'), ['home']);
    assert.equal(await page.$$eval('.kpi', (els) => els.length), 4);
    await chartsDrawn(page);
    assert.deepEqual(await drawnCharts(page), ALL_CHARTS);
    await context.close();
  });

  it('goes home itself for a view id that has no screen', async () => {
    const { page, context } = await openPage(run.browser);
    await ensureView(page, 'faq');
    await kavora(page, (k) => k.go('faq'));
    await kavora(page, (k) => k.go('no-such-screen'));
    assert.equal(await kavora(page, (k) => k.view), 'home');
    assert.deepEqual(await currentIn(page, '#bnav'), ['home']);
    assert.deepEqual(await currentIn(page, '#sidenav'), ['home']);
    await chartsDrawn(page);
    assert.deepEqual(await drawnCharts(page), ALL_CHARTS);
    await context.close();
  });

  it('marks the view on show in both bars and never changes the address', async () => {
    const { page, context } = await openPage(run.browser, { hash: 'faq' });
    await ensureView(page, 'faq');
    await page.click('#sidenav [data-go="faq"]');
    assert.equal(await kavora(page, (k) => k.view), 'faq');
    assert.deepEqual(await currentIn(page, '#bnav'), ['more']);
    assert.deepEqual(await currentIn(page, '#sidenav'), ['faq']);
    await page.click('#sidenav [data-go="home"]');
    assert.equal(await kavora(page, (k) => k.view), 'home');
    assert.equal(new URL(page.url()).hash, '#faq');
    await context.close();
  });

  it('hides the assistant button on the guided setup only', async () => {
    const { page, context } = await openPage(run.browser);
    await ensureView(page, 'setup');
    await kavora(page, (k) => k.go('setup'));
    assert.equal(await page.isHidden('#fab'), true);
    await kavora(page, (k) => k.go('home'));
    assert.equal(await page.isVisible('#fab'), true);
    await context.close();
  });
});

describe('charts and the web fonts', () => {
  it('shows figures and entries at once and draws the charts once their fonts are in', async () => {
    const { page, context } = await openPage(run.browser, {
      width: 390,
      height: 844,
      early: true,
      prepare: (ctx) =>
        ctx.route('**/fonts/*.woff2', async (route) => {
          await sleep(1500);
          await route.continue();
        }),
    });
    const early = await page.evaluate(() => ({
      kpis: document.querySelectorAll('.kpi').length,
      rows: document.querySelectorAll('.list .li').length,
      fontsIn: document.fonts.check('12px Figtree'),
    }));
    assert.deepEqual(early, { kpis: 4, rows: 6, fontsIn: false });
    assert.deepEqual(await drawnCharts(page), [], 'no chart is drawn in a fallback face');
    await chartsDrawn(page);
    assert.deepEqual(await drawnCharts(page), ALL_CHARTS);
    assert.equal(await page.evaluate(() => document.fonts.check('12px Figtree') && document.fonts.check('bold 12px Figtree')), true);
    assert.deepEqual(pageErrors(page), []);
    await context.close();
  });

  it('draws each chart once when the view is redrawn before the fonts are in', async () => {
    const { page, context } = await openPage(run.browser, {
      early: true,
      prepare: (ctx) =>
        ctx.route('**/fonts/*.woff2', async (route) => {
          await sleep(1000);
          await route.continue();
        }),
    });
    await kavora(page, (k) => {
      k.render();
      k.render();
    });
    await chartsDrawn(page);
    await sleep(300);
    assert.deepEqual(await drawnCharts(page), ALL_CHARTS);
    assert.deepEqual(pageErrors(page), [], 'no canvas is drawn on twice');
    await context.close();
  });
});

describe('sheets and notices', () => {
  it('closes a sheet on the dimmed area, a Cancel button or Escape, never on a click inside', async () => {
    const { page, context } = await openPage(run.browser, { width: 390, height: 844 });
    await page.click('#projbtn');
    await page.click('.sheet h2');
    assert.ok(await page.$('.sheet'), 'a click on plain content keeps it open');
    await page.mouse.click(195, 30);
    assert.equal(await page.$('.sheet'), null, 'a click on the scrim closes it');

    await kavora(page, (k) => k.sheet('<h2>Edit</h2><button type="button" class="btn" data-close>Cancel</button>'));
    await page.click('.sheet [data-close]');
    assert.equal(await page.innerHTML('#layer'), '');

    await page.click('#projbtn');
    await page.keyboard.press('Escape');
    assert.equal(await page.innerHTML('#layer'), '');
    await page.keyboard.press('Escape');
    assert.equal(await page.innerHTML('#layer'), '');
    assert.deepEqual(pageErrors(page), []);
    await context.close();
  });

  it('holds the keyboard inside the project sheet and gives focus back to the project button', async () => {
    const { page, context } = await openPage(run.browser, { width: 390, height: 844 });
    const focused = () =>
      page.evaluate(() => {
        const el = document.activeElement as HTMLElement | null;
        if (!el || el === document.body) return 'body';
        const where = el.closest('#layer') ? 'sheet' : 'page';
        return `${where}:${el.id || el.dataset.proj || el.dataset.go || el.getAttribute('role') || el.tagName}`;
      });
    await page.focus('#projbtn');
    await page.keyboard.press('Enter');
    assert.equal(await focused(), 'sheet:dialog', 'focus moves into the sheet');
    assert.equal(await page.getAttribute('.sheet', 'aria-labelledby'), 'sheet-title');
    assert.equal(await page.textContent('#sheet-title'), 'Projects');
    assert.equal(await page.getAttribute('.app', 'inert'), '');

    const round = ['sheet:p1', 'sheet:p2', 'sheet:newproject', 'sheet:projects'];
    const walked: string[] = [];
    for (let i = 0; i < round.length * 2; i++) {
      await page.keyboard.press('Tab');
      walked.push(await focused());
    }
    assert.deepEqual(walked, [...round, ...round], 'Tab goes round the sheet and never behind it');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focused(), 'sheet:projects', 'Shift+Tab from the first control goes to the last');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focused(), 'sheet:newproject');

    await page.keyboard.press('Escape');
    assert.equal(await page.innerHTML('#layer'), '');
    assert.equal(await focused(), 'page:projbtn', 'focus returns to the control that opened the sheet');
    assert.equal(await page.getAttribute('.app', 'inert'), null);

    // Choosing a project closes the sheet the same way.
    await page.keyboard.press('Enter');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    assert.equal(await page.innerHTML('#layer'), '');
    assert.equal(await page.textContent('.hero h1'), 'House 7, Samungli Road');
    assert.equal(await focused(), 'page:projbtn');
    await context.close();
  });

  it('gives focus back to the same control when a render replaced it while the sheet was open', async () => {
    const { page, context } = await openPage(run.browser, { width: 390, height: 844 });
    await page.focus('.banner [data-go="guide"]');
    await kavora(page, (k) => k.sheet('<h2>Edit</h2><button type="button" class="btn" data-close>Cancel</button>'));
    await kavora(page, (k) => k.render());
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    assert.equal(await page.innerHTML('#layer'), '');
    assert.equal(
      await page.evaluate(() => {
        const el = document.activeElement as HTMLElement;
        return !!el.closest('.banner') && el.dataset.go === 'guide';
      }),
      true,
    );
    await context.close();
  });

  it('switching project in the sheet updates the top bar and redraws the view in place', async () => {
    const { page, context } = await openPage(run.browser);
    await page.click('#projbtn');
    assert.deepEqual(await page.$$eval('.projrow .pill', (els) => els.map((e) => e.textContent)), ['Sold', 'Building']);
    await page.click('[data-proj="p2"]');
    assert.equal(await page.innerHTML('#layer'), '');
    assert.equal(await page.textContent('#projsub'), 'Quetta · 8 marla · Under construction');
    assert.equal(await page.textContent('.hero .pill.wip'), 'Under construction');
    assert.equal(await page.textContent('.kpi.hl .cap'), 'Cost per partner %');
    assert.equal(await kavora(page, (k) => k.view), 'home');
    await context.close();
  });

  it('shows only the newest of two quick notices, for its full time', async () => {
    const { page, context } = await openPage(run.browser);
    await kavora(page, (k) => {
      k.toast('First notice', 300);
      k.toast('Second notice', 1500);
    });
    assert.deepEqual(await page.$$eval('.toast', (els) => els.map((e) => e.textContent)), ['Second notice']);
    await sleep(700);
    assert.deepEqual(await page.$$eval('.toast', (els) => els.map((e) => e.textContent)), ['Second notice']);
    await sleep(1100);
    assert.equal(await page.$('.toast'), null);
    await context.close();
  });

  it('shows a notice as text, never as markup', async () => {
    const { page, context } = await openPage(run.browser);
    await kavora(page, (k) => k.toast('<b>bold</b>'));
    assert.equal(await page.textContent('.toast'), '<b>bold</b>');
    assert.equal(await page.$('.toast b'), null);
    await context.close();
  });
});

describe('saving a file', () => {
  it('downloads the file under its name and tells where it went', async () => {
    const { page, context } = await openPage(run.browser);
    const [download] = await Promise.all([
      page.waitForEvent('download'),
      page.evaluate(() => {
        const k = (window as unknown as { kavora: { b64utf8(s: string): string; saveFileB64(n: string, m: string, b: string): void } }).kavora;
        k.saveFileB64('DovrelKavora_backup_2026-09-30.json', 'application/json', k.b64utf8('{"v":1,"note":"Rs 1,000 — اردو"}'));
      }),
    ]);
    assert.equal(download.suggestedFilename(), 'DovrelKavora_backup_2026-09-30.json');
    const path = await download.path();
    const { readFileSync } = await import('node:fs');
    assert.equal(readFileSync(path, 'utf8'), '{"v":1,"note":"Rs 1,000 — اردو"}');
    assert.equal(await page.textContent('.toast'), 'Saved to your Downloads folder: DovrelKavora_backup_2026-09-30.json');
    assert.equal(await page.$$eval('a[download]', (els) => els.length), 0);
    await context.close();
  });
});

describe('user text', () => {
  it('enters the page as text wherever it is shown', async () => {
    const { page, context } = await openPage(run.browser);
    const evil = '<img src=x onerror="window.__hit=1">';
    await page.evaluate((text) => {
      const k = (window as unknown as { kavora: { S: { projects: Record<string, unknown>[]; profile?: unknown }; render(): void } }).kavora;
      const p = k.S.projects[0] as { name: string; location: string; partners: { name: string }[]; entries: { desc: string; date: string }[] };
      p.name = text;
      p.location = text;
      p.partners[0]!.name = text;
      p.entries.forEach((e) => { if (e.date === '2026-09-30') e.desc = text; });
      k.S.profile = { company: text };
      k.render();
    }, evil);
    await page.click('#projbtn');
    await sleep(100);
    assert.equal(await page.$$eval('img', (els) => els.length), 0);
    assert.equal(await page.evaluate(() => (window as unknown as { __hit?: number }).__hit), undefined);
    assert.equal(await page.textContent('.hero h1'), evil);
    assert.equal(await page.textContent('.hero .company'), evil);
    assert.equal(await page.textContent('.list .li:first-child .t'), evil);
    await context.close();
  });
});

describe('layout', () => {
  async function frameAt(width: number): Promise<Record<string, string>> {
    const { page, context } = await openPage(run.browser, { width, height: 800 });
    const shown = await page.evaluate(() =>
      Object.fromEntries(['.side', '#bnav', '.topmark'].map((s) => [s, getComputedStyle(document.querySelector(s) as Element).display])),
    );
    await context.close();
    return shown;
  }

  it('has the bottom bar and top-bar mark below 900 px and the side rail from 900 px', async () => {
    const at899 = await frameAt(899);
    assert.equal(at899['.side'], 'none');
    assert.notEqual(at899['#bnav'], 'none');
    assert.notEqual(at899['.topmark'], 'none');
    const at900 = await frameAt(900);
    assert.notEqual(at900['.side'], 'none');
    assert.equal(at900['#bnav'], 'none');
    assert.equal(at900['.topmark'], 'none');
  });

  // Everything on screen that sticks out past either side edge, unless a box that
  // clips or scrolls holds it. Plain script text: the TypeScript loader's helpers do
  // not exist in the page.
  const SIDEWAYS = `(() => {
    const W = window.innerWidth;
    const outside = (r) => r.width > 0 && (r.right > W + 0.5 || r.left < -0.5);
    const clippedBy = (el) => {
      for (let a = el.parentElement; a; a = a.parentElement) {
        if (getComputedStyle(a).overflowX !== 'visible') return !outside(a.getBoundingClientRect());
      }
      return false;
    };
    const out = [...document.querySelectorAll('body *')]
      .filter((el) => outside(el.getBoundingClientRect()) && !clippedBy(el))
      .map((el) => el.tagName.toLowerCase() + '.' + el.className + ' ' + (el.textContent || '').trim().slice(0, 24));
    return { innerWidth: W, scrollWidth: document.documentElement.scrollWidth, out };
  })()`;
  const sideways = (page: Page) => page.evaluate(SIDEWAYS) as Promise<{ innerWidth: number; scrollWidth: number; out: string[] }>;

  // The cost chart's category labels that do not fit the axis Chart.js gives them
  // (it draws them past the canvas edge).
  const CUT_LABELS = `(() => {
    const chart = Chart.getChart(document.querySelector('#ch-cost canvas'));
    const y = chart.scales.y;
    const ctx = chart.ctx;
    ctx.save();
    ctx.font = Chart.defaults.font.size + 'px ' + Chart.defaults.font.family;
    const cut = y.ticks.map((t) => t.label).filter((l) => ctx.measureText(l).width + y.options.ticks.padding > y.width);
    ctx.restore();
    return cut;
  })()`;

  for (const lang of ['en', 'ur']) {
    it(`lets nothing on home run past the side of a phone 320, 360 or 390 px wide, chart labels included (${lang})`, async () => {
      for (const width of [320, 360, 390]) {
        const { page, context } = await openPage(run.browser, { width, height: 700, mobile: true });
        if (lang === 'ur') await kavora(page, (k) => k.setLang('ur'));
        await chartsDrawn(page);
        assert.deepEqual(await sideways(page), { innerWidth: width, scrollWidth: width, out: [] }, `${width} px`);
        assert.deepEqual(await page.evaluate(CUT_LABELS), [], `${width} px: chart labels past the edge`);
        await context.close();
      }
    });
  }

  it('cuts a long project name with an ellipsis, keeping the top-bar buttons on screen', async () => {
    const { page, context } = await openPage(run.browser, { width: 390, height: 844 });
    await kavora(page, (k) => {
      (k.S.projects[0] as { name: string }).name = 'House 14 and the corner plot beside it, Jinnah Town extension phase two';
      k.render();
    });
    const box = await page.evaluate(() => {
      const name = document.getElementById('projname') as HTMLElement;
      const set = (document.getElementById('setbtn') as HTMLElement).getBoundingClientRect();
      return { cut: name.scrollWidth > name.clientWidth, overflow: getComputedStyle(name).textOverflow, setRight: set.right, pageWide: document.documentElement.scrollWidth };
    });
    assert.equal(box.cut, true);
    assert.equal(box.overflow, 'ellipsis');
    assert.ok(box.setRight <= 390, `settings button ends at ${box.setRight}`);
    assert.equal(box.pageWide, 390);
    await context.close();
  });
});

describe('palettes', () => {
  const ground = (page: Page) => page.evaluate(() => getComputedStyle(document.body).backgroundColor);
  const chartText = (page: Page) => page.evaluate(() => (window as unknown as { Chart: { defaults: { color: string } } }).Chart.defaults.color);
  const LIGHT = 'rgb(238, 242, 239)';
  const DARK = 'rgb(11, 20, 17)';

  it('follows the system preference unless data-theme says otherwise, redrawing the charts', async () => {
    const { page, context } = await openPage(run.browser, { colorScheme: 'dark' });
    await chartsDrawn(page);
    assert.equal(await ground(page), DARK);
    assert.equal(await chartText(page), '#9BADA4');
    await page.evaluate(() => document.documentElement.setAttribute('data-theme', 'light'));
    assert.equal(await ground(page), LIGHT);
    await page.waitForFunction(() => (window as unknown as { Chart: { defaults: { color: string } } }).Chart.defaults.color === '#5A6B63');
    await page.emulateMedia({ colorScheme: 'light' });
    await page.evaluate(() => document.documentElement.setAttribute('data-theme', 'dark'));
    assert.equal(await ground(page), DARK);
    await page.waitForFunction(() => (window as unknown as { Chart: { defaults: { color: string } } }).Chart.defaults.color === '#9BADA4');
    await page.evaluate(() => document.documentElement.removeAttribute('data-theme'));
    assert.equal(await ground(page), LIGHT);
    await context.close();
  });
});

describe('Roman Urdu', () => {
  it('lays Roman Urdu over the page, keeps it across a reload, and switches back', async () => {
    const { page, context } = await openPage(run.browser);
    await page.click('#langbtn');
    assert.equal(await page.textContent('.toast'), 'Zabaan: Roman Urdu');
    assert.equal(await page.getAttribute('html', 'lang'), 'ur-Latn');
    const check = async () => {
      await chartsDrawn(page);
      assert.equal(await page.textContent('#sidenav [data-go="entries"] span'), 'Khata');
      assert.equal(await page.textContent('#bnav [data-go="more"] span'), 'Mazeed');
      assert.equal(await page.textContent('#projsub'), 'Quetta · 10 marla · Farokht ho gaya');
      assert.equal(await page.textContent('#projname .sample'), 'Namoona');
      assert.equal(await page.textContent('#langbtn'), 'English');
      assert.equal(await page.textContent('.kpi:nth-child(2) .cap'), 'Ab tak kharcha');
      assert.equal(await page.textContent('.kpi.hl .det'), 'Rs 50,000 contingency ke baad');
      assert.equal(await page.textContent('.list .li:nth-child(2) .pill'), 'Partner ko adaigi · Kamran Qureshi');
      assert.equal(await page.getAttribute('#projbtn', 'aria-label'), 'Project badlein');
      const labels = await page.evaluate(() => {
        const lib = (window as unknown as { Chart: { getChart(c: Element): { data: { labels: string[] } } } }).Chart;
        return lib.getChart(document.querySelector('#ch-cost canvas') as Element).data.labels.slice(0, 2);
      });
      assert.deepEqual(labels, ['Plot ki khareedari', 'Grey structure (dhancha)']);
    };
    await check();
    await reload(page);
    await check();
    assert.equal(await page.getAttribute('html', 'lang'), 'ur-Latn');

    await page.click('#langbtn');
    assert.equal(await page.textContent('.toast'), 'Language: English');
    assert.equal(await page.textContent('#sidenav [data-go="entries"] span'), 'Ledger');
    assert.equal(await page.textContent('#projsub'), 'Quetta · 10 marla · Sold');
    assert.equal(await page.getAttribute('#projbtn', 'aria-label'), 'Switch project');
    assert.equal(await page.getAttribute('html', 'lang'), 'en');
    await context.close();
  });
});

describe('without the chart library', () => {
  it('tells the user in every chart box and still shows figures and entries', async () => {
    // Fresh books: what earlier tests saved at the shared launcher (Roman Urdu) must not carry over.
    const { page, context } = await openPage(run.browser, { initScript: freshBooksScript() });
    await context.route('**/lib/chart.umd.js', (route) => route.abort());
    await reload(page);
    const messages = await page.$$eval('.chartbox', (els) => els.map((e) => e.textContent));
    assert.deepEqual(messages, Array(4).fill('Charts need an internet connection the first time.'));
    assert.equal(await page.$$eval('.kpi', (els) => els.length), 4);
    assert.equal(await page.$$eval('.list .li', (els) => els.length), 6);
    await context.close();
  });
});
