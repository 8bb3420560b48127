// The new-project wizard: one form in four steps over the draft of projectDraft.ts,
// finished by createProject.
import type { ComboOption } from '../core/index.ts';
import { BANK_OPTS, cityOpts, areaOpts, esc, KIND, PROVINCES, rs } from '../core/index.ts';
import { S } from '../host/storage.ts';
import { addRU } from '../i18n/dictionary.ts';
import { beforeRender, hasView, icon, onClick, PAGE, registerView, render, toast } from '../shell/index.ts';
import { acctFormHTML, WALLET_PICKED } from './accounts.ts';
import { bindCombo, comboHTML, focusQuietly } from './combo.ts';
import { createProject } from './createProject.ts';
import { bindProfileForm, profileFields } from './profile.ts';
import {
  blankBank, blankPartner, blankWallet, draftGen, ensureNP, getNP, npAcctName, npBlank, seedPreview, setNP, sharesTotal,
  splitEqually, touchNP, UNITS, type DraftAccount, type ProjectDraft,
} from './projectDraft.ts';

addRU({
  '← Projects': '← Projects',
  'Use the voice guide instead': 'Is ke bajaye voice guide istemal karein',
  'Four short steps': 'Chaar chhote qadam',
  'The house': 'Ghar',
  'One project = one plot that the group buys, builds and sells.':
    'Aik project = aik plot jo group khareedta, banata aur bechta hai.',
  'Project name': 'Project ka naam',
  'House 22, Model Town': 'House 22, Model Town',
  'Province / territory': 'Soobah / ilaqa',
  'All of Pakistan': 'Poora Pakistan',
  'Type the first letters…': 'Pehle huroof likhein…',
  'Area / sector / society': 'Ilaqa / sector / society',
  'e.g. G-13, Jinnah Town, DHA': 'maslan G-13, Jinnah Town, DHA',
  'Plot size': 'Plot ka size',
  'Contingency kept after sale (Rs)': 'Farokht ke baad rakhi gayi contingency (Rs)',
  'Partners and their shares': 'Partners aur un ke hissay',
  'Shares decide how every cost and the final profit are split. They must add up to 100%.':
    'Hissay tay karte hain ke har kharcha aur aakhri munafa kaise taqseem hoga. Kul 100% hona zaroori hai.',
  'Full name': 'Poora naam',
  'Share %': 'Hissa %',
  '+ Add partner': '+ Partner shamil karein',
  'Split equally': 'Barabar taqseem karein',
  "Where the project's money is kept. Cash in hand is always included. You can add more later.":
    'Project ka paisa kahan rakha jata hai. Haath ka cash hamesha shamil hai. Baad mein mazeed shamil kar sakte hain.',
  'No bank or wallet yet. Only cash will be used.': 'Abhi koi bank ya wallet nahin. Sirf cash istemal hoga.',
  '+ Bank account': '+ Bank account',
  '+ Mobile wallet': '+ Mobile wallet',
  '(optional)': '(ikhtiyari)',
  "If the partners have already paid in, enter the total. It is recorded as each partner's capital by share.":
    'Agar partners paisa jama kara chuke hain to kul raqam likhein. Yeh har partner ke hissay ke mutabiq us ka sarmaya darj hogi.',
  'Total seed fund received (Rs)': 'Kul wusool shuda seed fund (Rs)',
  'Received in': 'Kahan wusool hua',
  'Date received': 'Wusooli ki tareekh',
  'e.g. 90 lakh or 9000000': 'maslan 90 lakh ya 9000000',
  'Create project': 'Project banayein',
  'Clear form': 'Form saaf karein',
  'About you': 'Aap ke baare mein',
  'Save my details': 'Meri tafseel mehfooz karein',
  'Seed fund': 'Seed fund',
  'Give the project a name in step 1.': 'Qadam 1 mein project ka naam likhein.',
  'Add at least one partner in step 2.': 'Qadam 2 mein kam az kam aik partner shamil karein.',
  'Each share must be a number from 0 to 100 in step 2.': 'Qadam 2 mein har hissa 0 se 100 tak ka number ho.',
  'Choose the bank or wallet for each account in step 3, or remove it.':
    'Qadam 3 mein har account ka bank ya wallet chunein, ya use hata dein.',
  'Write the seed fund as an amount of at least Rs 1, such as 90 lakh, or leave it empty.':
    'Seed fund kam az kam Rs 1 ki raqam mein likhein, maslan 90 lakh, ya khali chhor dein.',
  marla: 'marla',
  kanal: 'kanal',
});

// ---------- markup ----------

function field(label: string, input: string, cls = ''): string {
  return `<div class="field${cls ? ` ${cls}` : ''}"><span class="flbl">${label}</span>${input}</div>`;
}

