// The home dashboard: the open project's figures, prompts, charts and latest entries.
import type { Chart as ChartJs, ChartConfiguration, Defaults, Scale, TooltipItem } from 'chart.js';
import type { Entry, Project, Summary } from '../core/index.ts';
import { acctOf, acctShort, catOf, CATS, dLabel, esc, fmt, rs, short, summarize, TYPES } from '../core/index.ts';
import { P, partnerName, S } from '../host/storage.ts';
import { T } from '../i18n/translate.ts';
import { charts } from '../shell/state.ts';
import { registerView } from '../shell/views.ts';
import {
  cashFlowBars, costBars, costPerSharePoint, fitLabel, fourthChartBars, partnerColourVar, recentEntries, roiText,
} from './homeData.ts';

type AnyChartConfig = ChartConfiguration<'bar'> | ChartConfiguration<'doughnut'>;
type ChartCtor = new (canvas: HTMLCanvasElement, config: AnyChartConfig) => ChartJs;
type ChartGlobal = ChartCtor & { defaults: Defaults };

function chartLib(): ChartGlobal | undefined {
  return (globalThis as { Chart?: ChartGlobal }).Chart;
}

/** A style variable's value on the root element. */
export function cssv(name: string): string {
  return getComputedStyle(document.documentElement).getPropertyValue(name).trim();
}

// ---------- markup ----------

function kpi(caption: string, value: string, detail: string, marked = false): string {
  return (
    `<div class="kpi${marked ? ' hl' : ''}"><div class="cap">${caption}</div>` +
    `<div class="val">${esc(value)}</div><div class="det">${esc(detail)}</div></div>`
  );
}

function figures(s: Summary): string {
  const fourth = s.sold
    ? kpi('Profit for partners', short(s.distributable), `after Rs ${fmt(s.reserve)} contingency`, true)
    : kpi('Cost per partner %', short(costPerSharePoint(s)), 'each 1% share has funded this', true);
  return (
    '<div class="kpis">' +
    kpi('Seed fund', short(s.capital), rs(s.capital)) +
    kpi('Spent so far', short(s.spent), rs(s.spent)) +
    kpi('Cash + bank', short(s.funds), `Cash ${short(s.cash)} · Bank ${short(s.bank)}`) +
    fourth +
    '</div>'
  );
}

function statePill(sold: boolean): string {
  return sold ? '<span class="pill sold">Sold</span>' : '<span class="pill wip">Under construction</span>';
}

function hero(p: Project, s: Summary): string {
  const company = S.profile?.company ? `<div class="company">${esc(S.profile.company)}</div>` : '';
  return (
    `<section class="hero">${company}` +
    `<div class="place"><span>${esc(p.location || '—')}</span>${statePill(s.sold)}</div>` +
    `<h1>${esc(p.name)}</h1>${figures(s)}</section>`
  );
}

function prompt(p: Project): string {
  if (p.sample) {
    return (
      '<div class="banner"><span><span>You\'re looking at a</span> <b>sample project</b>' +
      '<span>. Set up your own house to start keeping real accounts.</span></span>' +
      '<span class="spacer"></span>' +
      '<button type="button" class="btn sm primary" data-go="newproject">+ Start my project</button>' +
      '<button type="button" class="btn sm" data-go="guide">How it works</button></div>'
    );
  }
  if (S.projects.some((x) => x.sample)) {
    return (
      '<div class="banner"><span>The sample houses are still in your project list.</span>' +
      '<span class="spacer"></span>' +
      '<button type="button" class="btn sm" data-act="rmsample">Remove sample houses</button></div>'
    );
  }
  return '';
}

function legend(items: [string, string][]): string {
  return `<div class="legend">${items.map(([v, text]) => `<span><i style="background:var(${v})"></i>${text}</span>`).join('')}</div>`;
}

