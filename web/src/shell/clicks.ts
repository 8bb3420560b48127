// Page-wide click handling. Each listener serves one group of data attributes:
// it finds the nearest element carrying one of them and acts on that element.
// Screens add their rows to a group; the order of the rows decides which
// branch wins when one element carries several attributes.

export type ClickHandler = (el: HTMLElement, ev: MouseEvent) => void;

interface ClickRow {
  selector: string;
  run?: ClickHandler;
}

export type GroupId = 1 | 2 | 3 | 4 | 5 | 6 | 7;

function rows(selectors: string[]): ClickRow[] {
  return selectors.map((selector) => ({ selector }));
}

const GROUPS: Record<GroupId, ClickRow[]> = {
  1: rows(['[data-wsay]']),
  2: rows(['[data-vtest]']),
  3: rows(['[data-role][data-pf]']),
  4: rows([
    '#fab', '[data-np][data-i]', '[data-wpick][data-pfx]', '[data-acctadd]', '[data-acctedit]',
    '[data-acctdel]', '[data-acctstmt]', '[data-glang]', '[data-asay]', '[data-askex]', '[data-asgo]',
    '[data-sgreset]', '[data-welcome]', '[data-sgpick][data-v]', '[data-sgact]',
  ]),
  5: rows(['#langbtn']),
  6: rows(['[data-copy]', '[data-copy-fb]', '[data-fbnew]', '[data-editproj]', '[data-delproj]']),
  7: rows([
    '[data-go]', '[data-rpt]', '[data-exp]', '[data-lf]', '[data-ex]', '[data-lang]', '[data-proj]',
    '[data-del]', '[data-act]', '[data-close]',
  ]),
};

/** Gives a row of a group its handler; a selector the group does not list yet is added at its end. */
export function onClick(group: GroupId, selector: string, run: ClickHandler): void {
  const row = GROUPS[group].find((r) => r.selector === selector);
  if (row) row.run = run;
  else GROUPS[group].push({ selector, run });
}

const ACTIONS = new Map<string, ClickHandler>();

/** Registers a named `data-act` action. */
export function onAct(name: string, run: ClickHandler): void {
  ACTIONS.set(name, run);
}

/** Runs a named action as a click on `el` would; gives whether one is registered. */
export function runAct(name: string, el: HTMLElement = document.body): boolean {
  const run = ACTIONS.get(name);
  if (!run) return false;
  run(el, new MouseEvent('click'));
  return true;
}

onClick(7, '[data-act]', (el, ev) => ACTIONS.get(el.dataset.act ?? '')?.(el, ev));

/** The nearest element with one of the group's handled attributes, and the row that wins for it. */
export function matchGroup(group: GroupId, target: Element): { el: HTMLElement; row: ClickRow } | null {
  const live = GROUPS[group].filter((r) => r.run);
  if (live.length === 0) return null;
  const el = target.closest(live.map((r) => r.selector).join(',')) as HTMLElement | null;
  if (!el) return null;
  const row = live.find((r) => el.matches(r.selector));
  return row ? { el, row } : null;
}

function isScrimClickInsidePanel(el: HTMLElement, ev: MouseEvent): boolean {
  return el.classList.contains('scrim') && ev.target !== el;
}

export function listenToGroup(group: GroupId): void {
  document.addEventListener('click', (ev) => {
    const target = ev.target;
    if (!(target instanceof Element)) return;
    const hit = matchGroup(group, target);
    if (!hit) return;
    // A click on plain content of a sheet reaches the scrim's data-close; only the dimmed area closes.
    if (group === 7 && isScrimClickInsidePanel(hit.el, ev)) return;
    hit.row.run?.(hit.el, ev);
  });
}
