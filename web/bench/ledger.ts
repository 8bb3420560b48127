// The ledger in headless Chromium against the real launcher: how long one keystroke in
// the search box takes until the filtered list is drawn, for an empty project and for
// 10,000 entries, measured side by side. Usage: npm run bench -- ledger
import { launchBrowser, openPage, startLauncher } from '../test/e2e/harness.ts';

const ROUNDS = 25;

// Runs in the page as plain script text: the TypeScript loader's helpers do not exist there.
const KEYSTROKES_IN_PAGE = `(rounds) => {
  const k = window.kavora;
  const words = ['Cement bags', 'Mistri wages', 'Steel sariya', 'Tile mistri', 'Broker fee', 'Paint'];
  const cats = ['grey', 'grey', 'grey', 'tile', 'comm', 'paint'];
  function project(id, n) {
    const entries = Array.from({ length: n }, (_, i) => ({
      id: 'b' + i,
      date: (2024 + Math.floor(i / 4000)) + '-' + String(1 + (i % 12)).padStart(2, '0') + '-' + String(1 + (i % 28)).padStart(2, '0'),
      type: i % 10 === 0 ? 'capital' : 'pay',
      amount: 1000 + (i % 997) * 113,
      acct: i % 2 ? 'cash' : 'bank1',
      desc: words[i % words.length] + ' ' + i,
      cat: cats[i % cats.length],
      sub: i % 3 ? 'mat' : 'lab',
      partner: i % 10 === 0 ? 'a' : undefined,
    }));
    return {
      id, name: 'Bench ' + n, location: 'Lahore', contingency: 50000,
      partners: [{ id: 'a', name: 'Partner A', share: 100 }],
      accounts: [{ id: 'cash', kind: 'cash' }, { id: 'bank1', kind: 'bank', bank: 'Meezan Bank', title: '', number: '' }],
      entries,
    };
  }
  const sizes = { empty: project('bench-empty', 0), 10000: project('bench-10000', 10000) };
  for (const p of Object.values(sizes)) k.S.projects.push(p);
  k.go('entries');
  const out = { empty: [], 10000: [], shown: {} };
  // Interleaved rounds, so drift in the machine's load touches both sizes alike.
  for (let round = 0; round < rounds; round++) {
    for (const name of Object.keys(sizes)) {
      k.S.activeId = 'bench-' + name;
      const box = document.getElementById('lf_q');
      box.value = round % 2 ? 'cement' : 'cemen';
      const t = performance.now();
      box.dispatchEvent(new Event('input', { bubbles: true }));
      out[name].push(performance.now() - t);
      out.shown[name] = document.querySelectorAll('#view .li').length;
    }
  }
  return out;
}`;

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? (sorted[mid] as number) : ((sorted[mid - 1] as number) + (sorted[mid] as number)) / 2;
}

const launcher = await startLauncher();
const browser = await launchBrowser();
try {
  const { page, context } = await openPage(browser);
  const out = (await page.evaluate(`(${KEYSTROKES_IN_PAGE})(${ROUNDS})`)) as {
    empty: number[]; 10000: number[]; shown: Record<string, number>;
  };
  await context.close();
  const empty = median(out.empty);
  const big = median(out[10000]);
  console.log('Ledger search, one keystroke to the drawn list (render included), headless Chromium');
  console.log(`  empty project     ${empty.toFixed(1)} ms  (median of ${ROUNDS})`);
  console.log(`  10,000 entries    ${big.toFixed(1)} ms  (median of ${ROUNDS}, ${out.shown[10000]} rows shown)  ratio to empty ${(big / empty).toFixed(1)}x`);
} finally {
  await browser.close();
  await launcher.stop();
}
