// The reports screen in headless Chromium against the real launcher: one render() of the
// reports view (cash book, the longest table) for an empty project and for 10,000 entries,
// the PDF of a cash book of 500 and of 5,000 rows, and the full workbook for 1,000 and
// 10,000 entries. Export times run from the click to the file's arrival in the browser.
// Usage: npm run bench -- reports
import type { Page } from 'playwright-core';
import { launchBrowser, openPage, startLauncher } from '../test/e2e/harness.ts';
import { BENCH_PROJECT } from './benchProject.ts';

const RENDER_RUNS = 15;
const EXPORT_RUNS = 3;

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? (sorted[mid] as number) : ((sorted[mid - 1] as number) + (sorted[mid] as number)) / 2;
}

const ms = (n: number) => `${n.toFixed(1)} ms`;

async function exportTime(page: Page, project: string, report: string, button: string): Promise<number> {
  await page.evaluate(`((k) => { k.S.activeId = ${JSON.stringify(project)}; k.go('reports'); })(window.kavora)`);
  await page.click(`[data-rpt="${report}"]`);
  const t = performance.now();
  process.stderr.write(`  ${project} ${button}…`);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(`[data-exp="${button}"]`)]);
  await download.path();
  const took = performance.now() - t;
  process.stderr.write(` ${ms(took)}\n`);
  return took;
}

const launcher = await startLauncher();
const browser = await launchBrowser();
try {
  const { page, context } = await openPage(browser);
  page.setDefaultTimeout(600_000);
  const renders = (await page.evaluate(`((runs) => {
    ${BENCH_PROJECT}
    const k = window.kavora;
    for (const [id, n] of [['b0', 0], ['b500', 500], ['b1k', 1000], ['b5k', 5000], ['b10k', 10000]]) k.S.projects.push(project(id, n));
    k.go('reports');
    const out = { empty: [], big: [] };
    // Interleaved rounds, so drift in the machine's load touches both sizes alike.
    for (let round = 0; round < runs; round++) {
      for (const [name, id] of [['empty', 'b0'], ['big', 'b10k']]) {
        k.S.activeId = id;
        const t = performance.now();
        k.render();
        out[name].push(performance.now() - t);
      }
    }
    return out;
  })(${RENDER_RUNS})`)) as { empty: number[]; big: number[] };

  const pdf: Record<string, number[]> = { small: [], big: [] };
  const xlsx: Record<string, number[]> = { small: [], big: [] };
  for (let round = 0; round < EXPORT_RUNS; round++) {
    pdf.small?.push(await exportTime(page, 'b500', 'cash', 'pdf'));
    pdf.big?.push(await exportTime(page, 'b5k', 'cash', 'pdf'));
    xlsx.small?.push(await exportTime(page, 'b1k', 'cash', 'xlsx-all'));
    xlsx.big?.push(await exportTime(page, 'b10k', 'cash', 'xlsx-all'));
  }
  await context.close();

  const r0 = median(renders.empty);
  const r10k = median(renders.big);
  const p500 = median(pdf.small ?? []);
  const p5k = median(pdf.big ?? []);
  const x1k = median(xlsx.small ?? []);
  const x10k = median(xlsx.big ?? []);
  console.log('Reports screen, headless Chromium against the launcher (medians of interleaved runs)');
  console.log(`  render() of the cash book, empty project    ${ms(r0)}  (${RENDER_RUNS} runs)`);
  console.log(`  render() of the cash book, 10,000 entries   ${ms(r10k)}  ratio to empty ${(r10k / r0).toFixed(1)}x`);
  console.log(`  PDF of the cash book, 500 rows              ${ms(p500)}  (${EXPORT_RUNS} runs)`);
  console.log(`  PDF of the cash book, 5,000 rows            ${ms(p5k)}  ratio to 500 rows ${(p5k / p500).toFixed(1)}x`);
  console.log(`  full workbook, 1,000 entries                ${ms(x1k)}  (${EXPORT_RUNS} runs)`);
  console.log(`  full workbook, 10,000 entries               ${ms(x10k)}  ratio to 1,000 ${(x10k / x1k).toFixed(1)}x`);
} finally {
  await browser.close();
  await launcher.stop();
}
