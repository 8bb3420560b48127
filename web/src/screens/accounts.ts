// Banks and wallets: the open project's accounts with balances and entry counts, the
// sheet that adds or edits one, and the account form the wizard shares.
import type { Account, Project } from '../core/index.ts';
import { BANK_OPTS, esc, KIND, mask, putBack, rs, summarize, WALLETS } from '../core/index.ts';
import { P, S, save } from '../host/storage.ts';
import { addRU } from '../i18n/dictionary.ts';
import { closeSheet, onClick, registerView, render, sheet, toast, toastUndo, twoTap } from '../shell/index.ts';
import { checkAcct, deleteAcct, entriesUsing, entryCountText, freshAcctId, type AcctMembers, type FormKind } from './accountsData.ts';
import { bindCombo, comboHTML } from './combo.ts';
import { openReport } from './reports.ts';
import { acceptedOrNotice, fieldValue as valueOf } from './formValues.ts';

addRU({
  "Where this project's money is kept. Every entry is posted to one of these.":
    'Project ka paisa kahan rakha hai. Har entry in mein se kisi aik mein darj hoti hai.',
  'Total funds': 'Kul raqam',
  '+ Add bank account': '+ Bank account shamil karein',
  '+ Add mobile wallet': '+ Mobile wallet shamil karein',
  Statement: 'Statement',
  'Site cash kept by the accountant': 'Accountant ke paas site ka cash',
  'No number saved': 'Koi number mehfooz nahin',
  'Add bank account': 'Bank account shamil karein',
  'Add mobile wallet': 'Mobile wallet shamil karein',
  'Edit bank account': 'Bank account mein tabdeeli',
  'Edit mobile wallet': 'Mobile wallet mein tabdeeli',
  'Branch (optional)': 'Branch (ikhtiyari)',
  'Account title': 'Account ka unwan',
  'Account number or IBAN (optional)': 'Account number ya IBAN (ikhtiyari)',
  'Shown as the last 4 digits only. Stored on this device and in your backup.':
    'Sirf aakhri 4 hindsay dikhaye jate hain. Isi device aur aap ke backup mein mehfooz.',
  'Wallet mobile number': 'Wallet ka mobile number',
  'Account holder': 'Account holder',
  'Type to search, e.g. Meezan, HBL…': 'Talash ke liye likhein, maslan Meezan, HBL…',
  'e.g. Model Town Project': 'maslan Model Town Project',
  'e.g. Site manager': 'maslan Site manager',
  'Jinnah Road, Quetta': 'Jinnah Road, Quetta',
  'Public sector': 'Sarkari bank',
  'Private commercial': 'Nijee commercial',
  Islamic: 'Islami',
  Foreign: 'Ghair mulki',
  Microfinance: 'Microfinance',
  Digital: 'Digital',
  'Other wallet': 'Koi aur wallet',
  'Choose or type the bank name.': 'Bank ka naam chunein ya likhein.',
  'Choose the wallet (JazzCash, Easypaisa…).': 'Wallet chunein (JazzCash, Easypaisa…).',
  'Account saved.': 'Account mehfooz.',
  'Bank account added.': 'Bank account shamil ho gaya.',
  'Wallet added.': 'Wallet shamil ho gaya.',
  'Account deleted.': 'Account mita diya gaya.',
  'Cash in hand can never be deleted.': 'Haath ka cash kabhi nahin mitaya ja sakta.',
  'Entries use this account, so it stays.': 'Is account mein entries hain, is liye yeh rahega.',
  '1 entry': '1 entry',
  'Used in': 'Istemal:',
  ", can't delete": ', mitaya nahin ja sakta',
  'Tap again to delete': 'Mitane ke liye dobara dabayein',
});

/** The heading of an account card: what the account is. */
function acctName(a: Account): string {
  if (a.kind === 'wallet') return String(a.provider ?? '');
  if (a.kind === 'bank') return String(a.bank ?? '');
  return 'Cash in hand';
}

function isCashAcct(a: Account): boolean {
  return a.id === 'cash' || a.kind === 'cash';
}

function detailLine(a: Account): string {
  if (isCashAcct(a)) return '<div class="muted small">Site cash kept by the accountant</div>';
  const title = a.title ? `<span>${esc(a.title)}</span> · ` : '';
  const number = a.number ? `<span class="mono">${esc(mask(String(a.number)))}</span>` : '<span>No number saved</span>';
  return `<div class="muted small">${title}${number}</div>`;
}

