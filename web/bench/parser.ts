// Sentence parser speed: time per sentence over a mixed corpus, and how the cost
// grows with the length of one sentence (100× longer should cost about 100×).
//   npm run bench -- parser
import { performance } from 'node:perf_hooks';
import { parseCommand } from '../src/core/parser/index.ts';
import { house } from '../test/unit/parser/fixture.ts';

const CORPUS_SIZE = 12_000;

// The sample house "p1" as the parser's tests see it.
const HOUSE = house();

// {n} is replaced by a number, {u} by an Urdu-digit number.
const TEMPLATES = [
  'Cement {n} bori 1450 fi bori grey structure',
  'Mistri ki mazdoori {n} hazar',
  'Tile mistri {n} hazar cash',
  'Kamran ne {n} lakh capital jama karaya bank se',
  'Broker commission 2 lakh {n} hazar bank',
  'Kal sariya 1.{n} lakh bank transfer',
  'zameen.com ad {n}',
  'Buyer claim leakage repair {n}',
  'سیمنٹ {u} بوری ۱۴۵۰ فی بوری میزان',
  'Meezan se JazzCash mein {n} hazar bheje',
  'JazzCash load {n}',
  'bank se {n} lakh nikalwaye',
  'HBL se {n} lakh cement',
  'Zeeshan ko munafa {n} lakh diya',
  'profit {n} lakh',
  '{n} bags @ 1450',
  'capital gain tax {n} lakh',
  'registration 236k {n}',
  'Rs. {n},000 chai aur transport',
  'electrician ki ujrat {n} hazar online',
  'کل جاز کیش سے {u} ہزار پلمبر',
  '1 crore {n} lakh plot payment',
];

/** A fixed pseudo-random sequence, so every run parses the same corpus. */
function numbers(seed: number): () => number {
  let state = seed;
  return () => {
    state = (state * 1_103_515_245 + 12_345) % 2_147_483_648;
    return state;
  };
}

function toUrduDigits(text: string): string {
  return text.replace(/[0-9]/g, (d) => String.fromCharCode(0x06f0 + Number(d)));
}

function corpus(size: number): string[] {
  const next = numbers(7);
  return Array.from({ length: size }, (_, i) => {
    const n = String(1 + (next() % 999));
    return TEMPLATES[i % TEMPLATES.length].replace('{n}', n).replace('{u}', toUrduDigits(n));
  });
}

/** A full collection between rounds, when node runs with --expose-gc (npm run bench does). */
function collectGarbage(): void {
  (globalThis as { gc?: () => void }).gc?.();
}

/** Median time of one call, in milliseconds, over `rounds` rounds of `calls` calls. */
function timePerCall(sentence: string, calls: number, rounds = 5): number {
  const times: number[] = [];
  for (let r = 0; r < rounds; r++) {
    collectGarbage();
    const start = performance.now();
    for (let i = 0; i < calls; i++) parseCommand(sentence, HOUSE);
    times.push((performance.now() - start) / calls);
  }
  return times.sort((a, b) => a - b)[Math.floor(rounds / 2)];
}

function timeCorpus(sentences: readonly string[]): number {
  collectGarbage();
  const start = performance.now();
  for (const s of sentences) parseCommand(s, HOUSE);
  return performance.now() - start;
}

function repeated(unit: string, times: number): string {
  return Array.from({ length: times }, () => unit).join(' ');
}

// Short sentences carry a fixed cost (every keyword table is scanned once), so
// 1× to 100× grows by less than 100; 100× to 1000× shows the per-character slope.
function growth(label: string, unit: string): void {
  const hundredText = repeated(unit, 100);
  const thousandText = repeated(unit, 1000);
  const base = timePerCall(unit, 4000);
  const hundred = timePerCall(hundredText, 40);
  const thousand = timePerCall(thousandText, 4);
  const us = (ms: number) => `${(ms * 1000).toFixed(1)} µs`;
  console.log(label);
  console.log(`  1× (${unit.length} chars): ${us(base)} per sentence`);
  console.log(`  100× (${hundredText.length} chars): ${us(hundred)} per sentence`);
  console.log(`  1000× (${thousandText.length} chars): ${us(thousand)} per sentence`);
  console.log(`  ratio 100×/1×: ${(hundred / base).toFixed(1)}  (linear ≈ 100, quadratic ≈ 10,000)`);
  console.log(`  ratio 1000×/100×: ${(thousand / hundred).toFixed(1)}  (linear ≈ 10, quadratic ≈ 100)`);
}

const sentences = corpus(CORPUS_SIZE);
timeCorpus(sentences); // warm-up
const runs = [timeCorpus(sentences), timeCorpus(sentences), timeCorpus(sentences)].sort((a, b) => a - b);
const median = runs[1];
console.log(`Mixed corpus: ${sentences.length} sentences (English, Roman Urdu, Urdu script)`);
console.log(`  total ${median.toFixed(1)} ms (median of 3), ${((median / sentences.length) * 1000).toFixed(1)} µs per sentence`);
console.log(`  ${Math.round(sentences.length / (median / 1000)).toLocaleString('en-US')} sentences per second`);
console.log('');
growth('Typical sentence repeated', 'Kamran ne 5 lakh capital jama karaya Meezan se JazzCash mein 200 bori @ 1450');
console.log('');
growth('Adversarial pieces repeated (digits, blanks, tax sections, aliases, rate marks)', '236 236k 1,00,000 5 lakh aur 9 * rs. meez mee jazz 7       ,  x  2.5.5 کل');