function chartCard(title: string, sub: string, legendHtml: string, id: string, label: string, tall = false): string {
  return (
    `<div class="card"><div class="sec-h"><h3>${title}</h3><span class="sub">${esc(sub)}</span></div>${legendHtml}` +
    `<div class="chartbox${tall ? ' tall' : ''}" id="${id}" role="img" aria-label="${label}"><canvas></canvas></div></div>`
  );
}

function chartCards(p: Project, s: Summary): string {
  const partnerLegend = legend(
    p.partners.map((x, i) => [partnerColourVar(i), `${esc(x.name)} ${esc(x.share)}%`] as [string, string]),
  );
  return (
    '<div class="grid2 sec">' +
    chartCard('Cost by category', rs(s.spent), legend([['--s1', 'Material / fixed cost'], ['--s2', 'Labour']]), 'ch-cost', 'Cost by category, material and labour', true) +
    chartCard('Partner shares', `${p.partners.length} partners`, partnerLegend, 'ch-share', 'Partner shares') +
    chartCard('Monthly cash flow', 'money in vs out', legend([['--s3', 'In (capital, sale)'], ['--s2', 'Out (costs, payouts)']]), 'ch-flow', 'Monthly cash flow') +
    chartCard(s.sold ? 'Profit build-up' : 'Where the money went', s.sold ? roiText(s) : 'to date', '', 'ch-profit', 'Profit chart') +
    '</div>'
  );
}

function amountCell(e: Entry): string {
  if (e.type === 'capital' || e.type === 'sale') return `<div class="amt in">+${fmt(e.amount)}</div>`;
  if (e.type === 'contra') return `<div class="amt">${fmt(e.amount)}</div>`;
  return `<div class="amt out">\u2212${fmt(e.amount)}</div>`;
}

function accountText(p: Project, e: Entry): string {
  const from = acctShort(acctOf(p, e.acct));
  return e.type === 'contra' ? `${from} → ${acctShort(acctOf(p, e.to))}` : from;
}

function tags(p: Project, e: Entry): string {
  if (e.type === 'pay') {
    const sub = e.sub === 'lab' ? '<span class="pill l">Labour</span>' : e.sub === 'mat' ? '<span class="pill m">Material</span>' : '';
    return `<span class="pill cat">${esc(CATS[catOf(e)].label)}</span>${sub}`;
  }
  const who = e.partner ? ` · ${esc(partnerName(p, e.partner))}` : '';
  return `<span class="pill cat">${esc(TYPES[e.type] ?? e.type)}${who}</span>`;
}

/**
 * One entry row: title and amount, then date, account and tags, then a fourth cell
 * that holds `action` (the ledger's Delete button; empty on the dashboard).
 */
export function liHTML(e: Entry, action = ''): string {
  const p = P();
  return (
    `<div class="li"><div class="t">${esc(e.desc)}</div>${amountCell(e)}` +
    `<div class="meta"><span>${esc(dLabel(e.date))} · ${esc(accountText(p, e))}</span>${tags(p, e)}</div><div>${action}</div></div>`
  );
}

function recent(p: Project): string {
  return (
    '<div class="card sec"><div class="sec-h"><h3>Recent entries</h3>' +
    '<button type="button" class="btn sm" data-go="entries">View ledger</button></div>' +
    `<div class="list">${recentEntries(p).map((e) => liHTML(e)).join('')}</div></div>`
  );
}

export function vHome(): string {
  const p = P();
  const s = summarize(p);
  return hero(p, s) + prompt(p) + chartCards(p, s) + recent(p);
}

// ---------- charts ----------

export function chartDefaults(): void {
  const Chart = chartLib();
  if (!Chart) return;
  const d = Chart.defaults;
  d.font.family = cssv('--f-body') || 'sans-serif';
  d.color = cssv('--muted');
  d.borderColor = cssv('--line');
  d.animation = false;
  d.plugins.legend.display = false;
  Object.assign(d.plugins.tooltip, {
    backgroundColor: cssv('--ink'),
    titleColor: cssv('--bg'),
    bodyColor: cssv('--bg'),
    padding: 10,
    cornerRadius: 8,
  });
}

