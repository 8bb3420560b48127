// The reports screen: one report of the open project as a table, the pickers for
// report, month and account, and the PDF and Excel exports.
import type { jsPDF as JsPdf } from 'jspdf';
import type { ReportTable } from '../core/index.ts';
import {
  REPORTS, RPT_ACCT, TODAY, acctOptionsHtml, acctShort, dLabel, esc, journalText, monLabel, setRptAcct,
} from '../core/index.ts';
import { b64bytes, b64utf8, saveFileB64 } from '../host/bridge.ts';
import { P, S } from '../host/storage.ts';
import { addRU } from '../i18n/dictionary.ts';
import { addRules } from '../i18n/rules.ts';
import { COMPANY, go, onClick, registerView, render, toast } from '../shell/index.ts';
import {
  REPORT_RULES, SHEET_BODY_ROW, beyondWinAnsi, buildReport, effectiveMonth, exportName, fileStem, isReportId, ledgerRows,
  monthChoices, pdfBody, pdfText, preparedFor, reportDef, sheetNames, sheetRows, statementAccount, workbookTables,
  type ReportId,
} from './reportData.ts';
import { tableHTML } from './reportTable.ts';

// ---------- page variables (never saved) ----------

export let RPT: ReportId = 'cash';
export let RPT_MONTH: string | null = null;

export function setRpt(id: string): void {
  if (isReportId(id)) RPT = id;
}

/** Opens the reports screen on a report, and for a statement on an account. */
export function openReport(id: string, acctId?: string): void {
  setRpt(id);
  if (acctId !== undefined) setRptAcct(acctId);
  go('reports');
}

/** The report table of `RPT` for the open project, cut off as on screen. */
export function currentReport(): ReportTable {
  const p = P();
  return buildReport(p, RPT, effectiveMonth(p, RPT_MONTH, TODAY), TODAY);
}

// ---------- screen ----------

function picker(): string {
  const buttons = REPORTS.map(
    (r) => `<button type="button" data-rpt="${r.id}" aria-pressed="${r.id === RPT}">${esc(r.label)}</button>`,
  ).join('');
  return `<div class="seg rpt-pick" role="group" aria-label="Report">${buttons}</div>`;
}

function balanceMark(R: ReportTable): string {
  if (R.balanced === undefined) return '';
  return R.balanced
    ? '<span> · </span><span class="in">✓ Balanced</span>'
    : '<span> · </span><span class="out">Not balanced</span>';
}

function monthField(months: string[]): string {
  const options = months
    .map((m) => `<option value="${esc(m)}"${m === RPT_MONTH ? ' selected' : ''}>${esc(monLabel(m))}</option>`)
    .join('');
  return `<div class="field"><label for="rm">Month</label><select id="rm">${options}</select></div>`;
}

export function vReports(): string {
  const p = P();
  const def = reportDef(RPT);
  RPT_MONTH = effectiveMonth(p, RPT_MONTH, TODAY);
  const R = buildReport(p, RPT, RPT_MONTH, TODAY);
  const account = def.id === 'acct'
    ? `<div class="field"><label for="ra">Account</label><select id="ra">${acctOptionsHtml(p, RPT_ACCT)}</select></div>`
    : '';
  const month = def.dated ? monthField(monthChoices(p, TODAY)) : '';
  return (
    `<div class="sec-h"><h2>Reports</h2><span class="sub">${esc(p.name)}</span></div>` +
    picker() +
    '<div class="rpt-bar">' +
    `<div class="rpt-title"><h3>${esc(R.title)}</h3><div class="sub"><span>${esc(R.subtitle)}</span>${balanceMark(R)}</div></div>` +
    `<div class="rpt-tools">${account}${month}` +
    '<div class="field"><span class="flbl">Download as</span><div class="row">' +
    '<button type="button" class="btn sm" data-exp="pdf">PDF</button>' +
    '<button type="button" class="btn sm" data-exp="xlsx">Excel</button>' +
    '</div></div></div></div>' +
    tableHTML(R) +
    '<div class="rpt-all"><button type="button" class="btn" data-exp="xlsx-all">Download full workbook (all reports, Excel)</button>' +
    '<button type="button" class="btn" data-exp="journal">Journal (.journal)</button></div>'
  );
}

