// The partners screen: each partner's share and funding position, the settlement once the
// house is sold, and the contingency reserve; with the add-partner and edit-shares sheets.
import type { Partner, PartnerPosition, Project, Summary } from '../core/index.ts';
import { esc, rptPartners, rs, summarize, TODAY, uid } from '../core/index.ts';
import { copyText } from '../host/bridge.ts';
import { P, S, save } from '../host/storage.ts';
import { addRU } from '../i18n/dictionary.ts';
import { addRules } from '../i18n/rules.ts';
import { closeSheet, onAct, onClick, registerView, render, sheet, toast, toastUndo } from '../shell/index.ts';
import { partnerColourVar } from './homeData.ts';
import { partnerStatement, waLink } from './partnerShare.ts';
import { tableHTML } from './reportTable.ts';
import {
  costBarPercent, fundingFigure, initials, partnersInUse, readContingency, readNewPartner, readShareRows,
  shareTotal, type Outcome, type ShareRow,
} from './partnersData.ts';

function totalLine(p: Project): string {
  const total = shareTotal(p.partners.map((x) => x.share));
  const mark = total.is100 ? '<span class="in">✓</span>' : '<span class="out">— must be 100%</span>';
  return `<span class="sub">Shares total ${total.label}% ${mark}</span>`;
}

function partnerRow(pos: PartnerPosition, index: number): string {
  const colour = `var(${partnerColourVar(index)})`;
  const funding = fundingFigure(pos.funding);
  return (
    `<div class="pcard"><div class="avatar nt" style="background:${colour}" aria-hidden="true">${esc(initials(pos.name))}</div>` +
    `<div class="pbody"><div class="pname"><b class="nt">${esc(pos.name)}</b> <span class="pill cat">${esc(pos.share)}%</span></div>` +
    `<div class="small muted">Paid in ${rs(pos.contributed)} · share of costs ${rs(pos.costShare)}</div>` +
    `<div class="bar"><i style="width:${costBarPercent(pos).toFixed(1)}%;background:${colour}"></i></div></div>` +
    `<div class="pfund"><div class="mono ${funding.owes ? 'out' : 'in'}">${funding.text}</div>` +
    `<div class="tiny muted">${funding.caption}</div>` +
    // "Share" would be read as a portion ("Hissa") by the dictionary, so the button carries its own Roman Urdu.
    `<button type="button" class="btn sm wa nt" data-wa="${esc(pos.id)}" aria-label="Share ${esc(pos.name)} on WhatsApp">` +
    `${S.uiLang === 'ur' ? 'Bhejein' : 'Share'}</button></div></div>`
  );
}

function partnersCard(p: Project, s: Summary): string {
  return (
    `<div class="card">${s.partners.map(partnerRow).join('')}` +
    '<div class="row" style="margin-top:14px">' +
    '<button type="button" class="btn primary" data-act="addpartner">+ Add partner</button>' +
    '<button type="button" class="btn" data-act="editshares">Edit shares</button></div></div>'
  );
}

/** Once the house is sold: what each partner is owed, as in the partner statement report. */
function settlementCard(p: Project, s: Summary): string {
  if (!s.sold) return '';
  return (
    '<div class="card sec settle"><div class="sec-h"><h3>Settlement after sale</h3>' +
    `<span class="sub">capital + profit − payouts</span></div>${tableHTML(rptPartners(p))}</div>`
  );
}

function contingencyStatus(s: Summary): string {
  if (!s.sold) return '<div class="cstat">Starts when the house is sold</div>';
  return `<div class="cstat">Used ${rs(s.contUsed)} of ${rs(s.reserve)} · <b>${rs(s.reserveBal)}</b> left</div>`;
}

function contingencyCard(p: Project, s: Summary): string {
  return (
    '<div class="card sec"><div class="sec-h"><h3>Contingency reserve</h3>' +
    '<span class="sub">held back after the sale for buyer claims</span></div><div class="fgrid">' +
    '<div class="field"><label for="cont">Amount kept (Rs)</label>' +
    `<input id="cont" class="mono" inputmode="numeric" autocomplete="off" value="${esc(p.contingency)}"></div>` +
    `<div class="field"><span class="flbl">Status</span>${contingencyStatus(s)}</div></div></div>`
  );
}

export function vPartners(): string {
  const p = P();
  const s = summarize(p);
  return (
    `<div class="sec sec-h"><h2>Partners &amp; seed fund</h2>${totalLine(p)}</div>` +
    partnersCard(p, s) +
    settlementCard(p, s) +
    contingencyCard(p, s)
  );
}