function acctCard(p: Project, a: Account, balance: number): string {
  const branch = a.kind === 'bank' && a.branch ? ` <span class="muted small">${esc(a.branch)}</span>` : '';
  const edit = isCashAcct(a) ? '' : `<button type="button" class="btn sm" data-acctedit="${esc(a.id)}">Edit</button>`;
  return (
    `<div class="card acard" data-acct="${esc(a.id)}">` +
    `<div class="row"><span class="kbadge k-${esc(a.kind)}">${esc(KIND[a.kind] ?? a.kind)}</span>${branch}</div>` +
    `<h3>${esc(acctName(a))}</h3>${detailLine(a)}` +
    `<div class="abal${balance < 0 ? ' out' : ''}">${esc(rs(balance))}</div>` +
    `<div class="row"><span class="muted small">${entryCountText(entriesUsing(p, a.id))}</span><span class="spacer"></span>` +
    `${edit}<button type="button" class="btn sm" data-acctstmt="${esc(a.id)}">Statement</button></div></div>`
  );
}

function kpi(caption: string, value: number): string {
  return `<div class="kpi2"><div class="lbl">${caption}</div><div class="val">${esc(rs(value))}</div></div>`;
}

export function vAccounts(): string {
  const p = P();
  const s = summarize(p);
  return (
    '<div class="sec"><div class="sec-h"><h2>Banks &amp; wallets</h2></div>' +
    "<p class=\"muted small\">Where this project's money is kept. Every entry is posted to one of these.</p>" +
    `<div class="kpis-plain">${kpi('Cash', s.cash)}${kpi('Banks &amp; wallets', s.bank)}${kpi('Total funds', s.funds)}</div></div>` +
    `<div class="grid2 sec">${p.accounts.map((a) => acctCard(p, a, s.acct[a.id] ?? 0)).join('')}</div>` +
    '<div class="row sec">' +
    '<button type="button" class="btn primary" data-acctadd="bank">+ Add bank account</button>' +
    '<button type="button" class="btn" data-acctadd="wallet">+ Add mobile wallet</button></div>'
  );
}

function field(label: string, input: string, full = false, hint = ''): string {
  const note = hint ? `<span class="muted tiny">${hint}</span>` : '';
  return `<div class="field${full ? ' full' : ''}"><span class="flbl">${label}</span>${input}${note}</div>`;
}

function textInput(id: string, value: unknown, placeholder: string, extra = ''): string {
  return `<input type="text" id="${esc(id)}" value="${esc(value ?? '')}" placeholder="${esc(placeholder)}"${extra}>`;
}

function walletChips(pfx: string, chosen: string): string {
  const chips = WALLETS.map(
    (w) =>
      `<button type="button" class="chip" data-wpick="${esc(w)}" data-pfx="${esc(pfx)}" aria-pressed="${w === chosen}">${esc(w)}</button>`,
  ).join('');
  return `<div class="chips">${chips}</div><input type="hidden" id="${esc(pfx)}_prov" value="${esc(chosen)}">`;
}

/** The fields of a bank account or a wallet, prefilled from `a`, with ids `{pfx}_bank`, `{pfx}_prov`, …. */
export function acctFormHTML(kind: FormKind, a: AcctMembers | null, pfx: string): string {
  const v: AcctMembers = a ?? {};
  const numberAttrs = ' class="mono" autocomplete="off"';
  if (kind === 'bank') {
    return (
      '<div class="fgrid">' +
      field('Bank', comboHTML(`${pfx}_bank`, String(v.bank ?? ''), 'Type to search, e.g. Meezan, HBL…'), true) +
      field('Branch (optional)', textInput(`${pfx}_branch`, v.branch, 'Jinnah Road, Quetta')) +
      field('Account title', textInput(`${pfx}_title`, v.title, 'e.g. Model Town Project')) +
      field(
        'Account number or IBAN (optional)',
        textInput(`${pfx}_num`, v.number, 'PK00 XXXX 0000 0000 0000 0000', numberAttrs),
        true,
        'Shown as the last 4 digits only. Stored on this device and in your backup.',
      ) +
      '</div>'
    );
  }
  return (
    '<div class="fgrid">' +
    field('Wallet', walletChips(pfx, String(v.provider ?? '')), true) +
    field('Wallet mobile number', textInput(`${pfx}_num`, v.number, '03XX XXXXXXX', `${numberAttrs} inputmode="tel"`)) +
    field('Account holder', textInput(`${pfx}_title`, v.title, 'e.g. Site manager')) +
    '</div>'
  );
}

/** Reads the account form; the members it gives, or nothing after a notice. */
export function readAcct(kind: FormKind, pfx: string): AcctMembers | null {
  const result = checkAcct(kind, {
    bank: valueOf(`${pfx}_bank`),
    branch: valueOf(`${pfx}_branch`),
    title: valueOf(`${pfx}_title`),
    number: valueOf(`${pfx}_num`),
    provider: valueOf(`${pfx}_prov`),
  });
  return acceptedOrNotice(result)?.members ?? null;
}

