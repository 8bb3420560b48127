// The pure half of the type-ahead box: which options a query lists, in what
// order, how a label shows the query, and where the highlight moves. No DOM here,
// so the rules are tested on their own.
import type { ComboOption } from '../core/index.ts';
import { esc } from '../core/index.ts';

/** The longest list a type-ahead box shows. */
export const COMBO_MAX = 80;

/** The query as the list reads it: trimmed and in lower case. */
export function comboQuery(text: string): string {
  return String(text ?? '').trim().toLowerCase();
}

/**
 * The options listed for a query: all of them without one; otherwise those whose
 * label or value begins with it, then the others whose label contains it, each part
 * in the order of the full list. Never more than `COMBO_MAX`.
 */
export function comboMatches(options: readonly ComboOption[], query: string): ComboOption[] {
  const q = comboQuery(query);
  if (!q) return options.slice(0, COMBO_MAX);
  const begins: ComboOption[] = [];
  const contains: ComboOption[] = [];
  for (const o of options) {
    const label = o.label.toLowerCase();
    if (label.startsWith(q) || (o.value !== undefined && o.value.toLowerCase().startsWith(q))) begins.push(o);
    else if (label.includes(q)) contains.push(o);
  }
  return begins.concat(contains).slice(0, COMBO_MAX);
}

/** Where the query first occurs in the label, ignoring letter case; -1 when it does not. */
function findIgnoringCase(label: string, q: string): number {
  const wanted = q.toLowerCase();
  // Compared piece by piece on the raw label, so a letter whose lower case is longer
  // (such as "İ") can never shift the bold part off the matched text.
  for (let at = 0; at + q.length <= label.length; at++) {
    if (label.slice(at, at + q.length).toLowerCase() === wanted) return at;
  }
  return -1;
}

/** The label escaped for markup, with its first occurrence of q (any case) in bold. */
export function hl(label: string, q?: string): string {
  if (!q) return esc(label);
  const at = findIgnoringCase(label, q);
  if (at < 0) return esc(label);
  const end = at + q.length;
  return `${esc(label.slice(0, at))}<b>${esc(label.slice(at, end))}</b>${esc(label.slice(end))}`;
}

/** The id of the listed option at a position, for `aria-activedescendant`. */
export function comboOptionId(fieldId: string, index: number): string {
  return `${fieldId}_o${index}`;
}

/** The list's markup: each option with the query in bold, a heading wherever the group changes. */
export function comboListHTML(fieldId: string, listed: readonly ComboOption[], query: string): string {
  const q = comboQuery(query);
  let html = '';
  let group: string | undefined;
  listed.forEach((o, i) => {
    if (o.group !== group && o.group !== undefined) html += `<div class="combo-g" role="presentation">${esc(o.group)}</div>`;
    group = o.group;
    html +=
      `<div class="combo-o" role="option" id="${esc(comboOptionId(fieldId, i))}" data-i="${i}" aria-selected="false">` +
      `${hl(o.label, q)}</div>`;
  });
  return html;
}

/**
 * The highlight after an arrow key, wrapping at both ends. With nothing highlighted
 * (-1) Down goes to the first option and Up to the last.
 */
export function moveHighlight(current: number, count: number, step: 1 | -1): number {
  if (count <= 0) return -1;
  if (current < 0) return step === 1 ? 0 : count - 1;
  return (current + step + count) % count;
}

/** The text a pick puts into the field: the option's value, else its label. */
export function pickedText(o: ComboOption): string {
  return o.value ?? o.label;
}
