// The projects screen: a card per house with its state and figures, open, edit and
// delete, and the sheet that edits a project's details.
import type { Project } from '../core/index.ts';
import { dLabel, esc, putBack, short, summarize, takeAt } from '../core/index.ts';
import { P, S, save } from '../host/storage.ts';
import { addRU } from '../i18n/dictionary.ts';
import { fieldValue as inputValue } from './formValues.ts';
import { readContingency, BAD_CONTINGENCY } from './projectDraft.ts';
import { closeSheet, icon, onClick, registerView, render, sheet, toast, toastUndo, twoTap } from '../shell/index.ts';

addRU({
  '+ New project': '+ Naya project',
  '+ Start a new project': '+ Naya project shuru karein',
  'Start a new project': 'Naya project shuru karein',
  'Manage projects': 'Projects ka intezam',
  'Each house has its own books, partners and reports.': 'Har ghar ke apne khatay, partners aur reports hain.',
  'Open now': 'Abhi khula hai',
  'Edit details': 'Tafseel badlein',
  'Plot, partners, banks and seed fund in four steps': 'Plot, partners, bank aur seed fund chaar qadam mein',
  'Edit project': 'Project mein tabdeeli',
  'House / project name': 'Ghar / project ka naam',
  'City & area': 'Shehar aur ilaqa',
  'Plot no.': 'Plot number',
  'Start date': 'Shuru ki tareekh',
  'Contingency after sale (Rs)': 'Farokht ke baad contingency (Rs)',
  'Give the project a name.': 'Project ka naam likhein.',
  'Project details saved.': 'Project ki tafseel mehfooz.',
  'Project deleted.': 'Project mita diya gaya.',
  'Keep at least one project.': 'Kam az kam aik project rakhein.',
  'Write the contingency as an amount in rupees, such as 50000.': 'Contingency rupay mein likhein, maslan 50000.',
});

function pill(cls: string, text: string): string {
  return `<span class="pill ${cls}">${text}</span>`;
}

/** The grey line: location, plot and start, only the parts that are there, joined by " · ". */
function placeLine(p: Project): string {
  const parts: string[] = [];
  if (p.location && p.location !== '—') parts.push(esc(p.location));
  if (p.plotNo) parts.push(`Plot ${esc(p.plotNo)}`);
  if (p.start) parts.push(`started ${esc(dLabel(p.start))}`);
  return parts.join(' · ') || '—';
}

function stat(caption: string, value: string, cls = ''): string {
  return `<div><div class="lbl">${caption}</div><div class="mono${cls ? ` ${cls}` : ''}">${esc(value)}</div></div>`;
}

function projectCard(p: Project, at: number, openId: string): string {
  const s = summarize(p);
  const open = p.id === openId;
  const pills =
    (s.sold ? pill('sold', 'Sold') : pill('wip', 'Under construction')) +
    (p.sample ? pill('cat', 'Sample') : '') +
    (open ? pill('pro', 'Open now') : '');
  const profit = s.sold ? stat('Profit', short(s.distributable), s.distributable < 0 ? 'out' : 'in') : '';
  const id = esc(p.id);
  return (
    `<div class="card pc${open ? ' open' : ''}" data-pcard="${id}"><div class="row">${pills}</div>` +
    `<h3>${esc(p.name)}</h3><div class="muted small">${placeLine(p)}</div>` +
    `<div class="pcstats">${stat('Partners', String(p.partners.length))}${stat('Seed fund', short(s.capital))}` +
    `${stat('Spent', short(s.spent))}${profit}</div>` +
    `<div class="row"><button type="button" class="btn sm primary" data-proj="${id}">Open</button>` +
    `<button type="button" class="btn sm" data-editproj="${id}">Edit details</button><span class="spacer"></span>` +
    `<button type="button" class="btn sm danger" data-delproj="${id}" data-i="${at}">Delete</button></div></div>`
  );
}

export function vProjects(): string {
  const openId = P().id;
  return (
    '<div class="sec-h sec"><div><h2>Projects</h2>' +
    '<p class="muted small">Each house has its own books, partners and reports.</p></div>' +
    '<button type="button" class="btn primary" data-go="newproject">+ New project</button></div>' +
    `<div class="pgrid">${S.projects.map((p, i) => projectCard(p, i, openId)).join('')}` +
    `<button type="button" class="newcard" data-go="newproject">${icon('plus', 28)}` +
    '<b>Start a new project</b><span class="small">Plot, partners, banks and seed fund in four steps</span></button></div>'
  );
}

function field(label: string, input: string, full = false): string {
  return `<div class="field${full ? ' full' : ''}"><span class="flbl">${label}</span>${input}</div>`;
}

/** Opens the sheet that edits a project's details; nothing for an unknown id. */
export function editProjectSheet(id: string): void {
  const p = S.projects.find((x) => x.id === id);
  if (!p) return;
  sheet(
    '<form id="editprojf" autocomplete="off"><h2>Edit project</h2><div class="fgrid">' +
      field('House / project name', `<input type="text" id="ep_name" value="${esc(p.name)}">`, true) +
      field('City &amp; area', `<input type="text" id="ep_loc" value="${esc(p.location === '—' ? '' : p.location ?? '')}">`) +
      field('Plot no.', `<input type="text" id="ep_plot" value="${esc(p.plotNo ?? '')}">`) +
      field('Start date', `<input type="date" id="ep_start" value="${esc(p.start ?? '')}">`) +
      field('Contingency after sale (Rs)', `<input type="text" id="ep_cont" class="mono" inputmode="numeric" value="${esc(p.contingency)}">`) +
      '</div><div class="row" style="margin-top:14px"><button type="submit" class="btn primary">Save</button>' +
      '<button type="button" class="btn" data-close>Cancel</button></div></form>',
  );
  document.getElementById('editprojf')?.addEventListener('submit', (ev) => {
    ev.preventDefault();
    const name = inputValue('ep_name').trim();
    if (!name) {
      toast('Give the project a name.');
      return;
    }
    const contingency = readContingency(inputValue('ep_cont'));
    if (contingency === null) {
      toast(BAD_CONTINGENCY);
      return;
    }
    p.name = name;
    p.location = inputValue('ep_loc').trim() || '—';
    p.plotNo = inputValue('ep_plot').trim();
    p.start = inputValue('ep_start');
    p.contingency = contingency;
    save();
    closeSheet();
    render();
    toast('Project details saved.');
  });
}

/** Removes exactly the project at that position (its id must still be there), keeping one at least. */
function deleteProject(id: string, at: number): void {
  const index = S.projects[at]?.id === id ? at : S.projects.findIndex((p) => p.id === id);
  if (index < 0 || S.projects.length <= 1) return;
  const books = S;
  const formerActive = S.activeId;
  const wasOpen = P() === S.projects[index];
  const taken = takeAt(S.projects, index);
  if (!taken) return;
  if (wasOpen || !S.projects.some((p) => p.id === S.activeId)) S.activeId = S.projects[0]?.id;
  save();
  render();
  toastUndo('Project deleted.', () => {
    if (S !== books) return false;
    putBack(S.projects, [taken]);
    S.activeId = formerActive;
    return true;
  });
}

registerView('projects', vProjects);
onClick(6, '[data-editproj]', (el) => editProjectSheet(el.dataset.editproj ?? ''));
onClick(6, '[data-delproj]', (el) => {
  if (S.projects.length <= 1) {
    toast('Keep at least one project.');
    return;
  }
  twoTap(el, 'Tap again to delete', () => deleteProject(el.dataset.delproj ?? '', Number(el.dataset.i)));
});
