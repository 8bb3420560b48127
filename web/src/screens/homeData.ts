// What the home dashboard shows, taken from the summary and the cash-flow report.
// Kept apart from the markup so it can be checked without a browser.
import type { CatKey, Entry, Project, Summary } from '../core/index.ts';
import { CAT_KEYS, CATS, rptCashFlow } from '../core/index.ts';

/** Partner colours, by position in the project's partner list. */
export const AV = ['--s1', '--s2', '--s3', '--s7', '--s5', '--s4'] as const;

export function partnerColourVar(index: number): string {
  return AV[index % AV.length] as string;
}

export interface CostBar {
  cat: CatKey;
  label: string;
  mat: number;
  lab: number;
}

/** Categories with payments, largest total first; equal totals keep the table order. */
export function costBars(s: Summary): CostBar[] {
  const bars = CAT_KEYS.flatMap((cat, order) => {
    const bucket = s.cost[cat] ?? s.exp[cat];
    return bucket ? [{ cat, label: CATS[cat].label, mat: bucket.mat, lab: bucket.lab, total: bucket.total, order }] : [];
  });
  bars.sort((a, b) => b.total - a.total || a.order - b.order);
  return bars.map(({ cat, label, mat, lab }) => ({ cat, label, mat, lab }));
}

export interface FlowBar {
  label: string;
  in: number;
  out: number;
}

const CF_MONTH = 0;
const CF_CAPITAL = 2;
const CF_SALES = 3;
const CF_COSTS = 4;
const CF_PAYOUTS = 5;

function cellNumber(value: unknown): number {
  return typeof value === 'number' ? value : 0;
}

/** One pair of bars per month of the cash-flow report; transfers count in neither. */
export function cashFlowBars(p: Project): FlowBar[] {
  return rptCashFlow(p)
    .rows.filter((r) => r.k !== 'tot')
    .map((r) => ({
      label: String(r.c[CF_MONTH]).slice(0, 3),
      in: cellNumber(r.c[CF_CAPITAL]) + cellNumber(r.c[CF_SALES]),
      out: cellNumber(r.c[CF_COSTS]) + cellNumber(r.c[CF_PAYOUTS]),
    }));
}

export interface PlainBar {
  label: string;
  value: number;
  colourVar: string;
}

function catTotal(s: Summary, cat: CatKey): number {
  return s.cost[cat]?.total ?? 0;
}

/** Before the sale: where the money went; after it: how the profit built up. */
export function fourthChartBars(s: Summary): PlainBar[] {
  if (!s.sold) {
    const plot = catTotal(s, 'plot') + catTotal(s, 'ptax');
    const arch = catTotal(s, 'arch');
    return [
      { label: 'Plot + taxes', value: plot, colourVar: '--s1' },
      { label: 'Architecture', value: arch, colourVar: '--s1' },
      { label: 'Construction', value: s.totalCost - plot - arch, colourVar: '--s1' },
      { label: 'Expenses', value: s.totalExp, colourVar: '--gray' },
      { label: 'Funds left', value: s.funds, colourVar: '--s3' },
    ];
  }
  return [
    { label: 'Sale price', value: s.sales, colourVar: '--s1' },
    { label: 'Cost of house', value: s.totalCost, colourVar: '--gray' },
    { label: 'Selling exp.', value: s.totalExp, colourVar: '--gray' },
    { label: 'Contingency', value: s.reserve, colourVar: '--gray' },
    { label: 'Profit', value: s.distributable, colourVar: '--s3' },
  ];
}

/** "ROI 13.2%"; a dash when no capital has been paid in, since there is nothing to divide by. */
export function roiText(s: Summary): string {
  if (!s.capital) return 'ROI —';
  return `ROI ${((s.distributable / s.capital) * 100).toFixed(1)}%`;
}

/** What each 1% share has funded so far. */
export function costPerSharePoint(s: Summary): number {
  return s.spent / 100;
}

/** Sorts newest first; a stable sort keeps entries of one day in the order they were recorded. */
export function newestFirst(a: Entry, b: Entry): number {
  return a.date < b.date ? 1 : a.date > b.date ? -1 : 0;
}

/** The latest entries without transfers; entries of one day in the order they were recorded. */
export function recentEntries(p: Project, count = 6): Entry[] {
  return p.entries
    .filter((e) => e.type !== 'contra')
    .sort(newestFirst)
    .slice(0, count);
}

/**
 * The label cut to the given width, ending in "…" when it was cut. A chart gives its
 * category axis at most half its width and draws longer labels past its own edge;
 * the tooltip still shows the whole label.
 */
export function fitLabel(text: string, maxWidth: number, measure: (s: string) => number): string {
  if (measure(text) <= maxWidth) return text;
  let keep = text.length - 1;
  while (keep > 1 && measure(`${text.slice(0, keep).trimEnd()}…`) > maxWidth) keep--;
  return `${text.slice(0, keep).trimEnd()}…`;
}