function sheetButtons(editing: Account | null, used: number): string {
  let tail = '';
  if (editing) {
    tail = used > 0
      ? `<span class="muted small"><span>Used in</span> <span>${entryCountText(used)}</span><span>, can't delete</span></span>`
      : `<button type="button" class="btn danger" data-acctdel="${esc(editing.id)}">Delete</button>`;
  }
  return (
    `<div class="row" style="margin-top:14px"><button type="submit" class="btn primary">${editing ? 'Save' : 'Add'}</button>` +
    `<button type="button" class="btn" data-close>Cancel</button><span class="spacer"></span>${tail}</div>`
  );
}

/** Opens the sheet to add an account of this kind, or with an id to edit that account. */
export function acctSheet(kind: FormKind, id?: string): void {
  const p = P();
  const editing = id === undefined ? null : p.accounts.find((a) => a.id === id) ?? null;
  // An unknown id, or the cash account, has nothing to edit.
  if (id !== undefined && (!editing || isCashAcct(editing))) return;
  const formKind: FormKind = editing ? (editing.kind === 'wallet' ? 'wallet' : 'bank') : kind;
  const used = editing ? entriesUsing(p, editing.id) : 0;
  const what = formKind === 'bank' ? 'bank account' : 'mobile wallet';
  sheet(
    `<form id="acctf" autocomplete="off"><h2>${editing ? 'Edit' : 'Add'} ${what}</h2>` +
      `<p class="muted small">For ${esc(p.name)}</p>${acctFormHTML(formKind, editing, 'af')}${sheetButtons(editing, used)}</form>`,
  );
  bindCombo('af_bank', () => BANK_OPTS);
  document.getElementById('acctf')?.addEventListener('submit', (ev) => {
    ev.preventDefault();
    const members = readAcct(formKind, 'af');
    if (!members) return;
    const project = P();
    const target = editing ? project.accounts.find((a) => a.id === editing.id) : undefined;
    if (editing && !target) return;
    if (target) Object.assign(target, members);
    else project.accounts.push({ id: freshAcctId(project), kind: formKind, ...members });
    save();
    closeSheet();
    render();
    toast(editing ? 'Account saved.' : formKind === 'bank' ? 'Bank account added.' : 'Wallet added.');
  });
}

const REFUSED: Record<string, string> = {
  cash: 'Cash in hand can never be deleted.',
  used: 'Entries use this account, so it stays.',
};

function deleteAccount(id: string): void {
  const p = P();
  const at = p.accounts.findIndex((a) => a.id === id);
  const account = p.accounts[at];
  const refusal = deleteAcct(p, id);
  if (refusal === 'missing' || !account) return;
  if (refusal) {
    toast(REFUSED[refusal] ?? '');
    return;
  }
  save();
  closeSheet();
  render();
  toastUndo('Account deleted.', () => {
    if (!S.projects.includes(p)) return false;
    putBack(p.accounts, [{ item: account, at }]);
    return true;
  });
}

function formKindOf(value: string | undefined): FormKind {
  return value === 'wallet' ? 'wallet' : 'bank';
}

/** Told of every wallet pick with the form's prefix, after the chip and hidden field are set. */
export const WALLET_PICKED: ((pfx: string) => void)[] = [];

/** Marks the chosen wallet chip, and only it, and keeps the choice in the form's hidden field. */
export function pickWallet(el: HTMLElement): void {
  const pfx = el.dataset.pfx ?? '';
  const hidden = document.getElementById(`${pfx}_prov`) as HTMLInputElement | null;
  if (hidden) hidden.value = el.dataset.wpick ?? '';
  el.parentElement?.querySelectorAll<HTMLElement>('[data-wpick]').forEach((chip) => {
    chip.setAttribute('aria-pressed', chip === el ? 'true' : 'false');
  });
  for (const heard of WALLET_PICKED) heard(pfx);
}

registerView('accounts', vAccounts);
onClick(4, '[data-wpick][data-pfx]', (el) => pickWallet(el));
onClick(4, '[data-acctadd]', (el) => acctSheet(formKindOf(el.dataset.acctadd)));
onClick(4, '[data-acctedit]', (el) => acctSheet('bank', el.dataset.acctedit ?? ''));
onClick(4, '[data-acctdel]', (el) =>
  twoTap(el, 'Tap again to delete', () => deleteAccount(el.dataset.acctdel ?? '')),
);
onClick(4, '[data-acctstmt]', (el) => openReport('acct', el.dataset.acctstmt ?? ''));