function amountLabel(axis: 'x' | 'y') {
  return (ctx: TooltipItem<'bar'>) => ` ${ctx.dataset.label}: Rs ${fmt(ctx.parsed[axis] ?? 0)}`;
}

const shortTick = (value: string | number): string => short(Number(value));

// The category axis may take half the chart's width, less its tick padding and mark.
const LABEL_SLACK_PX = 14;
let MEASURE: CanvasRenderingContext2D | null = null;

function textWidth(text: string): number {
  MEASURE ??= document.createElement('canvas').getContext('2d');
  const font = chartLib()?.defaults.font;
  if (!MEASURE || !font) return 0;
  MEASURE.font = `${font.size ?? 12}px ${font.family ?? 'sans-serif'}`;
  return MEASURE.measureText(text).width;
}

/** Category labels cut with "…" where a narrow chart has no room for them whole. */
function fittedCategory(this: Scale, value: string | number): string {
  return fitLabel(String(this.getLabelForValue(Number(value))), this.chart.width / 2 - LABEL_SLACK_PX, textWidth);
}

function box(id: string): HTMLElement | null {
  return document.getElementById(id);
}

function draw(id: string, config: AnyChartConfig): void {
  const Chart = chartLib();
  const canvas = box(id)?.querySelector('canvas');
  if (!Chart || !canvas) return;
  charts.push(new Chart(canvas, config));
}

function noCostsYet(): void {
  const el = box('ch-cost');
  if (!el) return;
  el.innerHTML =
    '<div class="chartmsg"><b>No costs yet.</b>' +
    '<span class="small">Record the plot payment or your first purchase to see this chart.</span><br>' +
    '<button type="button" class="btn sm primary" data-go="add">Speak an entry</button></div>';
  charts.push({ destroy() {} } as unknown as ChartJs);
}

function costChart(s: Summary): void {
  const bars = costBars(s);
  if (bars.length === 0) return noCostsYet();
  const surface = cssv('--surface');
  draw('ch-cost', {
    type: 'bar',
    data: {
      labels: bars.map((b) => T(b.label)),
      datasets: [
        { label: T('Material / fixed'), data: bars.map((b) => b.mat), backgroundColor: cssv('--s1'), borderColor: surface, borderWidth: { right: 2 }, borderRadius: 4, borderSkipped: 'start' },
        { label: T('Labour'), data: bars.map((b) => b.lab), backgroundColor: cssv('--s2'), borderColor: surface, borderWidth: 0, borderRadius: 4, borderSkipped: 'start' },
      ],
    },
    options: {
      indexAxis: 'y',
      responsive: true,
      maintainAspectRatio: false,
      datasets: { bar: { categoryPercentage: 0.72, barPercentage: 1 } },
      scales: {
        x: { stacked: true, grid: { color: cssv('--line') }, ticks: { maxTicksLimit: 5, callback: shortTick } },
        y: { stacked: true, grid: { display: false }, ticks: { callback: fittedCategory } },
      },
      plugins: { tooltip: { callbacks: { label: amountLabel('x') } } },
    },
  });
}

function shareChart(p: Project, s: Summary): void {
  draw('ch-share', {
    type: 'doughnut',
    data: {
      labels: p.partners.map((x) => x.name),
      datasets: [{
        data: p.partners.map((x) => x.share),
        backgroundColor: p.partners.map((_, i) => cssv(partnerColourVar(i))),
        borderColor: cssv('--surface'),
        borderWidth: 2,
        hoverOffset: 6,
      }],
    },
    options: {
      responsive: true,
      maintainAspectRatio: false,
      cutout: '62%',
      plugins: {
        tooltip: {
          callbacks: {
            title: (items) => p.partners[items[0]?.dataIndex ?? 0]?.name ?? '',
            label: (ctx) => {
              const pos = s.partners[ctx.dataIndex];
              if (!pos) return '';
              const last = s.sold ? ` Profit: Rs ${fmt(pos.profit)}` : ` Share of costs: Rs ${fmt(pos.costShare)}`;
              return [` ${pos.share}% share`, ` Capital: Rs ${fmt(pos.contributed)}`, last];
            },
          },
        },
      },
    },
  });
}