function input(id: string, value: string, attrs = ''): string {
  return `<input id="${esc(id)}" value="${esc(value)}"${attrs}>`;
}

function options(values: readonly [string, string][], chosen: string): string {
  return values
    .map(([value, label]) => `<option value="${esc(value)}"${value === chosen ? ' selected' : ''}>${esc(label)}</option>`)
    .join('');
}

function stepCard(n: number, title: string, line: string, body: string, optional = false): string {
  const mark = optional ? ' <span class="muted small">(optional)</span>' : '';
  return (
    `<div class="card step sec"><div class="stepno">${n}</div><div class="stepbody">` +
    `<h3><span>${title}</span>${mark}</h3><p class="muted small">${line}</p>${body}</div></div>`
  );
}

function stepHouse(d: ProjectDraft): string {
  const provinces: [string, string][] = [['', 'All of Pakistan'], ...Object.keys(PROVINCES).map((p): [string, string] => [p, p])];
  const units = UNITS.map((u): [string, string] => [u, u]);
  return stepCard(
    1,
    'The house',
    'One project = one plot that the group buys, builds and sells.',
    '<div class="fgrid">' +
      field('Project name', input('np_name', d.name, ' type="text" placeholder="House 22, Model Town"'), 'full') +
      field('Province / territory', `<select id="np_prov">${options(provinces, d.province)}</select>`) +
      field('City', comboHTML('np_city', d.city, 'Type the first letters…')) +
      field('Area / sector / society', comboHTML('np_area', d.area, 'e.g. G-13, Jinnah Town, DHA')) +
      field('Plot no.', input('np_plot', d.plotNo, ' type="text" placeholder="22-B"')) +
      field(
        'Plot size',
        `<div class="row">${input('np_size', d.size, ' type="number" min="0" step="any" placeholder="10" style="flex:1;min-width:0"')}` +
          `<select id="np_unit" style="width:auto">${options(units, d.unit)}</select></div>`,
      ) +
      field('Start date', input('np_start', d.start, ' type="date"')) +
      field('Contingency kept after sale (Rs)', input('np_cont', d.contingency, ' type="text" class="mono" inputmode="numeric"')) +
      '</div>',
  );
}

function stepPartners(d: ProjectDraft): string {
  const many = d.partners.length > 1;
  const rows = d.partners
    .map((p, i) => {
      const rm = many
        ? `<button type="button" class="rm" data-np="rm" data-i="${i}" aria-label="Remove partner ${i + 1}">✕</button>`
        : '<span></span>';
      return (
        `<div class="prow">${field(`Partner ${i + 1} name`, input(`npp_n${i}`, p.name, ' type="text" placeholder="Full name"'))}` +
        `${field('Share %', input(`npp_s${i}`, p.share, ' type="text" class="mono" inputmode="decimal" placeholder="0"'))}${rm}</div>`
      );
    })
    .join('');
  const total = sharesTotal(d.partners);
  return stepCard(
    2,
    'Partners and their shares',
    'Shares decide how every cost and the final profit are split. They must add up to 100%.',
    `<div class="list" style="gap:8px">${rows}</div><div class="row" style="margin-top:10px">` +
      '<button type="button" class="btn sm" data-np="add" data-i="-1">+ Add partner</button>' +
      '<button type="button" class="btn sm" data-np="equal" data-i="-1">Split equally</button><span class="spacer"></span>' +
      `<b id="np_total" class="${total.ok ? 'in' : 'out'}">Total ${total.text}%</b></div>`,
  );
}

function accountCard(a: DraftAccount, i: number): string {
  return (
    `<div class="subcard"><div class="row"><span class="kbadge k-${a.kind}">${KIND[a.kind]}</span>` +
    `<b>${esc(npAcctName(a, i))}</b><span class="spacer"></span>` +
    `<button type="button" class="btn sm danger" data-np="rmacct" data-i="${i}">Remove</button></div>` +
    `<div style="margin-top:10px">${acctFormHTML(a.kind, a, `npa${i}`)}</div></div>`
  );
}

function stepAccounts(d: ProjectDraft): string {
  const cards = d.accounts.length
    ? d.accounts.map(accountCard).join('')
    : '<p class="muted small">No bank or wallet yet. Only cash will be used.</p>';
  return stepCard(
    3,
    'Banks &amp; wallets',
    "Where the project's money is kept. Cash in hand is always included. You can add more later.",
    `<div class="list" style="gap:10px">${cards}</div><div class="row" style="margin-top:10px">` +
      '<button type="button" class="btn sm" data-np="addbank" data-i="-1">+ Bank account</button>' +
      '<button type="button" class="btn sm" data-np="addwallet" data-i="-1">+ Mobile wallet</button></div>',
  );
}

