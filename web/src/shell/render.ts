// Rebuilding the frame and the current view from the books document.
import { esc, summarize } from '../core/index.ts';
import { P, S } from '../host/storage.ts';
import { T } from '../i18n/translate.ts';
import { renderNav } from './nav.ts';
import { refreshNotices } from './notice.ts';
import { charts, PAGE } from './state.ts';
import { hasView, HOME_VIEW, viewFor } from './views.ts';

export function renderTop(): void {
  const p = P();
  const s = summarize(p);
  const name = document.getElementById('projname');
  const sub = document.getElementById('projsub');
  const lang = document.getElementById('langbtn');
  if (name) name.innerHTML = esc(p.name) + (p.sample ? '<span class="sample">Sample</span>' : '');
  if (sub) sub.textContent = `${p.location || '—'} · ${T(s.sold ? 'Sold' : 'Under construction')}`;
  if (lang) {
    const ur = S.uiLang === 'ur';
    lang.textContent = ur ? 'English' : 'اردو';
    lang.title = ur ? 'Switch to English' : 'Roman Urdu mein dekhein';
  }
}

const BEFORE_RENDER: (() => void)[] = [];

/** Runs before every redraw while the old view is still on the page (forms read into their drafts). */
export function beforeRender(fn: () => void): void {
  BEFORE_RENDER.push(fn);
}

export function render(): void {
  for (const fn of BEFORE_RENDER) fn();
  for (const chart of charts.splice(0)) chart.destroy();
  // An id with no screen is home in every respect: view, navigation mark and hook.
  if (!hasView(PAGE.VIEW) && hasView(HOME_VIEW)) PAGE.VIEW = HOME_VIEW;
  renderTop();
  renderNav();
  refreshNotices();
  const fab = document.getElementById('fab');
  if (fab) fab.hidden = PAGE.VIEW === 'setup';
  const view = viewFor(PAGE.VIEW);
  const area = document.getElementById('view');
  if (area) area.innerHTML = view.html;
  view.after?.();
}

/** Switches the view; the page address stays as it is and any sheet stays open. */
export function go(id: string): void {
  PAGE.VIEW = id;
  render();
  window.scrollTo(0, 0);
}
