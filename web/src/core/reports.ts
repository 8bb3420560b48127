// The eight report builders. Each turns a project into a plain report table:
// amounts stay unrounded numbers, and whoever draws the table formats them.
import type { Account, Cell, Entry, Project, ReportTable, Row, Summary } from './types.ts';
import { CATS, CAT_KEYS, TYPES, catOf } from './books.ts';
import { KIND, acctLabel, acctShort } from './accounts.ts';
import { TODAY, dLabel, fmt, monLabel } from './format.ts';
import { byDate, monthsOf, summarize } from './engine.ts';
import { RPT_ACCT, setRptAcct } from './reportState.ts';

export interface ReportDef {
  id: 'cash' | 'acct' | 'cost' | 'tb' | 'bs' | 'pl' | 'partners' | 'cf';
  label: string;
  build: (p: Project, asOf?: string | null) => ReportTable;
  /** A dated report counts only entries on or before its cut-off. */
  dated: boolean;
}

const KNOWN_TYPES = new Set(Object.keys(TYPES));

/** Entries in date order, leaving out types this version does not know. */
function ledger(entries: readonly Entry[]): Entry[] {
  return byDate(entries.filter((e) => KNOWN_TYPES.has(e.type)));
}

/** `dLabel` remembered per date: a long ledger repeats the same few hundred days. */
function dateLabels(): (date: string) => string {
  const labels = new Map<string, string>();
  return (date) => {
    let label = labels.get(date);
    if (label === undefined) labels.set(date, (label = dLabel(date)));
    return label;
  };
}

/** Long account name: "Cash in hand", or the kind word and the label. */
function longName(a: Account): string {
  return a.kind === 'cash' || a.id === 'cash' ? 'Cash in hand' : `${KIND[a.kind] ?? ''} — ${acctLabel(a)}`;
}

function isReceipt(e: Entry): boolean {
  return e.type === 'capital' || e.type === 'sale';
}

function percent(value: number): string {
  return `${value.toFixed(1)}%`;
}

function row(c: Cell[], k?: Row['k']): Row {
  return k ? { c, k } : { c };
}

function roundedEqual(a: number, b: number): boolean {
  return Math.round(a) === Math.round(b);
}

function asAtSubtitle(asOf?: string | null): string {
  return `As at ${dLabel(asOf || TODAY)}`;
}

function categoryHead(e: Entry): string {
  const label = CATS[catOf(e)].label;
  if (e.sub === 'lab') return `${label} · Labour`;
  if (e.sub === 'mat') return `${label} · Material`;
  return label;
}

/** An in/out cell: the amount where the entry put money, empty elsewhere. */
function blankIfZero(amount: number): Cell {
  return amount === 0 ? '' : amount;
}

/**
 * Short names and cash flags of a project's accounts, worked out once per report
 * rather than once per row. An id that names no account stands for the first
 * account (the cash account), as `acctOf` has it.
 */
function accountNames(p: Project): { short: (id: string | undefined) => string; isCash: (id: string | undefined) => boolean } {
  const byId = new Map(p.accounts.map((a) => [a.id, a]));
  const shortNames = new Map(p.accounts.map((a) => [a.id, acctShort(a)]));
  const first = p.accounts[0];
  const resolve = (id: string | undefined) => (id !== undefined && byId.has(id) ? id : first?.id);
  return {
    short: (id) => shortNames.get(resolve(id) as string) ?? acctShort(undefined),
    isCash: (id) => {
      const a = byId.get(resolve(id) as string);
      return !a || a.kind === 'cash';
    },
  };
}