export function afterReports(): void {
  document.getElementById('ra')?.addEventListener('change', (ev) => {
    setRptAcct((ev.target as HTMLSelectElement).value);
    render();
  });
  document.getElementById('rm')?.addEventListener('change', (ev) => {
    RPT_MONTH = (ev.target as HTMLSelectElement).value;
    render();
  });
}

// ---------- exports ----------

const FAILED = 'Could not make the file.';
const HEAD_FILL: [number, number, number] = [11, 74, 56];
const INK: [number, number, number] = [15, 34, 27];
const BAND: [number, number, number] = [238, 242, 239];

type JsPdfCtor = new (opts: { unit: string; format: string; orientation: string; compress: boolean }) => JsPdf;
type AutoTable = (opts: Record<string, unknown>) => void;
type Xlsx = typeof import('xlsx');

function pdfLib(): JsPdfCtor | undefined {
  return (globalThis as { jspdf?: { jsPDF?: JsPdfCtor } }).jspdf?.jsPDF;
}

function xlsxLib(): Xlsx | undefined {
  const lib = (globalThis as { XLSX?: Xlsx }).XLSX;
  return lib && typeof lib.write === 'function' ? lib : undefined;
}

/** The name qualifiers of the report on screen: its account or its month. */
function nameParts(): { account?: string; month?: string } {
  const p = P();
  if (RPT === 'acct') return { account: acctShort(statementAccount(p)) };
  if (reportDef(RPT).dated) return { month: effectiveMonth(p, RPT_MONTH, TODAY) };
  return {};
}

function footerText(): string {
  return (
    `Generated by Dovrel Kavora · ${COMPANY.name}, ${COMPANY.address}, ${COMPANY.street}` +
    ` · ${COMPANY.phone} · ${COMPANY.email}`
  );
}

// Urdu script and other letters outside the standard fonts print with this font,
// served beside the libraries and fetched only for a PDF that needs it.
const WIDE_FONT = 'NotoNaskhArabic';
const WIDE_FONT_FILE = 'noto-naskh-arabic.ttf';
let wideFontB64: string | null = null;

async function wideFont(): Promise<string> {
  if (wideFontB64 === null) {
    const res = await fetch(`lib/${WIDE_FONT_FILE}`);
    if (!res.ok) throw new Error(`the PDF font could not be loaded (${res.status})`);
    wideFontB64 = b64bytes(new Uint8Array(await res.arrayBuffer()));
  }
  return wideFontB64;
}

/** Every text the PDF of a report prints that comes from the books rather than from this program. */
function bookTexts(R: ReportTable): string[] {
  const p = P();
  const texts = [p.name, p.location ?? '', R.subtitle, preparedFor(S.profile) ?? ''];
  for (const r of R.rows) for (const c of r.c) if (typeof c === 'string') texts.push(c);
  return texts;
}

interface CellHook {
  section: 'head' | 'body' | 'foot';
  row: { index: number };
  column: { index: number };
  cell: { styles: Record<string, unknown>; text: string[] };
}