function flowChart(p: Project): void {
  const bars = cashFlowBars(p);
  const surface = cssv('--surface');
  draw('ch-flow', {
    type: 'bar',
    data: {
      labels: bars.map((b) => b.label),
      datasets: [
        { label: T('In'), data: bars.map((b) => b.in), backgroundColor: cssv('--s3'), borderColor: surface, borderWidth: 1, borderRadius: 4, borderSkipped: 'start' },
        { label: T('Out'), data: bars.map((b) => b.out), backgroundColor: cssv('--s2'), borderColor: surface, borderWidth: 1, borderRadius: 4, borderSkipped: 'start' },
      ],
    },
    options: {
      responsive: true,
      maintainAspectRatio: false,
      interaction: { mode: 'index', intersect: false },
      scales: {
        y: { grid: { color: cssv('--line') }, ticks: { callback: shortTick } },
        x: { grid: { display: false } },
      },
      plugins: { tooltip: { callbacks: { label: amountLabel('y') } } },
    },
  });
}

function profitChart(s: Summary): void {
  const bars = fourthChartBars(s);
  draw('ch-profit', {
    type: 'bar',
    data: {
      labels: bars.map((b) => T(b.label)),
      datasets: [{
        label: T('Amount'),
        data: bars.map((b) => b.value),
        backgroundColor: bars.map((b) => cssv(b.colourVar)),
        borderRadius: 4,
        borderSkipped: 'start',
      }],
    },
    options: {
      responsive: true,
      maintainAspectRatio: false,
      datasets: { bar: { categoryPercentage: 0.6, barPercentage: 1 } },
      scales: {
        y: { grid: { color: cssv('--line') }, ticks: { callback: shortTick } },
        x: { grid: { display: false } },
      },
      plugins: { tooltip: { callbacks: { label: amountLabel('y') } } },
    },
  });
}

const CHART_BOXES = ['ch-cost', 'ch-share', 'ch-flow', 'ch-profit'];

function chartsUnavailable(): void {
  for (const id of CHART_BOXES) {
    const el = box(id);
    if (el) el.innerHTML = '<div class="chartmsg">Charts need an internet connection the first time.</div>';
  }
}

/** The faces chart text is drawn in: Chart.js writes ticks in the normal weight and tooltip titles in bold. */
function chartFaces(): string[] {
  const family = cssv('--f-body') || 'sans-serif';
  return [`12px ${family}`, `bold 12px ${family}`];
}

/**
 * Runs draw once the chart faces have loaded (at once when they already have).
 * A canvas keeps the face it was drawn in, so a chart drawn earlier would keep the
 * fallback face and measure its labels by it. A face that fails to load draws anyway.
 */
export function whenChartFontsReady(draw: () => void): void {
  const fonts = (document as { fonts?: FontFaceSet }).fonts;
  const faces = chartFaces();
  if (!fonts || faces.every((face) => fonts.check(face))) return draw();
  Promise.all(faces.map((face) => fonts.load(face))).then(draw, draw);
}

function drawCharts(): void {
  chartDefaults();
  const p = P();
  const s = summarize(p);
  costChart(s);
  shareChart(p, s);
  flowChart(p);
  profitChart(s);
}

export function afterHome(): void {
  if (!chartLib()) return chartsUnavailable();
  // Figures and lists are on screen already; only the charts wait for their faces.
  const boxes = CHART_BOXES.map(box);
  whenChartFontsReady(() => {
    // A later render has replaced these boxes and draws its own charts.
    if (boxes.every((el) => el?.isConnected)) drawCharts();
  });
}

registerView('home', vHome, afterHome);
