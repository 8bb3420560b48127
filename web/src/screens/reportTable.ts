// Drawing a report table: the text of one cell and the markup of a whole table.
// Shared by the reports screen and the partners screen; pure apart from the
// markup it returns, so the same texts go on screen and into the PDF.
import type { Cell, ReportTable } from '../core/index.ts';
import { esc, fmt } from '../core/index.ts';

/**
 * Money text of an amount: a negative amount in parentheses without a minus sign.
 * The sign is taken after rounding to whole rupees, so -0.4 is "0", never "(0)".
 */
export function moneyText(n: number): string {
  const whole = Math.round(Math.abs(n));
  return n < 0 && whole !== 0 ? `(${fmt(whole)})` : fmt(whole);
}

/** A cell as plain text: money in an amount column when it holds a number, else the value as it stands. */
export function cellText(value: Cell, isNum: boolean): string {
  if (isNum && typeof value === 'number' && Number.isFinite(value)) return moneyText(value);
  return String(value);
}

/** A cell's text for markup: as `cellText`, escaped. */
export function cellFmt(value: Cell, isNum: boolean): string {
  return esc(cellText(value, isNum));
}

/** The markup of a report table inside its sideways-scrolling frame. */
export function tableHTML(R: ReportTable): string {
  const num = new Set(R.num);
  const head = R.cols.map((c, i) => `<th${num.has(i) ? ' class="n"' : ''}>${esc(c)}</th>`).join('');
  const parts: string[] = [];
  for (const r of R.rows) {
    let cells = '';
    for (let i = 0; i < r.c.length; i++) {
      // The indent of an "ind" row's first cell comes from the row's class.
      const isNum = num.has(i);
      cells += `<td${isNum ? ' class="n"' : ''}>${cellFmt(r.c[i] as Cell, isNum)}</td>`;
    }
    parts.push(`<tr${r.k ? ` class="${r.k}"` : ''}>${cells}</tr>`);
  }
  return `<div class="tblwrap"><table class="t"><thead><tr>${head}</tr></thead><tbody>${parts.join('')}</tbody></table></div>`;
}