function stepSeed(d: ProjectDraft): string {
  const places: [string, string][] = [
    ['cash', 'Cash in hand'],
    ...d.accounts.map((a, i): [string, string] => [`a${i}`, `${KIND[a.kind]} — ${npAcctName(a, i)}`]),
  ];
  const preview = seedPreview(d);
  const line = preview
    ? `<p class="muted small" id="np_preview">${esc(`${rs(preview.seed)}: ${preview.parts.map((p) => `${p.name} ${rs(p.amount)}`).join(' · ')}`)}</p>`
    : '';
  return stepCard(
    4,
    'Seed fund',
    "If the partners have already paid in, enter the total. It is recorded as each partner's capital by share.",
    '<div class="fgrid">' +
      field('Total seed fund received (Rs)', input('np_seed', d.seed, ' type="text" class="mono" placeholder="e.g. 90 lakh or 9000000"'), 'full') +
      field('Received in', `<select id="np_seedacct">${options(places, d.seedAcct)}</select>`) +
      field('Date received', input('np_seeddate', d.seedDate, ' type="date"')) +
      `</div>${line}`,
    true,
  );
}

function aboutYou(): string {
  if (S.profile !== undefined) return '';
  return (
    '<form id="nppf" class="card sec" autocomplete="on"><div class="sec-h"><h3><span>About you</span> ' +
    '<span class="muted small">(optional)</span></h3></div>' +
    `${profileFields('npp', {})}<div class="row" style="margin-top:10px">` +
    '<button type="submit" class="btn sm">Save my details</button></div></form>'
  );
}

export function vNewProject(): string {
  const d = ensureNP();
  const guide = hasView('setup')
    ? `<button type="button" class="btn sm copper" data-go="setup">${icon('mic', 16)}<span>Use the voice guide instead</span></button>`
    : '';
  return (
    '<div class="row sec"><button type="button" class="btn sm ghost" data-go="projects">← Projects</button>' +
    `<span class="spacer"></span>${guide}</div>` +
    '<div class="sec"><h2>Start a new project</h2><p class="muted small">Four short steps</p></div>' +
    aboutYou() +
    `<form id="npf" autocomplete="off" data-gen="${draftGen()}">` +
    stepHouse(d) + stepPartners(d) + stepAccounts(d) + stepSeed(d) +
    '<div class="row sec"><button type="submit" class="btn primary big3">Create project</button>' +
    '<button type="button" class="btn" data-np="reset" data-i="-1">Clear form</button></div></form>'
  );
}

// ---------- reading the form ----------

function wizardForm(): HTMLFormElement | null {
  return document.getElementById('npf') as HTMLFormElement | null;
}

function val(id: string, trim = true): string | undefined {
  const el = document.getElementById(id) as HTMLInputElement | HTMLSelectElement | null;
  if (!el) return undefined;
  return trim ? el.value.trim() : el.value;
}

function readAccount(a: DraftAccount, i: number): DraftAccount {
  const p = `npa${i}`;
  if (a.kind === 'wallet') {
    return { ...a, provider: val(`${p}_prov`) ?? a.provider, title: val(`${p}_title`) ?? a.title, number: val(`${p}_num`) ?? a.number };
  }
  return {
    ...a,
    bank: val(`${p}_bank`) ?? a.bank,
    branch: val(`${p}_branch`) ?? a.branch,
    title: val(`${p}_title`) ?? a.title,
    number: val(`${p}_num`) ?? a.number,
  };
}

/** Copies every wizard field into the draft; nothing when there is no draft or its form is not on screen. */
export function npRead(): void {
  const d = getNP();
  const form = wizardForm();
  // A form drawn for an earlier shape of the draft would put values into the wrong rows.
  if (!d || !form || form.dataset.gen !== String(draftGen())) return;
  d.name = val('np_name') ?? d.name;
  d.province = val('np_prov') ?? d.province;
  d.city = val('np_city') ?? d.city;
  d.area = val('np_area') ?? d.area;
  d.plotNo = val('np_plot') ?? d.plotNo;
  d.size = val('np_size') ?? d.size;
  d.unit = val('np_unit') ?? d.unit;
  d.start = val('np_start') ?? d.start;
  d.contingency = val('np_cont', false) ?? d.contingency;
  d.partners = d.partners.map((p, i) => ({ ...p, name: val(`npp_n${i}`) ?? p.name, share: val(`npp_s${i}`, false) ?? p.share }));
  d.accounts = d.accounts.map(readAccount);
  d.seed = val('np_seed', false) ?? d.seed;
  d.seedAcct = val('np_seedacct') || 'cash';
  d.seedDate = val('np_seeddate') ?? d.seedDate;
}

/** Redraws without moving the window, so the long form does not jump to the top. */
export function rerenderKeep(): void {
  const y = window.scrollY;
  render();
  window.scrollTo(0, y);
}

/**
 * The city list offers the chosen province's cities first; picking a city of a province
 * sets the province and clears the area. The area list follows the city typed.
 */
