// The two navigation tables and the bars drawn from them.
import { icon, type IconName } from './icons.ts';
import { PAGE } from './state.ts';

export interface NavRow {
  id: string;
  label: string;
  side?: string;
  icon: IconName;
}

export interface MoreRow {
  id: string;
  label: string;
  sub: string;
  icon: IconName;
}

export const NAV: readonly NavRow[] = [
  { id: 'home', label: 'Home', side: 'Home', icon: 'home' },
  { id: 'entries', label: 'Ledger', side: 'Ledger', icon: 'ledger' },
  { id: 'add', label: 'Speak', side: 'Speak / add entry', icon: 'mic' },
  { id: 'reports', label: 'Reports', side: 'Reports', icon: 'reports' },
  { id: 'more', label: 'More', icon: 'more' },
];

export const MORE: readonly MoreRow[] = [
  { id: 'projects', label: 'Projects', sub: 'Your houses — open, edit or start a new one', icon: 'projects' },
  { id: 'newproject', label: 'Start a new project', sub: 'Set up a house, its partners and seed fund', icon: 'plus' },
  { id: 'partners', label: 'Partners & contingency', sub: 'Shares, funding position, Rs 50,000 reserve', icon: 'partners' },
  { id: 'accounts', label: 'Banks & wallets', sub: 'Bank accounts, JazzCash, Easypaisa, NayaPay…', icon: 'card' },
  { id: 'setup', label: 'Voice setup guide', sub: 'Set up a project by answering spoken questions', icon: 'mic' },
  { id: 'guide', label: 'Getting started', sub: 'How to set up and run a project, step by step', icon: 'book' },
  { id: 'faq', label: 'FAQs', sub: 'Common questions about data and reports', icon: 'faq' },
  { id: 'contact', label: 'Help & contact', sub: 'Email support, call us, send feedback', icon: 'contact' },
  { id: 'about', label: 'About Dovrel Labs', sub: 'Who we are', icon: 'about' },
  { id: 'settings', label: 'Settings', sub: 'Language, devices & sync', icon: 'gear' },
];

/** Views reached from the More list; the bottom bar marks "More" on all of them. */
export const MORE_IDS: readonly string[] = [...MORE.map((r) => r.id), 'more'];

/** Views an address fragment may open at start. */
export function isNavigable(id: string): boolean {
  return NAV.some((r) => r.id === id) || MORE_IDS.includes(id);
}

const SIDE_SKIPS = ['newproject', 'setup'];

function current(on: boolean): string {
  return on ? ' aria-current="page"' : '';
}

function bottomButton(row: NavRow, view: string): string {
  const on = row.id === view || (row.id === 'more' && MORE_IDS.includes(view));
  if (row.id === 'add') {
    return (
      `<button type="button" data-go="add" aria-label="Speak an entry"${current(on)}>` +
      `<span class="mic">${icon('mic', 26)}</span><span class="miclbl">${row.label}</span></button>`
    );
  }
  return `<button type="button" data-go="${row.id}"${current(on)}>${icon(row.icon, 22)}<span>${row.label}</span></button>`;
}

function sideButton(id: string, label: string, iconName: IconName, view: string): string {
  return `<button type="button" data-go="${id}"${current(id === view)}>${icon(iconName, 20)}<span>${label}</span></button>`;
}

export function bottomBarHtml(view: string): string {
  return NAV.map((row) => bottomButton(row, view)).join('');
}

export function sideRailHtml(view: string): string {
  const main = NAV.filter((r) => r.id !== 'more').map((r) => sideButton(r.id, r.side ?? r.label, r.icon, view));
  const more = MORE.filter((r) => !SIDE_SKIPS.includes(r.id)).map((r) =>
    sideButton(r.id, r.label.replace(' & contingency', ''), r.icon, view),
  );
  return main.join('') + '<div class="navgap" role="separator"></div>' + more.join('');
}

export function renderNav(): void {
  const bottom = document.getElementById('bnav');
  const side = document.getElementById('sidenav');
  if (bottom) bottom.innerHTML = bottomBarHtml(PAGE.VIEW);
  if (side) side.innerHTML = sideRailHtml(PAGE.VIEW);
}