export function rptCashBook(p: Project): ReportTable {
  const { short, isCash } = accountNames(p);
  const dateLabel = dateLabels();
  const rows: Row[] = [];
  let cashBal = 0;
  let bankBal = 0;
  let cashInTotal = 0;
  let bankInTotal = 0;
  let cashOutTotal = 0;
  let bankOutTotal = 0;
  for (const e of ledger(p.entries)) {
    let cashIn = 0;
    let bankIn = 0;
    let cashOut = 0;
    let bankOut = 0;
    if (e.type === 'contra') {
      // A transfer between a bank and a wallet fills both bank/wallet columns.
      if (isCash(e.acct)) cashOut = e.amount;
      else bankOut = e.amount;
      if (isCash(e.to)) cashIn += e.amount;
      else bankIn += e.amount;
    } else if (isReceipt(e)) {
      if (isCash(e.acct)) cashIn = e.amount;
      else bankIn = e.amount;
    } else if (isCash(e.acct)) {
      cashOut = e.amount;
    } else {
      bankOut = e.amount;
    }
    cashBal += cashIn - cashOut;
    bankBal += bankIn - bankOut;
    cashInTotal += cashIn;
    bankInTotal += bankIn;
    cashOutTotal += cashOut;
    bankOutTotal += bankOut;
    const head = e.type === 'pay' ? categoryHead(e) : e.type === 'contra' ? 'Contra (C)' : TYPES[e.type];
    const account = e.type === 'contra' ? `${short(e.acct)} → ${short(e.to)}` : short(e.acct);
    rows.push(row([
      dateLabel(e.date), e.desc, head, account,
      blankIfZero(cashIn), blankIfZero(bankIn), blankIfZero(cashOut), blankIfZero(bankOut), cashBal, bankBal,
    ]));
  }
  rows.push(row(['', 'Totals / closing balance', '', '', cashInTotal, bankInTotal, cashOutTotal, bankOutTotal, cashBal, bankBal], 'tot'));
  return {
    title: 'Cash Book',
    subtitle: 'Two-column: cash, and banks & wallets',
    cols: ['Date', 'Particulars', 'Head', 'Account', 'Cash in', 'Bank/wallet in', 'Cash out', 'Bank/wallet out', 'Cash bal.', 'Bank/wallet bal.'],
    num: [4, 5, 6, 7, 8, 9],
    rows,
  };
}

/**
 * The account the statement reports on. An unset choice, or one naming no account
 * of this project, moves to the first bank or wallet (the cash account when there is none).
 */
function chosenAccount(p: Project): Account | undefined {
  const chosen = p.accounts.find((a) => a.id === RPT_ACCT);
  if (chosen) return chosen;
  const fallback = p.accounts.find((a) => a.id !== 'cash' && a.kind !== 'cash') ?? p.accounts[0];
  setRptAcct(fallback ? fallback.id : null);
  return fallback;
}

export function rptAcct(p: Project): ReportTable {
  const account = chosenAccount(p);
  const { short } = accountNames(p);
  const id = account?.id;
  const rows: Row[] = [];
  let balance = 0;
  let totalIn = 0;
  let totalOut = 0;
  const dateLabel = dateLabels();
  const touching = p.entries.filter((e) => e.acct === id || (e.type === 'contra' && e.to === id));
  for (const e of ledger(touching)) {
    let moneyIn = 0;
    let moneyOut = 0;
    let head: string;
    if (e.type === 'contra') {
      if (e.acct === id) moneyOut = e.amount;
      if (e.to === id) moneyIn = e.amount;
      head = e.acct === id ? `Transfer to ${short(e.to)}` : `Transfer from ${short(e.acct)}`;
    } else {
      if (isReceipt(e)) moneyIn = e.amount;
      else moneyOut = e.amount;
      head = e.type === 'pay' ? CATS[catOf(e)].label : TYPES[e.type];
    }
    balance += moneyIn - moneyOut;
    totalIn += moneyIn;
    totalOut += moneyOut;
    rows.push(row([dateLabel(e.date), e.desc, head, blankIfZero(moneyIn), blankIfZero(moneyOut), balance]));
  }
  rows.push(row(['', 'Closing balance', '', totalIn, totalOut, balance], 'tot'));
  const title = account && account.title ? ` · ${account.title}` : '';
  return {
    title: 'Account Statement',
    subtitle: account ? longName(account) + title : '',
    cols: ['Date', 'Particulars', 'Head', 'Money in', 'Money out', 'Balance'],
    num: [3, 4, 5],
    rows,
  };
}

export function rptCost(p: Project): ReportTable {
  const s = summarize(p);
  const rows: Row[] = [];
  let mat = 0;
  let lab = 0;
  const divisor = s.spent || 1;
  for (const key of CAT_KEYS) {
    const cat = CATS[key];
    const bucket = cat.kind === 'cost' ? s.cost[key] : s.exp[key];
    if (!bucket) continue;
    mat += bucket.mat;
    lab += bucket.lab;
    const type = cat.kind === 'cost' ? 'Cost of house' : 'Expense';
    rows.push(row([cat.label, type, bucket.mat, bucket.lab, bucket.total, percent((bucket.total / divisor) * 100)]));
  }
  // Row shares are rounded one by one, so the total states 100% rather than adding them up.
  rows.push(row(['Total', '', mat, lab, s.spent, '100%'], 'tot'));
  return {
    title: 'Cost by Category',
    subtitle: 'Material and labour kept separately',
    cols: ['Category', 'Type', 'Material / amount', 'Labour', 'Total', 'Share'],
    num: [2, 3, 4, 5],
    rows,
  };
}

