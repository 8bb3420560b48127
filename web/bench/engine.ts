// Times the accounting engine and the eight report builders on generated projects
// of growing size, beside a floor: a bare loop that only adds up the amounts.
//   npm run bench -- engine            (1k, 10k, 100k and 1M entries)
//   BENCH_SIZES=1000,10000 npm run bench -- engine   (chosen sizes)
import type { Account, Entry, EntryType, Project } from '../src/core/index.ts';
import { loadavg } from 'node:os';
import { CATS, REPORTS, setRptAcct, summarize } from '../src/core/index.ts';

const SIZES = (process.env.BENCH_SIZES ?? '').split(',').map(Number).filter((n) => n > 0);
const sizes = SIZES.length > 0 ? SIZES : [1_000, 10_000, 100_000, 1_000_000];
/** Each timing takes the best of this many rounds of batches, each lasting at least BATCH_MS. */
const ROUNDS = 11;
const BATCH_MS = 20;

/** A small deterministic random source, so every run times the same books. */
function mulberry32(seed: number): () => number {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const CAT_KEYS = Object.keys(CATS) as (keyof typeof CATS)[];
const TYPE_MIX: [EntryType, number][] = [['pay', 0.7], ['capital', 0.08], ['sale', 0.02], ['dist', 0.06], ['contuse', 0.02], ['contra', 0.12]];

function pickType(r: number): EntryType {
  let acc = 0;
  for (const [type, weight] of TYPE_MIX) {
    acc += weight;
    if (r < acc) return type;
  }
  return 'pay';
}

function dayText(start: number, offset: number): string {
  return new Date(start + offset * 86_400_000).toISOString().slice(0, 10);
}

/** A project of n entries over about three years, recorded roughly in date order. */
function generate(n: number): Project {
  const rand = mulberry32(n);
  const accounts: Account[] = [
    { id: 'cash', kind: 'cash' },
    { id: 'bank1', kind: 'bank', bank: 'Meezan Bank', branch: '', title: 'Partnership', number: 'PK00MEZN0000000000004821' },
    { id: 'bank2', kind: 'bank', bank: 'Bank Alfalah', branch: '', title: '', number: '' },
    { id: 'w1', kind: 'wallet', provider: 'JazzCash', title: '', number: '03000001122' },
  ];
  const partners = [
    { id: 'a', name: 'Kamran Qureshi', share: 40 },
    { id: 'b', name: 'Zeeshan Akhtar', share: 35 },
    { id: 'c', name: 'Usman Lodhi', share: 25 },
  ];
  const start = Date.UTC(2026, 0, 1);
  const days = 1100;
  const entries: Entry[] = new Array(n);
  for (let i = 0; i < n; i++) {
    const type = pickType(rand());
    const jitter = Math.floor(rand() * 20) - 10;
    const day = Math.max(0, Math.min(days, Math.floor((i / n) * days) + jitter));
    const acct = accounts[Math.floor(rand() * accounts.length)] as Account;
    const e: Entry = { id: `e${i}`, date: dayText(start, day), type, amount: 1 + Math.floor(rand() * 500_000), acct: acct.id, desc: `Entry ${i}` };
    if (type === 'capital' || type === 'dist') e.partner = (partners[Math.floor(rand() * partners.length)] as { id: string }).id;
    if (type === 'pay') {
      const cat = CAT_KEYS[Math.floor(rand() * CAT_KEYS.length)] as keyof typeof CATS;
      e.cat = cat;
      e.sub = CATS[cat].split ? (rand() < 0.5 ? 'mat' : 'lab') : null;
    }
    if (type === 'contra') {
      const others = accounts.filter((a) => a.id !== acct.id);
      e.to = (others[Math.floor(rand() * others.length)] as Account).id;
    }
    entries[i] = e;
  }
  return { id: 'bench', name: 'Bench', contingency: 50_000, partners, accounts, entries };
}

let sink = 0;

/** A full collection when the benchmark runner exposes it (it starts node with --expose-gc). */
function collectGarbage(): void {
  (globalThis as { gc?: () => void }).gc?.();
}

/** Runs one measure for at least BATCH_MS and gives the mean time of one run in milliseconds. */
function batch(run: () => unknown): number {
  let reps = 0;
  let elapsed = 0;
  const begin = process.hrtime.bigint();
  do {
    const result = run();
    sink += typeof result === 'number' ? result : 1;
    reps += 1;
    elapsed = Number(process.hrtime.bigint() - begin) / 1e6;
  } while (elapsed < BATCH_MS);
  return elapsed / reps;
}

/**
 * Best time of one run for every measure. The measures take turns round after
 * round, so the floor and the engine meet the same conditions on a shared
 * machine, and the fastest batch of each is the one least disturbed.
 */
function timeAll(runs: (() => unknown)[]): number[] {
  // A full batch each first, so every measure is timed in its settled, optimised form.
  for (const run of runs) batch(run);
  const best = runs.map(() => Infinity);
  for (let round = 0; round < ROUNDS; round++) {
    runs.forEach((run, i) => {
      // The garbage of the measure before must not be collected on this one's time.
      collectGarbage();
      best[i] = Math.min(best[i] as number, batch(run));
    });
  }
  return best;
}

function floor(p: Project): number {
  let total = 0;
  for (const e of p.entries) total += e.amount;
  return total;
}

interface Measure {
  name: string;
  run: (p: Project, asOf: string) => unknown;
}

const measures: Measure[] = [
  { name: 'floor (sum of amounts)', run: (p) => floor(p) },
  { name: 'summarize (all entries)', run: (p) => summarize(p) },
  { name: 'summarize (mid cut-off)', run: (p, asOf) => summarize(p, asOf) },
  ...REPORTS.map((r) => ({ name: r.build.name, run: (p: Project, asOf: string) => r.build(p, r.dated ? asOf : undefined) })),
];

const results = new Map<string, number[]>();
for (const n of sizes) {
  const p = generate(n);
  const asOf = (p.entries[Math.floor(n / 2)] as Entry).date;
  setRptAcct('bank1');
  const times = timeAll(measures.map((m) => () => m.run(p, asOf)));
  measures.forEach((m, i) => results.set(m.name, [...(results.get(m.name) ?? []), times[i] as number]));
  collectGarbage();
}

const pad = (text: string, width: number) => text.padStart(width);
const label = (n: number) => (n >= 1_000_000 ? `${n / 1_000_000}M` : n >= 1_000 ? `${n / 1_000}k` : String(n));
const floorTimes = results.get('floor (sum of amounts)') ?? [];

console.log(`Node ${process.version}; load average ${loadavg().map((l) => l.toFixed(1)).join(' ')} at the end; each time is the best of ${ROUNDS} interleaved batches of at least ${BATCH_MS} ms (wall clock), after a warm-up.`);
console.log('\nTime per entry (ns), and the ratio to the floor at the same size');
console.log(pad('', 26) + sizes.map((n) => pad(label(n), 20)).join(''));
for (const [name, times] of results) {
  const cells = times.map((ms, i) => {
    const perEntry = ((ms * 1e6) / (sizes[i] as number)).toFixed(1);
    const ratio = (ms / (floorTimes[i] as number)).toFixed(1);
    return pad(`${perEntry} (${ratio}×)`, 20);
  });
  console.log(name.padEnd(26) + cells.join(''));
}

console.log('\nGrowth of the time from each size to the next (entries grow by the ratio shown in the header)');
const steps = sizes.slice(1).map((n, i) => `${label(sizes[i] as number)}→${label(n)} (×${n / (sizes[i] as number)})`);
console.log(pad('', 26) + steps.map((s) => pad(s, 20)).join(''));
for (const [name, times] of results) {
  const growth = times.slice(1).map((ms, i) => pad(`${(ms / (times[i] as number)).toFixed(1)}×`, 20));
  console.log(name.padEnd(26) + growth.join(''));
}

console.log('\nTotal time of one run (ms)');
for (const [name, times] of results) console.log(name.padEnd(26) + times.map((ms) => pad(ms.toFixed(2), 20)).join(''));
if (sink === 42) console.log('');
