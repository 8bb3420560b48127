// One modal panel at a time, in the layer `#layer`.
import { esc, short, summarize } from '../core/index.ts';
import { P, S } from '../host/storage.ts';

function layer(): HTMLElement {
  return document.getElementById('layer') as HTMLElement;
}

// A sheet is a modal dialog for the keyboard and assistive technology: focus moves
// into it on opening, stays inside while it is open (the page behind is inert), and
// goes back to the control that opened it when it closes.

/** The page behind a sheet; inert while one is open. */
const BACKGROUND = ['.app', '#fab'];
const FOCUSABLE =
  'a[href], button:not([disabled]), input:not([disabled]):not([type="hidden"]), select:not([disabled]), ' +
  'textarea:not([disabled]), summary, [tabindex]:not([tabindex="-1"])';

interface Opener {
  el: HTMLElement;
  /** Finds the same control again when a render has replaced the element meanwhile. */
  selector: string | null;
}

let OPENER: Opener | null = null;

/** The control's id, else its first data attribute within its nearest ancestor that has an id. */
function selectorFor(el: HTMLElement): string | null {
  if (el.id) return `#${CSS.escape(el.id)}`;
  const data = [...el.attributes].find((a) => a.name.startsWith('data-'));
  if (!data) return null;
  const own = `[${data.name}="${CSS.escape(data.value)}"]`;
  const scope = el.parentElement?.closest('[id]');
  return scope ? `#${CSS.escape(scope.id)} ${own}` : own;
}

function openerOf(active: Element | null): Opener | null {
  if (!(active instanceof HTMLElement) || active === document.body || layer().contains(active)) return null;
  return { el: active, selector: selectorFor(active) };
}

function setBackgroundInert(on: boolean): void {
  for (const selector of BACKGROUND) document.querySelector(selector)?.toggleAttribute('inert', on);
}

function panel(): HTMLElement | null {
  return layer().querySelector<HTMLElement>('.sheet');
}

/** The dialog is named by its first heading. */
function labelFromHeading(dialog: HTMLElement): void {
  const heading = dialog.querySelector<HTMLElement>('h1, h2, h3');
  if (!heading) return;
  if (!heading.id) heading.id = 'sheet-title';
  dialog.setAttribute('aria-labelledby', heading.id);
}

export function sheet(html: string): void {
  // Replacing an open sheet keeps the control that opened the first one.
  if (!sheetOpen()) OPENER = openerOf(document.activeElement);
  layer().innerHTML =
    `<div class="scrim" data-close><div class="sheet" role="dialog" aria-modal="true" tabindex="-1">` +
    `<div class="grab"></div>${html}</div></div>`;
  const dialog = panel() as HTMLElement;
  labelFromHeading(dialog);
  setBackgroundInert(true);
  dialog.focus({ preventScroll: true });
}

function restoreFocus(opener: Opener | null): void {
  if (!opener) return;
  const target = opener.el.isConnected
    ? opener.el
    : opener.selector
      ? document.querySelector<HTMLElement>(opener.selector)
      : null;
  target?.focus({ preventScroll: true });
}

export function closeSheet(): void {
  const wasOpen = sheetOpen();
  layer().innerHTML = '';
  setBackgroundInert(false);
  if (!wasOpen) return;
  const opener = OPENER;
  OPENER = null;
  restoreFocus(opener);
}

function focusables(dialog: HTMLElement): HTMLElement[] {
  return [...dialog.querySelectorAll<HTMLElement>(FOCUSABLE)].filter((el) => el.getClientRects().length > 0);
}

/** Keeps Tab and Shift+Tab inside an open sheet, going round from the last control to the first. */
export function keepFocusInSheet(ev: KeyboardEvent): void {
  if (ev.key !== 'Tab') return;
  const dialog = panel();
  if (!dialog) return;
  const items = focusables(dialog);
  const first = items[0];
  const last = items[items.length - 1];
  const active = document.activeElement;
  const inside = active instanceof HTMLElement && dialog.contains(active) && active !== dialog;
  let next: HTMLElement | undefined;
  if (!first || !last) next = dialog;
  else if (ev.shiftKey && (!inside || active === first)) next = last;
  else if (!ev.shiftKey && (!inside || active === last)) next = first;
  if (!next) return;
  ev.preventDefault();
  next.focus();
}

/** A sheet counts as open exactly when the layer holds more than blanks. */
export function sheetOpen(): boolean {
  return layer().innerHTML.trim() !== '';
}

function projectRow(id: string): string {
  const p = S.projects.find((x) => x.id === id);
  if (!p) return '';
  const s = summarize(p);
  const pill = s.sold ? '<span class="pill sold">Sold</span>' : '<span class="pill wip">Building</span>';
  const open = p.id === P().id ? ' aria-current="true"' : '';
  return (
    `<button type="button" class="projrow" data-proj="${esc(p.id)}"${open}>` +
    `<span class="pn">${esc(p.name)}</span>${pill}` +
    `<span class="ps">${esc(p.location || '—')} · spent ${esc(short(s.spent))}</span></button>`
  );
}

export function projectSheet(): void {
  sheet(
    '<h2>Projects</h2><p class="muted small">Each house is kept as its own set of books.</p>' +
      S.projects.map((p) => projectRow(p.id)).join('') +
      '<div class="row" style="margin-top:14px">' +
      '<button type="button" class="btn primary" data-go="newproject">+ Start a new project</button>' +
      '<button type="button" class="btn" data-go="projects">Manage projects</button></div>',
  );
}
