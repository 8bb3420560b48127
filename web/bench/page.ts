// The page in headless Chromium against the real launcher: how long until the
// home view is fully drawn (charts included), and how long one `render()` of home
// takes for a project of 10,000 and of 100,000 entries beside an empty project.
// Usage: npm run bench -- page
import { launchBrowser, openPage, startLauncher } from '../test/e2e/harness.ts';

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
    const cats = ['plot', 'ptax', 'arch', 'grey', 'wood', 'tile', 'plumb', 'elec', 'paint', 'finish', 'comm', 'mkt', 'stax', 'admin'];
    let seed = 7;
    const rand = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648);
    function project(id, n) {
      const entries = [];
      for (let i = 0; i < n; i++) {
        const month = Math.floor((i / Math.max(n, 1)) * 36);
        const date = \`\${2024 + Math.floor(month / 12)}-\${String((month % 12) + 1).padStart(2, '0')}-\${String(1 + Math.floor(rand() * 28)).padStart(2, '0')}\`;
        const r = rand();
        const base = { id: \`e\${i}\`, date, amount: 1000 + Math.floor(rand() * 500000), acct: rand() < 0.5 ? 'cash' : 'bank1', desc: \`Entry \${i}\` };
        if (r < 0.8) entries.push({ ...base, type: 'pay', cat: cats[Math.floor(rand() * cats.length)], sub: rand() < 0.5 ? 'mat' : 'lab' });
        else if (r < 0.88) entries.push({ ...base, type: 'capital', partner: rand() < 0.5 ? 'a' : 'b' });
        else if (r < 0.9) entries.push({ ...base, type: 'sale' });
        else if (r < 0.95) entries.push({ ...base, type: 'dist', partner: 'a' });
        else entries.push({ ...base, type: 'contra', acct: 'bank1', to: 'cash' });
      }
      return {
        id, name: \`Bench \${n}\`, location: 'Lahore', contingency: 50000,
        partners: [{ id: 'a', name: 'Partner A', share: 60 }, { id: 'b', name: 'Partner B', share: 40 }],
        accounts: [{ id: 'cash', kind: 'cash' }, { id: 'bank1', kind: 'bank', bank: 'Meezan Bank', branch: '', title: '', number: '1234' }],
        entries,
      };
    }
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