function makePDF(R: ReportTable, font: string | null): JsPdf {
  const Pdf = pdfLib() as JsPdfCtor;
  const p = P();
  // Compressed: a long cash book is a tenth of the size, which matters most on the Android hand-over.
  const doc = new Pdf({ unit: 'pt', format: 'a4', orientation: R.cols.length > 5 ? 'landscape' : 'portrait', compress: true });
  const autoTable = (doc as unknown as { autoTable?: AutoTable }).autoTable;
  if (typeof autoTable !== 'function') throw new Error('the PDF table plug-in is not loaded');
  const W = doc.internal.pageSize.getWidth();
  if (font) {
    doc.addFileToVFS(WIDE_FONT_FILE, font);
    // One weight serves both: a bold row with Urdu text still prints legibly.
    doc.addFont(WIDE_FONT_FILE, WIDE_FONT, 'normal');
    doc.addFont(WIDE_FONT_FILE, WIDE_FONT, 'bold');
  }
  const faceFor = (text: string) => (font && beyondWinAnsi(text) ? WIDE_FONT : 'helvetica');
  /** Prints a text from the books in the font that has its letters. */
  const bookText = (text: string, x: number, y: number, right = false) => {
    const t = pdfText(text);
    doc.setFont(faceFor(t), 'normal');
    doc.text(t, x, y, right ? { align: 'right' } : undefined);
  };

  doc.setFillColor(...HEAD_FILL);
  doc.rect(0, 0, W, 64, 'F');
  doc.setTextColor(255, 255, 255);
  doc.setFont('helvetica', 'bold');
  doc.setFontSize(18);
  doc.text('Dovrel Kavora', 36, 30);
  doc.setFont('helvetica', 'normal');
  doc.setFontSize(9);
  doc.text(`Construction partnership accounts · ${COMPANY.name}`, 36, 46);
  doc.setFontSize(10);
  bookText(p.location ? `${p.name} — ${p.location}` : p.name, W - 36, 30, true);
  doc.setFont('helvetica', 'normal');
  doc.text(`Printed ${dLabel(TODAY)}`, W - 36, 46, { align: 'right' });

  doc.setTextColor(...INK);
  doc.setFont('helvetica', 'bold');
  doc.setFontSize(15);
  doc.text(pdfText(R.title), 36, 92);
  doc.setFontSize(9.5);
  const prepared = preparedFor(S.profile);
  if (prepared) bookText(prepared, W - 36, 92, true);
  doc.setTextColor(90, 107, 99);
  bookText(R.subtitle, 36, 108);

  const num = new Set(R.num);
  const columnStyles: Record<number, { halign: string }> = {};
  for (const i of num) columnStyles[i] = { halign: 'right' };
  autoTable.call(doc, {
    startY: 120,
    head: [R.cols.map(pdfText)],
    body: pdfBody(R),
    theme: 'grid',
    styles: { font: 'helvetica', fontSize: 8.5, cellPadding: 4, lineColor: [220, 228, 223] },
    headStyles: { fillColor: HEAD_FILL, textColor: [255, 255, 255] },
    columnStyles,
    didParseCell(data: CellHook) {
      if (data.section === 'head') {
        if (num.has(data.column.index)) data.cell.styles.halign = 'right';
        return;
      }
      if (data.section !== 'body') return;
      const text = data.cell.text.join(' ');
      if (font && beyondWinAnsi(text)) data.cell.styles.font = WIDE_FONT;
      const kind = R.rows[data.row.index]?.k;
      if (kind === 'tot' || kind === 'sub' || kind === 'grp') data.cell.styles.fontStyle = 'bold';
      if (kind === 'tot' || kind === 'sub') data.cell.styles.fillColor = BAND;
      if (kind === 'ind' && data.column.index === 0) data.cell.styles.cellPadding = { top: 4, right: 4, bottom: 4, left: 16 };
    },
    didDrawPage() {
      const H = doc.internal.pageSize.getHeight();
      doc.setFont('helvetica', 'normal');
      doc.setFontSize(8);
      doc.setTextColor(138, 153, 146);
      doc.text(footerText(), 36, H - 18);
    },
  });
  return doc;
}

/** Writes the report on screen as a PDF file. */
export async function exportPDF(): Promise<void> {
  if (!pdfLib()) {
    toast('PDF engine could not be loaded.');
    return;
  }
  try {
    const R = currentReport();
    const font = bookTexts(R).some(beyondWinAnsi) ? await wideFont() : null;
    const b64 = makePDF(R, font).output('datauristring').split(',')[1] ?? '';
    saveFileB64(exportName(R, nameParts(), TODAY, 'pdf'), 'application/pdf', b64);
  } catch (err) {
    console.error('PDF export failed', err);
    toast(FAILED);
  }
}