export function bindPlaceCombos(provId: string, cityId: string, areaId: string): void {
  const prov = document.getElementById(provId) as HTMLSelectElement | null;
  const area = document.getElementById(areaId) as HTMLInputElement | null;
  const city = document.getElementById(cityId) as HTMLInputElement | null;
  bindCombo(cityId, () => cityOpts(prov?.value ?? ''), (o: ComboOption) => {
    if (o.group && Object.prototype.hasOwnProperty.call(PROVINCES, o.group)) {
      if (prov) prov.value = o.group;
      if (area) area.value = '';
    }
  });
  bindCombo(areaId, () => areaOpts(city?.value ?? ''));
}

// ---------- actions ----------

const ACTIONS: Record<string, (d: ProjectDraft, i: number) => void> = {
  add: (d) => d.partners.push(blankPartner()),
  rm: (d, i) => {
    if (d.partners.length > 1 && i >= 0 && i < d.partners.length) d.partners.splice(i, 1);
  },
  equal: (d) => {
    d.partners = splitEqually(d.partners);
  },
  addbank: (d) => d.accounts.push(blankBank()),
  addwallet: (d) => d.accounts.push(blankWallet()),
  rmacct: (d, i) => {
    if (i >= 0 && i < d.accounts.length) d.accounts.splice(i, 1);
    d.seedAcct = 'cash';
  },
  reset: () => setNP(npBlank()),
};

function wizardAction(name: string, i: number): void {
  const act = ACTIONS[name];
  if (!act) return;
  npRead();
  act(ensureNP(), i);
  touchNP();
  rerenderKeep();
}

// ---------- redraw after a change, without losing the user's next tap ----------

let pointerDown = false;
let redrawOnRelease = false;

/** Where an element sits below the view area, as child positions; null when outside it. */
function pathInView(el: Element | null): number[] | null {
  const view = document.getElementById('view');
  const path: number[] = [];
  for (let at = el; at && at !== view; at = at.parentElement) {
    if (!at.parentElement) return null;
    path.unshift(Array.prototype.indexOf.call(at.parentElement.children, at));
  }
  return view && el ? path : null;
}

function elementAt(path: readonly number[]): HTMLElement | null {
  let at: Element | null | undefined = document.getElementById('view');
  for (const i of path) at = at?.children[i];
  return at instanceof HTMLElement ? at : null;
}

/**
 * Reads the form, redraws, and gives the focus back to the control that had it. The
 * redrawn form has the same shape, so the control is found again by its position.
 */
function redrawKeepingFocus(): void {
  if (PAGE.VIEW !== 'newproject' || !wizardForm()) return;
  const path = pathInView(document.activeElement);
  npRead();
  rerenderKeep();
  const again = path ? elementAt(path) : null;
  if (again) focusQuietly(again);
}

function redrawAfterChange(): void {
  // A change fired by a press elsewhere (on "Create project", say) must not replace that
  // control under the finger: wait until the press has ended and its click has run.
  if (pointerDown) redrawOnRelease = true;
  else setTimeout(redrawKeepingFocus, 0);
}

function releasePointer(): void {
  pointerDown = false;
  if (!redrawOnRelease) return;
  redrawOnRelease = false;
  setTimeout(redrawKeepingFocus, 0);
}

document.addEventListener('pointerdown', () => (pointerDown = true), true);
document.addEventListener('pointerup', releasePointer, true);
document.addEventListener('pointercancel', releasePointer, true);

const REDRAWN_FIELDS = /^(npp_s[0-9]+|np_seed|npa[0-9]+_bank)$/;

function afterNewProject(): void {
  bindProfileForm('nppf', 'npp', () => {
    rerenderKeep();
    toast('Details saved.');
  }, npRead);
  bindPlaceCombos('np_prov', 'np_city', 'np_area');
  getNP()?.accounts.forEach((a, i) => {
    if (a.kind === 'bank') bindCombo(`npa${i}_bank`, () => BANK_OPTS);
  });
  const form = wizardForm();
  form?.addEventListener('submit', (ev) => {
    ev.preventDefault();
    npRead();
    createProject();
  });
  form?.addEventListener('change', (ev) => {
    const target = ev.target as HTMLElement | null;
    if (target && REDRAWN_FIELDS.test(target.id)) redrawAfterChange();
  });
}

registerView('newproject', vNewProject, afterNewProject);
// Any redraw (language or project switch, navigation) first keeps what was typed.
beforeRender(npRead);
onClick(4, '[data-np][data-i]', (el) => wizardAction(el.dataset.np ?? '', Number(el.dataset.i)));
WALLET_PICKED.push((pfx) => {
  if (!/^npa[0-9]+$/.test(pfx)) return;
  npRead();
  rerenderKeep();
});