/** Lines of the trial balance before they are placed on a side. */
interface TBLine {
  label: string;
  amount: number;
  side: 'debit' | 'credit';
}

function trialBalanceLines(p: Project, s: Summary): TBLine[] {
  const debit = (label: string, amount: number): TBLine => ({ label, amount, side: 'debit' });
  const credit = (label: string, amount: number): TBLine => ({ label, amount, side: 'credit' });
  return [
    ...p.accounts.map((a) => debit(longName(a), s.acct[a.id] ?? 0)),
    ...CAT_KEYS.map((key) => debit(`Construction cost — ${CATS[key].label}`, s.cost[key]?.total ?? 0)),
    ...CAT_KEYS.map((key) => debit(CATS[key].label, s.exp[key]?.total ?? 0)),
    ...p.partners.map((pt) => debit(`Drawings / payout — ${pt.name}`, s.dist[pt.id] ?? 0)),
    debit('P&L appropriation — contingency reserve', s.reserve),
    ...p.partners.map((pt) => credit(`Capital — ${pt.name}`, s.cap[pt.id] ?? 0)),
    credit('Sales — house', s.sales),
    // Listed whenever something is left or overdrawn, not only while a reserve is
    // held: a claim paid with no reserve (contingency 0, or before the sale) would
    // otherwise leave the two sides apart by the claim.
    credit('Contingency reserve', s.reserveBal),
  ];
}

export function rptTB(p: Project, asOf?: string | null): ReportTable {
  const s = summarize(p, asOf);
  const rows: Row[] = [];
  let debits = 0;
  let credits = 0;
  for (const line of trialBalanceLines(p, s)) {
    if (line.amount === 0) continue;
    // An overdrawn account is a credit; a credit line stays a credit even when negative.
    if (line.side === 'debit' && line.amount > 0) {
      debits += line.amount;
      rows.push(row([line.label, line.amount, '']));
    } else {
      const amount = line.side === 'debit' ? -line.amount : line.amount;
      credits += amount;
      rows.push(row([line.label, '', amount]));
    }
  }
  rows.push(row(['Total', debits, credits], 'tot'));
  return {
    title: 'Trial Balance',
    subtitle: asAtSubtitle(asOf),
    cols: ['Account', 'Debit (Rs)', 'Credit (Rs)'],
    num: [1, 2],
    rows,
    balanced: roundedEqual(debits, credits),
  };
}

export function rptBS(p: Project, asOf?: string | null): ReportTable {
  const s = summarize(p, asOf);
  const totalAssets = s.cash + s.bank + s.cip;
  let partnerTotal = 0;
  for (const pt of s.partners) partnerTotal += pt.balance;
  const totalClaims = s.reserveBal + partnerTotal;
  const rows: Row[] = [
    row(['Assets', ''], 'grp'),
    ...p.accounts.map((a) => row([longName(a), s.acct[a.id] ?? 0], 'ind')),
    ...(s.sold ? [] : [row(['Construction in progress (plot + building cost)', s.cip], 'ind')]),
    row(['Total assets', totalAssets], 'sub'),
    row(['Liabilities', ''], 'grp'),
    row(['Contingency reserve for buyer claims', s.reserveBal], 'ind'),
    row(["Partners' equity", ''], 'grp'),
    ...s.partners.map((pt) =>
      row(
        [`${pt.name} (${pt.share}%) — capital ${fmt(pt.contributed)}, profit ${fmt(pt.profit)}, paid ${fmt(pt.paid)}`, pt.balance],
        'ind',
      ),
    ),
    row(['Total liabilities & equity', totalClaims], 'tot'),
  ];
  return {
    title: 'Balance Sheet',
    subtitle: asAtSubtitle(asOf),
    cols: ['', 'Rs'],
    num: [1],
    rows,
    balanced: roundedEqual(totalAssets, totalClaims),
  };
}

/** "Return on seed fund" once sold; a dash when nothing was paid in to measure it against. */
function plSubtitle(s: Summary): string {
  if (!s.sold) return 'Projected once the house is sold';
  if (s.capital === 0) return 'Return on seed fund: —';
  return `Return on seed fund: ${percent((s.distributable / s.capital) * 100)}`;
}

