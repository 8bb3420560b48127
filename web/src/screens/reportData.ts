// What the reports screen and its exports show, as plain data: the month list and
// cut-off, the report table, file and sheet names, sheet rows and PDF cell texts.
// Nothing here touches the page, so the tests call it directly.
import type { Account, Cell, Entry, Profile, Project, ReportDef, ReportTable } from '../core/index.ts';
import {
  CATS, REPORTS, RPT_ACCT, TYPES, acctLabel, acctShort, byDate, isCatKey, monthEnd, monthsOf, setRptAcct,
} from '../core/index.ts';
import type { PatternRule } from '../i18n/rules.ts';
import { cellText } from './reportTable.ts';

export type ReportId = ReportDef['id'];

export function reportDef(id: string): ReportDef {
  return REPORTS.find((r) => r.id === id) ?? (REPORTS[0] as ReportDef);
}

export function isReportId(id: string): id is ReportId {
  return REPORTS.some((r) => r.id === id);
}

/**
 * The months a dated report can be cut off at: every month with entries, and the
 * current month, so a project without entries still has one.
 */
export function monthChoices(p: Project, today: string): string[] {
  const months = monthsOf(p);
  const current = today.slice(0, 7);
  if (!months.includes(current)) {
    months.push(current);
    months.sort();
  }
  return months;
}

/**
 * The month a dated report uses: the chosen one while the list holds it; otherwise
 * the current month when it lies within the months with entries (or there are none),
 * else the latest month with entries.
 */
export function effectiveMonth(p: Project, chosen: string | null, today: string): string {
  const choices = monthChoices(p, today);
  if (chosen && choices.includes(chosen)) return chosen;
  const current = today.slice(0, 7);
  const withEntries = monthsOf(p);
  const first = withEntries[0];
  const last = withEntries[withEntries.length - 1];
  if (first === undefined || last === undefined || (first <= current && current <= last)) return current;
  return last;
}

/** Cut-off of a dated report: today in the current month, else the month's last day. */
export function cutoffOf(month: string, today: string): string {
  return month === today.slice(0, 7) ? today : monthEnd(month);
}

/** The report table of a report, with the cut-off of `month` when the report is dated. */
export function buildReport(p: Project, id: string, month: string, today: string): ReportTable {
  const def = reportDef(id);
  return def.dated ? def.build(p, cutoffOf(month, today)) : def.build(p);
}

/** The account the statement shows once the builder has settled the choice. */
export function statementAccount(p: Project): Account | undefined {
  return p.accounts.find((a) => a.id === RPT_ACCT);
}

/** A title as a piece of a file name: every run of other characters than letters, digits and "_" becomes one "_". */
export function fileStem(text: string): string {
  return text.replace(/[^A-Za-z0-9_]+/g, '_');
}

/**
 * File name of an export. A statement carries its account and a dated report its
 * month, so exporting another account or month never overwrites the first file.
 */
export function exportName(R: ReportTable, opts: { account?: string; month?: string }, today: string, ext: string): string {
  const parts = [fileStem(R.title)];
  if (opts.account !== undefined) parts.push(fileStem(opts.account));
  if (opts.month !== undefined) parts.push(opts.month);
  return `DovrelKavora_${parts.join('_')}_${today}.${ext}`;
}

const SHEET_NAME_MAX = 31;
const SHEET_TITLE_CHARS = 30;

/** A sheet name SheetJS and spreadsheet programs take: no \ / ? * [ ] :, no apostrophe at either end. */
function sheetBase(title: string): string {
  const clean = title.replace(/[\\/?*[\]:]/g, '').slice(0, SHEET_TITLE_CHARS).replace(/^'+|'+$/g, '').trim();
  return clean || 'Sheet';
}

/**
 * Sheet names for a list of titles: the first 30 characters of each, unique
 * ignoring case (as spreadsheet programs compare them), a repeat numbered " (2)",
 * " (3)" ... within 31 characters.
 */
export function sheetNames(titles: readonly string[]): string[] {
  const taken = new Set<string>();
  return titles.map((title) => {
    const base = sheetBase(title);
    let name = base;
    for (let n = 2; taken.has(name.toLowerCase()); n++) {
      const suffix = ` (${n})`;
      name = base.slice(0, SHEET_NAME_MAX - suffix.length).trimEnd() + suffix;
    }
    taken.add(name.toLowerCase());
    return name;
  });
}

