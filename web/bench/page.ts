// The page in headless Chromium against the real launcher: how long until the
// home view is fully drawn (charts included), and how long one `render()` of home
// takes for a project of 10,000 and of 100,000 entries beside an empty project.
// Usage: npm run bench -- page
import { launchBrowser, openPage, startLauncher } from '../test/e2e/harness.ts';
import { BENCH_PROJECT } from './benchProject.ts';

const LOAD_RUNS = 7;
const RENDER_RUNS = { empty: 30, 10_000: 15, 100_000: 5 };

// Publishing the page handle is the page script's last start-up step, after the
// first render with its figures and lists; the setter notes the time since
// navigation began. The charts wait for the web fonts, so every frame after that
// looks for all four and notes when they are in.
const MARK_DRAWN = `
  let handle;
  Object.defineProperty(window, 'kavora', {
    configurable: true,
    get() { return handle; },
    set(v) {
      handle = v;
      window.__drawnAt = performance.now();
      const look = () => {
        const canvases = [...document.querySelectorAll('.chartbox canvas')];
        if (window.Chart && canvases.length === 4 && canvases.every((c) => window.Chart.getChart(c))) window.__chartsAt = performance.now();
        else requestAnimationFrame(look);
      };
      look();
    },
  });
`;

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? (sorted[mid] as number) : ((sorted[mid - 1] as number) + (sorted[mid] as number)) / 2;
}

const ms = (n: number) => `${n.toFixed(1)} ms`;

const launcher = await startLauncher();
const browser = await launchBrowser();
try {
  const figures: number[] = [];
  const loads: number[] = [];
  const scripts: number[] = [];
  for (let i = 0; i < LOAD_RUNS; i++) {
    const { page, context } = await openPage(browser, { initScript: MARK_DRAWN });
    await page.waitForFunction(() => (window as unknown as { __chartsAt?: number }).__chartsAt !== undefined);
    const t = await page.evaluate(() => {
      const nav = performance.getEntriesByType('navigation')[0] as PerformanceNavigationTiming;
      const w = window as unknown as { __drawnAt: number; __chartsAt: number };
      return { drawn: w.__drawnAt, charts: w.__chartsAt, responseEnd: nav.responseEnd };
    });
    figures.push(t.drawn);
    loads.push(t.charts);
    scripts.push(t.drawn - t.responseEnd);
    await context.close();
  }

  const { page, context } = await openPage(browser);
  // Runs in the page as plain script text: the TypeScript loader's helpers do not exist there.
  const RENDER_IN_PAGE = `(runs) => {
    const k = window.kavora;
    ${BENCH_PROJECT}
    const sizes = [['empty', 0, runs.empty], ['10000', 10000, runs[10000]], ['100000', 100000, runs[100000]]];
    const out = {};
    // Interleaved rounds, so drift in the machine's load touches every size alike.
    const projects = Object.fromEntries(sizes.map(([name, n]) => [name, project(\`bench-\${name}\`, n)]));
    for (const p of Object.values(projects)) k.S.projects.push(p);
    const most = Math.max(...sizes.map((s) => s[2]));
    for (let round = 0; round < most; round++) {
      for (const [name, , count] of sizes) {
        if (round >= count) continue;
        k.S.activeId = \`bench-\${name}\`;
        const t = performance.now();
        k.render();
        (out[name] ??= []).push(performance.now() - t);
      }
    }
    return out;
  }`;
  const renders = (await page.evaluate(`(${RENDER_IN_PAGE})(${JSON.stringify(RENDER_RUNS)})`)) as Record<string, number[]>;
  await context.close();

  const empty = median(renders.empty ?? []);
  const r10k = median(renders['10000'] ?? []);
  const r100k = median(renders['100000'] ?? []);
  console.log('Home view, sample books, headless Chromium against the launcher');
  console.log(`  navigation to home fully drawn (charts included): median ${ms(median(loads))} of ${LOAD_RUNS} loads (min ${ms(Math.min(...loads))}, max ${ms(Math.max(...loads))})`);
  console.log(`  navigation to figures and lists on screen: median ${ms(median(figures))}`);
  console.log(`  of which after the page arrived (libraries, page script, first render): median ${ms(median(scripts))}`);
  console.log('render() of home, median of interleaved runs:');
  console.log(`  empty project        ${ms(empty)}  (${RENDER_RUNS.empty} runs)`);
  console.log(`  10,000 entries       ${ms(r10k)}  (${RENDER_RUNS[10_000]} runs)  ratio to empty ${(r10k / empty).toFixed(1)}x`);
  console.log(`  100,000 entries      ${ms(r100k)}  (${RENDER_RUNS[100_000]} runs)  ratio to empty ${(r100k / empty).toFixed(1)}x, to 10,000 ${(r100k / r10k).toFixed(1)}x`);
} finally {
  await browser.close();
  await launcher.stop();
}