const MONEY_FORMAT = '#,##0;(#,##0)';
const XLSX_TYPE = 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet';

/** A report table as a sheet: title rows, headings, rows; widths, and the money format on amounts. */
function sheetFrom(X: Xlsx, R: ReportTable): import('xlsx').WorkSheet {
  const ws = X.utils.aoa_to_sheet(sheetRows(R));
  ws['!cols'] = R.cols.map((_, i) => ({ wch: i < 2 ? 34 : 16 }));
  for (let r = 0; r < R.rows.length; r++) {
    for (const c of R.num) {
      const cell = ws[X.utils.encode_cell({ r: r + SHEET_BODY_ROW, c })] as import('xlsx').CellObject | undefined;
      if (cell && cell.t === 'n') cell.z = MONEY_FORMAT;
    }
  }
  return ws;
}

function makeWorkbook(X: Xlsx, all: boolean): { b64: string; name: string } {
  const p = P();
  const tables = all ? workbookTables(p, TODAY) : [currentReport()];
  const titles = tables.map((R) => R.title);
  if (all) titles.push('Ledger');
  const names = sheetNames(titles);
  const wb = X.utils.book_new();
  tables.forEach((R, i) => X.utils.book_append_sheet(wb, sheetFrom(X, R), names[i]));
  if (all) X.utils.book_append_sheet(wb, X.utils.aoa_to_sheet(ledgerRows(p)), names[tables.length]);
  const b64 = X.write(wb, { bookType: 'xlsx', type: 'base64' }) as string;
  const first = tables[0] as ReportTable;
  const name = all
    ? `DovrelKavora_Workbook_${TODAY}.xlsx`
    : exportName(first, nameParts(), TODAY, 'xlsx');
  return { b64, name };
}

/** Writes the report on screen, or with `all` every report and the ledger, as a workbook. */
export function exportXLSX(all: boolean): void {
  const X = xlsxLib();
  if (!X) {
    toast('Excel engine could not be loaded.');
    return;
  }
  try {
    // The full workbook moves the statement choice through every account and puts it back itself.
    const file = makeWorkbook(X, all);
    saveFileB64(file.name, XLSX_TYPE, file.b64);
  } catch (err) {
    console.error('Excel export failed', err);
    toast(FAILED);
  }
}

/** The open project as a plain-text journal for hledger and other plain-text accounting tools. */
export function exportJournal(): void {
  try {
    const p = P();
    const name = `DovrelKavora_Journal_${fileStem(p.name)}_${TODAY}.journal`;
    saveFileB64(name, 'text/plain', b64utf8(journalText(p, TODAY)));
  } catch (err) {
    console.error('Journal export failed', err);
    toast(FAILED);
  }
}

// ---------- wiring ----------

registerView('reports', vReports, afterReports);

onClick(7, '[data-rpt]', (el) => {
  setRpt(el.dataset.rpt ?? '');
  render();
});

onClick(7, '[data-exp]', (el) => {
  const kind = el.dataset.exp;
  if (kind === 'pdf') void exportPDF();
  else if (kind === 'xlsx') exportXLSX(false);
  else if (kind === 'xlsx-all') exportXLSX(true);
  else if (kind === 'journal') exportJournal();
});

addRules(REPORT_RULES);