/** Sheet title of an account statement in the full workbook. */
export function statementSheetTitle(a: Account): string {
  return `Stmt ${acctShort(a).replace(/[\\/?*[\]:]/g, '')}`;
}

/**
 * Every table of the full workbook: the reports other than the statement (dated
 * ones as at today), then one statement per account in account order. The
 * statement choice on screen is put back whatever happens.
 */
export function workbookTables(p: Project, today: string): ReportTable[] {
  const tables = REPORTS.filter((r) => r.id !== 'acct').map((r) => (r.dated ? r.build(p, today) : r.build(p)));
  const acct = reportDef('acct');
  const chosen = RPT_ACCT;
  try {
    for (const a of p.accounts) {
      setRptAcct(a.id);
      tables.push({ ...acct.build(p), title: statementSheetTitle(a) });
    }
  } finally {
    setRptAcct(chosen);
  }
  return tables;
}

/** A report table as sheet rows: title, subtitle, a blank row, the headings, then the rows as they are. */
export function sheetRows(R: ReportTable): Cell[][] {
  return [[R.title], [R.subtitle ?? ''], [], [...R.cols], ...R.rows.map((r) => [...r.c])];
}

/** The first sheet row (counted from 0) that holds a report row. */
export const SHEET_BODY_ROW = 4;

export const LEDGER_HEAD = ['Date', 'Type', 'Category', 'Material/Labour', 'Partner', 'Account', 'Description', 'Amount'];

function partnerCell(p: Project, e: Entry): string {
  if (!e.partner) return '';
  return p.partners.find((x) => x.id === e.partner)?.name || '—';
}

function accountCell(p: Project, e: Entry): string {
  const label = (id: string | undefined) => acctLabel(p.accounts.find((a) => a.id === id) ?? p.accounts[0]);
  return e.type === 'contra' ? `${label(e.acct)} → ${label(e.to)}` : label(e.acct);
}

/** The rows of the Ledger sheet: the heading, then every entry in date order. */
export function ledgerRows(p: Project): Cell[][] {
  const rows: Cell[][] = [LEDGER_HEAD];
  for (const e of byDate(p.entries)) {
    rows.push([
      e.date,
      TYPES[e.type] ?? String(e.type),
      isCatKey(e.cat) ? CATS[e.cat].label : '',
      e.sub === 'lab' ? 'Labour' : e.sub === 'mat' ? 'Material' : '',
      partnerCell(p, e),
      accountCell(p, e),
      e.desc ?? '',
      e.amount,
    ]);
  }
  return rows;
}

/** Text for the PDF's standard fonts, which have no arrows. */
export function pdfText(text: string): string {
  return text.replace(/→/g, '->').replace(/⇄/g, '<->');
}

// Windows-1252: what the PDF's standard fonts can print.
const WIN_ANSI = /[^\x00-\x7F\u00A0-\u00FF€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ]/;

/** Whether a text holds letters (Urdu script, say) that the standard fonts would print as garbage. */
export function beyondWinAnsi(text: string): boolean {
  return WIN_ANSI.test(text);
}

/** The PDF table body: money texts in amount columns, plain texts elsewhere. */
export function pdfBody(R: ReportTable): string[][] {
  const num = new Set(R.num);
  return R.rows.map((r) => r.c.map((v, i) => pdfText(cellText(v, num.has(i)))));
}

/** "Prepared for: company · name", or nothing when the profile has neither. */
export function preparedFor(profile: Profile | undefined): string | null {
  const parts = [profile?.company, profile?.name].filter((x): x is string => typeof x === 'string' && x.trim() !== '');
  return parts.length ? `Prepared for: ${parts.map((x) => x.trim()).join(' · ')}` : null;
}

/** Roman Urdu of report texts that carry names and figures. */
export const REPORT_RULES: readonly PatternRule[] = [
  // Balance sheet partner lines: the name and the figures stay, the three words change.
  {
    rx: /^(.+) \(([\d.]+)%\) — capital (-?[\d,]+), profit (-?[\d,]+), paid (-?[\d,]+)$/,
    to: (m) => `${m[1]} (${m[2]}%) — sarmaya ${m[3]}, munafa ${m[4]}, adaigi ${m[5]}`,
  },
];
