// First start on a fresh data folder: the sample books, drawn in full.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import type { Page } from 'playwright-core';
import { artifact, chartsDrawn, launcherAndBrowserPerFile, openPage, pageErrors, waitFor } from './harness.ts';

const run = launcherAndBrowserPerFile();

function texts(page: Page, selector: string): Promise<string[]> {
  return page.$$eval(selector, (els) => els.map((e) => (e.textContent ?? '').replace(/\s+/g, ' ').trim()));
}

describe('first start', () => {
  it('opens the sample house with its tag, state, figures, prompt, charts and recent entries', async () => {
    const { page, context } = await openPage(run.browser);
    assert.equal(await page.textContent('#projname'), 'House 14, Jinnah TownSample');
    assert.equal(await page.textContent('#projname .sample'), 'Sample');
    assert.equal(await page.textContent('#projsub'), 'Quetta · 10 marla · Sold');
    assert.equal(await page.textContent('.hero h1'), 'House 14, Jinnah Town');
    assert.equal(await page.textContent('.hero .place .pill.sold'), 'Sold');

    const kpis = await page.$$eval('.kpi', (els) =>
      els.map((e) => [e.querySelector('.cap')?.textContent, e.querySelector('.val')?.textContent, e.querySelector('.det')?.textContent, e.classList.contains('hl')]),
    );
    assert.deepEqual(kpis, [
      ['Seed fund', '1.82 Cr', 'Rs 1,82,00,000', false],
      ['Spent so far', '1.81 Cr', 'Rs 1,80,55,000', false],
      ['Cash + bank', '38k', 'Cash 38k · Bank 0', false],
      ['Profit for partners', '23.95 Lakh', 'after Rs 50,000 contingency', true],
    ]);

    const banners = await texts(page, '.banner');
    assert.equal(banners.length, 1);
    assert.match(banners[0] ?? '', /^You're looking at a sample project\. Set up your own house to start keeping real accounts\./);
    assert.ok(await page.$('.banner [data-go="newproject"]'));
    assert.ok(await page.$('.banner [data-go="guide"]'));

    await chartsDrawn(page);
    const charts = await page.evaluate(() => {
      const lib = (window as unknown as { Chart: { getChart(c: HTMLCanvasElement): { data: { labels: unknown[] } } | undefined } }).Chart;
      return ['ch-cost', 'ch-share', 'ch-flow', 'ch-profit'].map((id) => {
        const canvas = document.querySelector<HTMLCanvasElement>(`#${id} canvas`);
        const chart = canvas ? lib.getChart(canvas) : undefined;
        return [id, chart?.data.labels.length ?? -1, canvas ? canvas.width > 0 && canvas.height > 0 : false];
      });
    });
    assert.deepEqual(charts, [['ch-cost', 13, true], ['ch-share', 3, true], ['ch-flow', 8, true], ['ch-profit', 5, true]]);
    assert.deepEqual(await texts(page, '.card .sec-h h3'), ['Cost by category', 'Partner shares', 'Monthly cash flow', 'Profit build-up', 'Recent entries']);
    assert.equal(await page.textContent('#ch-profit >> xpath=.. >> .sub'), 'ROI 13.2%');

    const recent = await texts(page, '.list .li .t');
    assert.deepEqual(recent, [
      'Buyer claim — bathroom leakage repair',
      'Capital + profit payout — Kamran Qureshi',
      'Capital + profit payout — Zeeshan Akhtar',
      'Capital + profit payout — Usman Lodhi',
      'Broker commission 1%',
      'Advance tax u/s 236C (seller)',
    ]);
    const firstRow = await texts(page, '.list .li:first-child .meta');
    assert.equal(firstRow[0], '30 Sep 2026 · CashContingency claim paid');
    assert.equal(await page.textContent('.list .li:first-child .amt'), '\u221212,000');
    assert.deepEqual(pageErrors(page), []);
    await context.close();
  });

  it('gives amount tooltips in rupees with Indian grouping, both cash-flow series at once', async () => {
    const { page, context } = await openPage(run.browser);
    await chartsDrawn(page);
    const tips = await page.evaluate(() => {
      type Tip = (ctx: unknown) => string | string[];
      type C = { options: { interaction?: { mode?: string }; plugins: { tooltip: { callbacks: { label: Tip } } } } };
      const lib = (window as unknown as { Chart: { getChart(c: Element): C } }).Chart;
      const [flow, cost, share] = ['ch-flow', 'ch-cost', 'ch-share'].map((id) =>
        lib.getChart(document.querySelector(`#${id} canvas`) as Element),
      ) as [C, C, C];
      return {
        mode: flow.options.interaction?.mode,
        flow: flow.options.plugins.tooltip.callbacks.label({ dataset: { label: 'In' }, parsed: { x: 3, y: 20500000 } }),
        cost: cost.options.plugins.tooltip.callbacks.label({ dataset: { label: 'Labour' }, parsed: { x: 1200000, y: 1 } }),
        share: share.options.plugins.tooltip.callbacks.label({ dataIndex: 0 }),
      };
    });
    assert.equal(tips.mode, 'index');
    assert.equal(tips.flow, ' In: Rs 2,05,00,000');
    assert.equal(tips.cost, ' Labour: Rs 12,00,000');
    assert.deepEqual(tips.share, [' 40% share', ' Capital: Rs 72,80,000', ' Profit: Rs 9,58,000']);
    await context.close();
  });

  it('offers to remove the sample houses once an own project is open, and removes them', async () => {
    const { page, context } = await openPage(run.browser);
    await page.evaluate(() => {
      const k = (window as unknown as { kavora: { S: { projects: unknown[]; activeId: string }; save(): void; render(): void } }).kavora;
      k.S.projects.push({ id: 'own1', name: 'My own house', location: 'Lahore', contingency: 50000, partners: [{ id: 'x', name: 'Me', share: 100 }], accounts: [{ id: 'cash', kind: 'cash' }], entries: [] });
      k.S.activeId = 'own1';
      k.save();
      k.render();
    });
    await chartsDrawn(page);
    assert.equal(await page.textContent('#projname'), 'My own house');
    assert.equal(await page.textContent('.banner > span:first-child'), 'The sample houses are still in your project list.');
    assert.equal(await page.textContent('#ch-cost .chartmsg b'), 'No costs yet.');
    assert.equal(await page.$$eval('.list .li', (els) => els.length), 0);
    // Two taps: the first only arms the button.
    await page.click('.banner [data-act="rmsample"]');
    assert.equal(await page.textContent('.banner [data-act="rmsample"]'), 'Tap again to remove sample houses');
    await page.click('.banner [data-act="rmsample"]');
    assert.equal(await page.$eval('.toast', (el) => el.firstChild?.textContent), 'Sample houses removed.');
    assert.equal(await page.$('.banner'), null);
    assert.deepEqual(await page.evaluate(() => (window as unknown as { kavora: { S: { projects: { id: string }[] } } }).kavora.S.projects.map((p) => p.id)), ['own1']);
    await context.close();
  });

  it('keeps screenshots of home at phone and desktop width, light and dark', async () => {
    for (const colorScheme of ['light', 'dark'] as const) {
      for (const [width, height] of [[390, 844], [1280, 900]]) {
        const { page, context } = await openPage(run.browser, { width, height, colorScheme });
        await chartsDrawn(page);
        await waitFor(() => page.evaluate(() => document.fonts.status === 'loaded'), 5000, 'fonts');
        await page.screenshot({ path: artifact(`home-${width}-${colorScheme}.png`) });
        await page.screenshot({ path: artifact(`home-${width}-${colorScheme}-full.png`), fullPage: true });
        await context.close();
      }
    }
  });
});