/** Saves the contingency when the field is left; an unreadable amount changes nothing. */
export function afterPartners(): void {
  const field = document.getElementById('cont') as HTMLInputElement | null;
  field?.addEventListener('change', () => {
    const read = readContingency(field.value);
    if (!read.ok) {
      field.setAttribute('aria-invalid', 'true');
      toast(read.notice, 3600);
      return;
    }
    P().contingency = read.value;
    save();
    render();
    toast('Contingency updated.');
  });
}

// ---------- partner sheet ----------

function shareInput(id: string, value: string, mark = ''): string {
  return `<input id="${id}"${mark} class="mono" inputmode="decimal" autocomplete="off" value="${esc(value)}">`;
}

function addForm(): string {
  return (
    '<h2>Add partner</h2><form id="pt_form" novalidate><div class="fgrid">' +
    '<div class="field"><label for="pt_name">Name</label><input id="pt_name" autocomplete="off"></div>' +
    `<div class="field"><label for="pt_share">Share %</label>${shareInput('pt_share', '')}</div></div>` +
    '<div class="row" style="margin-top:14px"><button type="submit" class="btn primary">Add</button>' +
    '<span class="muted small">Then edit the others so the total is 100%.</span></div></form>'
  );
}

function editRow(x: Partner, index: number, removable: boolean): string {
  const remove = removable ? '<button type="button" class="btn sm rm" data-rmrow>Remove</button>' : '<span></span>';
  return (
    `<div class="sharerow" data-pid="${esc(x.id)}">` +
    `<div class="field"><label for="pt_n${index}">Name</label><input id="pt_n${index}" data-name autocomplete="off" value="${esc(x.name)}"></div>` +
    `<div class="field"><label for="pt_s${index}">Share %</label>${shareInput(`pt_s${index}`, String(x.share), ' data-share')}</div>` +
    `${remove}</div>`
  );
}

function editForm(p: Project): string {
  const inUse = partnersInUse(p);
  return (
    '<h2>Edit shares</h2><form id="pt_form" novalidate>' +
    p.partners.map((x, i) => editRow(x, i, !inUse.has(x.id))).join('') +
    '<div class="row" style="margin-top:14px"><button type="submit" class="btn primary">Save shares</button>' +
    '<span class="muted small">Must add up to 100%</span></div></form>'
  );
}

function input(scope: ParentNode, selector: string): HTMLInputElement | null {
  return scope.querySelector(selector) as HTMLInputElement | null;
}

/** Shows the refusal and puts the caret in the field to put right. */
function refuse(fields: (HTMLInputElement | null)[], read: Extract<Outcome<unknown>, { ok: false }>): void {
  for (const f of fields) f?.removeAttribute('aria-invalid');
  const field = read.field === undefined ? null : fields[read.field];
  field?.setAttribute('aria-invalid', 'true');
  field?.focus();
  toast(read.notice, 3600);
}

function saved(partners: Partner[]): void {
  const p = P();
  const before = p.partners;
  p.partners = partners;
  save();
  closeSheet();
  render();
  // Removing a partner is the sheet's one destructive change; undo puts the old list back whole.
  if (!before.some((x) => !partners.some((y) => y.id === x.id))) return void toast('Partners saved.');
  toastUndo('Partner removed.', () => {
    if (!S.projects.includes(p)) return false;
    p.partners = before;
    return true;
  });
}

function bindAdd(form: HTMLFormElement): void {
  form.addEventListener('submit', (ev) => {
    ev.preventDefault();
    const p = P();
    const name = input(form, '#pt_name');
    const share = input(form, '#pt_share');
    const read = readNewPartner(name?.value ?? '', share?.value ?? '', p.partners, uid);
    if (!read.ok) return refuse([name, share], read);
    saved([...p.partners, read.value]);
  });
}

function bindEdit(form: HTMLFormElement): void {
  form.addEventListener('click', (ev) => {
    const button = (ev.target as Element).closest('[data-rmrow]');
    button?.closest('.sharerow')?.remove();
  });
  form.addEventListener('submit', (ev) => {
    ev.preventDefault();
    const p = P();
    const rowEls = Array.from(form.querySelectorAll<HTMLElement>('.sharerow'));
    const rows: ShareRow[] = rowEls.map((el) => ({
      id: el.dataset.pid ?? '',
      name: input(el, '[data-name]')?.value ?? '',
      share: input(el, '[data-share]')?.value ?? '',
    }));
    const read = readShareRows(p.partners, rows, partnersInUse(p));
    if (!read.ok) return refuse(rowEls.map((el) => input(el, '[data-share]')), read);
    saved(read.value);
  });
}