export function rptPL(p: Project): ReportTable {
  const s = summarize(p);
  const categoryRows = (kind: 'cost' | 'expense'): Row[] =>
    CAT_KEYS.flatMap((key) => {
      const bucket = kind === 'cost' ? s.cost[key] : s.exp[key];
      return bucket && CATS[key].kind === kind ? [row([CATS[key].label, -bucket.total], 'ind')] : [];
    });
  const rows: Row[] = [
    row(['Sale of house', s.sales], 'grp'),
    row(['Less: cost of house', ''], 'grp'),
    ...categoryRows('cost'),
    row(['Total cost of house', -s.totalCost], 'sub'),
    row(['Less: selling & other expenses', ''], 'grp'),
    ...categoryRows('expense'),
    row([s.sold ? 'Net profit' : 'Net result to date (house not yet sold)', s.net], 'sub'),
    ...(s.sold ? [row(['Less: contingency reserve for buyer claims', -s.reserve], 'ind')] : []),
    row(['Profit available for partners', s.distributable], 'tot'),
    row(['Distribution by share', ''], 'grp'),
    ...s.partners.map((pt) => row([`${pt.name} — ${pt.share}%`, pt.profit], 'ind')),
  ];
  return { title: 'Profit & Distribution', subtitle: plSubtitle(s), cols: ['', 'Rs'], num: [1], rows };
}

export function rptPartners(p: Project): ReportTable {
  const s = summarize(p);
  let balances = 0;
  const rows: Row[] = s.partners.map((pt) => {
    balances += pt.balance;
    return row([pt.name, `${pt.share}%`, pt.contributed, pt.costShare, pt.funding, pt.profit, pt.paid, pt.balance]);
  });
  rows.push(
    row(['Total', '100%', s.capital, s.spent, s.capital - s.spent, s.distributable, s.distributed, balances], 'tot'),
  );
  return {
    title: 'Partner Statement',
    subtitle: 'Costs shared by seed-fund percentage as they are paid',
    cols: ['Partner', 'Share', 'Capital paid in', 'Share of costs', 'Excess / (short) funding', 'Share of profit', 'Paid out', 'Balance due to partner'],
    num: [2, 3, 4, 5, 6, 7],
    rows,
  };
}

interface MonthFlows {
  capital: number;
  sales: number;
  costs: number;
  payouts: number;
}

export function rptCashFlow(p: Project): ReportTable {
  const flows = new Map<string, MonthFlows>();
  for (const month of monthsOf(p)) flows.set(month, { capital: 0, sales: 0, costs: 0, payouts: 0 });
  for (const e of p.entries) {
    const month = flows.get(e.date.slice(0, 7));
    if (!month) continue;
    if (e.type === 'capital') month.capital += e.amount;
    else if (e.type === 'sale') month.sales += e.amount;
    else if (e.type === 'pay') month.costs += e.amount;
    else if (e.type === 'dist' || e.type === 'contuse') month.payouts += e.amount;
  }
  const rows: Row[] = [];
  const totals: MonthFlows = { capital: 0, sales: 0, costs: 0, payouts: 0 };
  let totalNet = 0;
  let closing = 0;
  for (const [month, f] of flows) {
    const opening = closing;
    const net = f.capital + f.sales - f.costs - f.payouts;
    closing = opening + net;
    totals.capital += f.capital;
    totals.sales += f.sales;
    totals.costs += f.costs;
    totals.payouts += f.payouts;
    totalNet += net;
    rows.push(row([monLabel(month), opening, f.capital, f.sales, f.costs, f.payouts, net, closing]));
  }
  rows.push(row(['Total', '', totals.capital, totals.sales, totals.costs, totals.payouts, totalNet, closing], 'tot'));
  return {
    title: 'Cash Flow',
    subtitle: 'Monthly, cash and bank combined',
    cols: ['Month', 'Opening', 'Capital in', 'Sale receipts', 'Costs & expenses', 'Payouts & claims', 'Net flow', 'Closing'],
    num: [1, 2, 3, 4, 5, 6, 7],
    rows,
  };
}

/** The reports in the order of the report picker and of the full workbook. */
export const REPORTS: readonly ReportDef[] = [
  { id: 'cash', label: 'Cash Book', build: rptCashBook, dated: false },
  { id: 'acct', label: 'Account Statement', build: rptAcct, dated: false },
  { id: 'cost', label: 'Cost by Category', build: rptCost, dated: false },
  { id: 'tb', label: 'Trial Balance', build: rptTB, dated: true },
  { id: 'bs', label: 'Balance Sheet', build: rptBS, dated: true },
  { id: 'pl', label: 'Profit & Distribution', build: rptPL, dated: false },
  { id: 'partners', label: 'Partner Statement', build: rptPartners, dated: false },
  { id: 'cf', label: 'Cash Flow', build: rptCashFlow, dated: false },
];