addRU({
  'Download as': 'Download karein',
  'Journal (.journal)': 'Journal (.journal) download karein',
  'Download full workbook (all reports, Excel)': 'Poori workbook download karein (tamam reports, Excel)',
  PDF: 'PDF',
  Excel: 'Excel',
  'Cash Book': 'Cash book',
  'Account Statement': 'Account statement',
  'Cost by Category': 'Category war laagat',
  'Trial Balance': 'Trial balance',
  'Balance Sheet': 'Balance sheet',
  'Profit & Distribution': 'Munafa aur taqseem',
  'Partner Statement': 'Partner statement',
  'Cash Flow': 'Cash flow',
  '✓ Balanced': '✓ Barabar',
  'Not balanced': 'Barabar nahin',
  'Two-column: cash, and banks & wallets': 'Do column: cash, aur bank o wallet',
  Particulars: 'Tafseel',
  Head: 'Mad',
  'Cash in': 'Cash aamad',
  'Bank/wallet in': 'Bank/wallet aamad',
  'Cash out': 'Cash kharch',
  'Bank/wallet out': 'Bank/wallet kharch',
  'Cash bal.': 'Cash baqaya',
  'Bank/wallet bal.': 'Bank/wallet baqaya',
  'Totals / closing balance': 'Kul / akhri baqaya',
  'Contra (C)': 'Contra (C)',
  'Money in': 'Raqam aayi',
  'Money out': 'Raqam gayi',
  Balance: 'Baqaya',
  'Closing balance': 'Akhri baqaya',
  'Material and labour kept separately': 'Saman aur mazdoori alag alag',
  'Material / amount': 'Saman / raqam',
  'Cost of house': 'Ghar ki laagat',
  Rs: 'Rs',
  'Debit (Rs)': 'Debit (Rs)',
  'Credit (Rs)': 'Credit (Rs)',
  'Cash in hand': 'Haath mein cash',
  'Sales — house': 'Farokht — ghar',
  'Contingency reserve': 'Contingency reserve',
  'P&L appropriation — contingency reserve': 'Munafa se — contingency reserve',
  Assets: 'Assets (asasay)',
  Liabilities: 'Liabilities (wajibat)',
  "Partners' equity": 'Partners ka sarmaya',
  'Total assets': 'Kul assets',
  'Total liabilities & equity': 'Kul wajibat aur sarmaya',
  'Contingency reserve for buyer claims': 'Khareedar ke claims ke liye contingency reserve',
  'Construction in progress (plot + building cost)': 'Zer-e-tameer (plot + tameer ki laagat)',
  'Sale of house': 'Ghar ki farokht',
  'Less: cost of house': 'Minus: ghar ki laagat',
  'Total cost of house': 'Ghar ki kul laagat',
  'Less: selling & other expenses': 'Minus: farokht aur deegar kharche',
  'Net profit': 'Khalis munafa',
  'Net result to date (house not yet sold)': 'Ab tak ka khalis nateeja (ghar abhi farokht nahin hua)',
  'Less: contingency reserve for buyer claims': 'Minus: khareedar ke claims ke liye contingency reserve',
  'Profit available for partners': 'Partners ke liye munafa',
  'Distribution by share': 'Hisson ke mutabiq taqseem',
  'Projected once the house is sold': 'Ghar farokht hone par andaza',
  'Costs shared by seed-fund percentage as they are paid': 'Kharche seed fund ke hisson se, jaise ada hon',
  'Capital paid in': 'Jama sarmaya',
  'Share of costs': 'Kharche mein hissa',
  'Excess / (short) funding': 'Zayada / (kam) funding',
  'Share of profit': 'Munafe mein hissa',
  'Paid out': 'Ada kiya',
  'Balance due to partner': 'Partner ka baqaya',
  'Monthly, cash and bank combined': 'Mahana, cash aur bank mila kar',
  Opening: 'Ibtidai',
  'Capital in': 'Sarmaya aaya',
  'Sale receipts': 'Farokht ki wusooli',
  'Costs & expenses': 'Laagat aur kharche',
  'Payouts & claims': 'Adaigiyan aur claims',
  'Net flow': 'Khalis flow',
  Closing: 'Akhri',
  'PDF engine could not be loaded.': 'PDF engine load nahin ho saka.',
  'Excel engine could not be loaded.': 'Excel engine load nahin ho saka.',
  'Could not make the file.': 'File nahin ban saki.',
});
