// One modal panel at a time, in the layer `#layer`.
import { esc, short, summarize } from '../core/index.ts';
import { P, S } from '../host/storage.ts';

function layer(): HTMLElement {
  return document.getElementById('layer') as HTMLElement;
}

export function sheet(html: string): void {
  layer().innerHTML =
    `<div class="scrim" data-close><div class="sheet" role="dialog" aria-modal="true">` +
    `<div class="grab"></div>${html}</div></div>`;
}

export function closeSheet(): void {
  layer().innerHTML = '';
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