/** Opens the sheet to edit every partner (true) or to add one (false). */
export function partnerSheet(edit: boolean): void {
  sheet(edit ? editForm(P()) : addForm());
  const form = document.getElementById('pt_form') as HTMLFormElement | null;
  if (!form) return;
  if (edit) return bindEdit(form);
  bindAdd(form);
  input(form, '#pt_name')?.focus();
}

/** Opens WhatsApp with the partner's statement and copies the same text. */
function sharePartner(id: string): void {
  const text = partnerStatement(P(), id, TODAY, S.uiLang === 'ur' ? 'ur' : 'en');
  if (text === null) return render();
  // Opened first, while the tap still counts as the user's, so no popup blocker stops it.
  const win = window.open(waLink(text), '_blank');
  if (win) win.opener = null;
  copyText(text).then(
    () => toast(win ? 'Statement copied; WhatsApp is opening.' : 'Statement copied. Paste it into WhatsApp.'),
    (err: unknown) => {
      console.error('Copying the statement failed', err);
      toast(win ? 'WhatsApp is opening; the statement could not be copied.' : 'Could not open WhatsApp or copy the statement.', 3600);
    },
  );
}

onClick(7, '[data-wa]', (el) => sharePartner(el.dataset.wa ?? ''));
onAct('addpartner', () => partnerSheet(false));
onAct('editshares', () => partnerSheet(true));

registerView('partners', vPartners, afterPartners);

addRU({
  'Partners & seed fund': 'Partners aur seed fund',
  'Shares total 100%': 'Hissay kul 100%',
  '— must be 100%': '— 100% hona zaroori',
  'unspent capital': 'bacha hua sarmaya',
  'due from partner': 'partner ke zimme',
  '+ Add partner': '+ Partner shamil karein',
  'Edit shares': 'Hissay tabdeel karein',
  'Settlement after sale': 'Farokht ke baad hisaab',
  'capital + profit − payouts': 'sarmaya + munafa − adaigi',
  'Contingency reserve': 'Contingency reserve',
  'held back after the sale for buyer claims': 'farokht ke baad khareedar ke claims ke liye rakha gaya',
  'Amount kept (Rs)': 'Rakhi gayi raqam (Rs)',
  'Starts when the house is sold': 'Ghar bikne par shuru hoga',
  left: 'baqi',
  'Save shares': 'Hissay mehfooz karein',
  'Must add up to 100%': 'Kul 100% hona zaroori',
  'Add partner': 'Partner shamil karein',
  'Then edit the others so the total is 100%.': 'Phir baqi hissay badlein taake kul 100% ho.',
  'Partners saved.': 'Partners mehfooz ho gaye.',
  'Partner removed.': 'Partner hata diya gaya.',
  'Statement copied; WhatsApp is opening.': 'Hisaab copy ho gaya; WhatsApp khul raha hai.',
  'Statement copied. Paste it into WhatsApp.': 'Hisaab copy ho gaya. Ise WhatsApp mein paste karein.',
  'WhatsApp is opening; the statement could not be copied.': 'WhatsApp khul raha hai; hisaab copy nahin ho saka.',
  'Could not open WhatsApp or copy the statement.': 'WhatsApp nahin khula aur hisaab copy nahin ho saka.',
  'Enter the partner name.': 'Partner ka naam likhein.',
  'Contingency updated.': 'Contingency tabdeel ho gayi.',
  'Share % must be a number from 0 to 100.': 'Hissa % 0 se 100 tak ka number hona chahiye.',
  'Amount kept (Rs) must be an amount such as 50,000 or 5 lakh.':
    'Rakhi gayi raqam (Rs) aisi likhein: 50,000 ya 5 lakh.',
});

addRules([
  { rx: /^Shares total ([\d.]+)%$/, to: (m) => `Hissay kul ${m[1]}%` },
  { rx: /^Share (.+) on WhatsApp$/, to: (m) => `${m[1]} ka hisaab WhatsApp par bhejein` },
  {
    rx: /^Share % of (.+) must be a number from 0 to 100\.$/,
    to: (m) => `${m[1]} ka Hissa % 0 se 100 tak ka number hona chahiye.`,
  },
  { rx: /^(.+) has entries and cannot be removed\.$/, to: (m) => `${m[1]} ki entries hain, is liye hataya nahin ja sakta.` },
]);
