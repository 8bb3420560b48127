// The voice-guided setup: eleven questions, one at a time, read aloud and answered by
// typing, tapping or speaking. It fills the same draft as the form wizard and hands it
// to createProject.
import type { ComboOption } from '../core/index.ts';
import { areaOpts, BANK_OPTS, bestMatch, cityOpts, esc, KIND, mask, parsePartners, PROVINCES, readMoney, rs } from '../core/index.ts';
import { S, save } from '../host/storage.ts';
import { say, stopSay } from '../host/voice.ts';
import { addRU } from '../i18n/dictionary.ts';
import { SETUP_QUESTIONS, type SetupKey } from '../i18n/prompts.ts';
import {
  beforeRender, houseMark, icon, listenOnce, onClick, PAGE, registerView, render, svg, toast, type StopListening,
} from '../shell/index.ts';
import { acctFormHTML, pickWallet } from './accounts.ts';
import { checkAcct } from './accountsData.ts';
import { bindCombo, comboHTML } from './combo.ts';
import { createProject, onProjectCreated } from './createProject.ts';
import { fieldValue } from './formValues.ts';
import { prof, profileFields } from './profile.ts';
import { checkProfile, mergeProfile } from './profileData.ts';
import {
  getNP, npAcctName, npBlank, readContingency, seedPreview, setNP, sharesNotice, sharesTotal, UNITS,
  type DraftAccount, type ProjectDraft,
} from './projectDraft.ts';
import {
  bankFromSpeech, partnerListProblem, partnersText, profileFromSpeech, provinceOf, readSize, walletFromSpeech, withoutSectorWord,
} from './setupReaders.ts';

export const SPEAKER = 'M11 5 6 9H2v6h4l5 4V5zM15.5 8.5a5 5 0 0 1 0 7M19 5a10 10 0 0 1 0 14';
const SPEAKER_OFF = 'M11 5 6 9H2v6h4l5 4V5zM22 9l-6 6M16 9l6 6';
const STEP_MS = 3600;
export const BAD_SEED = 'I could not read that amount. Try "90 lakh" or "9000000".';

/** The index of the step on show, 0 to 10. */
export const SG = { i: 0 };

interface Step {
  key: SetupKey;
  optional?: true;
  /** The answer controls. */
  body(d: ProjectDraft): string;
  bind?(d: ProjectDraft): void;
  /** Reads a spoken answer into the controls; without it the step offers no microphone. */
  hear?(text: string, d: ProjectDraft): void;
  /** Checks the controls and writes the draft; the notice that stops the step, or null. */
  read(d: ProjectDraft): string | null;
  skip?(d: ProjectDraft): void;
}

// ---------- the draft ----------

/** A fresh draft for the guided setup: the wizard's starting values, no partners, no accounts. */
export function setupBlank(): ProjectDraft {
  return { ...npBlank(), partners: [], accounts: [], seedAcct: 'cash' };
}

function draft(): ProjectDraft {
  const d = getNP();
  if (d) return d;
  setNP(setupBlank());
  return getNP() as ProjectDraft;
}

/** Changes the draft's account list; the seed account falls back to cash when the account it named moves or goes. */
function changeAccounts(d: ProjectDraft, change: (list: DraftAccount[]) => void): void {
  const at = /^a([0-9]+)$/.exec(d.seedAcct);
  const seedAccount = at ? d.accounts[Number(at[1])] : undefined;
  change(d.accounts);
  if (seedAccount && d.accounts.indexOf(seedAccount) !== Number(at?.[1])) d.seedAcct = 'cash';
}

function firstOfKind(d: ProjectDraft, kind: 'bank' | 'wallet'): number {
  return d.accounts.findIndex((a) => a.kind === kind);
}

// ---------- small pieces of markup ----------

function val(id: string): string {
  return fieldValue(id);
}

function setVal(id: string, value: string): void {
  const el = document.getElementById(id) as HTMLInputElement | HTMLTextAreaElement | null;
  if (el) el.value = value;
}

function chip(field: string, value: string, label: string, pressed: boolean): string {
  return (
    `<button type="button" class="chip" data-sgpick="${esc(field)}" data-v="${esc(value)}" aria-pressed="${pressed}">` +
    `${esc(label)}</button>`
  );
}

function textField(id: string, value: string, placeholder: string, cls = ''): string {
  return `<input type="text" id="${id}" class="${cls}" value="${esc(value)}" placeholder="${esc(placeholder)}" autocomplete="off">`;
}

// ---------- the steps ----------

function citiesOf(province: string): readonly string[] {
  return Object.prototype.hasOwnProperty.call(PROVINCES, province) ? (PROVINCES[province] ?? []) : [];
}

function allCities(): string[] {
  return Object.values(PROVINCES).flat();
}

function partnerTable(d: ProjectDraft): string {
  const named = d.partners.filter((p) => p.name.trim() !== '');
  if (named.length === 0) return '';
  const total = sharesTotal(named);
  const rows = named.map((p) => `<div><span>${esc(p.name)}</span><span>${esc(p.share.trim() ? `${p.share}%` : '?')}</span></div>`);
  return (
    `<p class="small ${total.ok ? 'in' : 'out'}"><span>Total</span> <span>${esc(total.text)}%</span></p>` +
    `<div class="ptable">${rows.join('')}</div>`
  );
}

function seedPreviewText(d: ProjectDraft, text: string): string {
  const v = readMoney(text);
  if (v === null || v < 1 || v > Number.MAX_SAFE_INTEGER) return '';
  const preview = seedPreview({ ...d, seed: text });
  const parts = preview ? preview.parts.map((p) => ` · ${p.name} ${rs(p.amount)}`).join('') : '';
  return `= ${rs(v)}${parts}`;
}

function reviewRows(d: ProjectDraft): [string, string][] {
  const rows: [string, string][] = [];
  const me = prof();
  if (me.name || me.company) rows.push(['You', [me.name, me.role, me.company].filter((x) => x).join(' · ')]);
  rows.push(['Project', d.name]);
  const place = [d.area, d.city, d.province].map((x) => x.trim()).filter(Boolean).join(', ');
  rows.push(['Location', place + (d.plotNo.trim() ? ` · Plot ${d.plotNo.trim()}` : '')]);
  rows.push(['Plot size', d.size.trim() ? `${d.size.trim()} ${d.unit}` : '—']);
  rows.push(['Partners', d.partners.map((p) => `${p.name} ${p.share}%`).join(', ')]);
  const accounts = d.accounts.map((a, i) => {
    const number = a.number.trim() ? ` ${mask(a.number.trim())}` : '';
    return `${KIND[a.kind]}: ${npAcctName(a, i)}${number}`;
  });
  rows.push(['Banks & wallets', accounts.join(' · ') || 'Cash only']);
  const seed = d.seed.trim() ? readMoney(d.seed) : null;
  const at = /^a([0-9]+)$/.exec(d.seedAcct);
  const into = at && d.accounts[Number(at[1])] ? npAcctName(d.accounts[Number(at[1])] as DraftAccount, Number(at[1])) : 'Cash';
  rows.push(['Seed fund', seed ? `${rs(seed)} into ${into}` : 'Not yet']);
  rows.push(['Contingency after sale', rs(readContingency(d.contingency) ?? 0)]);
  return rows;
}

const ACCOUNT_PFX = { bank: 'sgb', wallet: 'sgw' } as const;

/** The bank or wallet form, filled from the draft's first account of that kind. */
function accountBody(d: ProjectDraft, kind: 'bank' | 'wallet'): string {
  const first = d.accounts[firstOfKind(d, kind)];
  return acctFormHTML(kind, first ?? null, ACCOUNT_PFX[kind]);
}

/**
 * The bank or wallet step: its form replaces the draft's first account of the kind in
 * place (a new bank goes first, a new wallet last); an empty form removes that one
 * account. Other accounts, such as those the form wizard added, stay.
 */
function readAccountStep(d: ProjectDraft, kind: 'bank' | 'wallet'): string | null {
  const pfx = ACCOUNT_PFX[kind];
  const at = firstOfKind(d, kind);
  if (!val(kind === 'bank' ? `${pfx}_bank` : `${pfx}_prov`).trim()) {
    if (at !== -1) changeAccounts(d, (list) => list.splice(at, 1));
    return null;
  }
  const checked = checkAcct(kind, {
    bank: val(`${pfx}_bank`), branch: val(`${pfx}_branch`), title: val(`${pfx}_title`), number: val(`${pfx}_num`), provider: val(`${pfx}_prov`),
  });
  if ('error' in checked) return checked.error;
  const m = checked.members;
  const fresh: DraftAccount = kind === 'bank'
    ? { kind: 'bank', bank: m.bank ?? '', branch: m.branch ?? '', title: m.title ?? '', number: m.number ?? '' }
    : { kind: 'wallet', provider: m.provider ?? '', title: m.title ?? '', number: m.number ?? '' };
  if (at !== -1) Object.assign(d.accounts[at] as DraftAccount, fresh);
  else changeAccounts(d, (list) => (kind === 'bank' ? list.unshift(fresh) : list.push(fresh)));
  return null;
}

/** Skip on the bank or wallet step: the project uses none of that kind. */
function dropKind(d: ProjectDraft, kind: 'bank' | 'wallet'): void {
  changeAccounts(d, (list) => list.splice(0, list.length, ...list.filter((a) => a.kind !== kind)));
}

const STEPS: readonly Step[] = [
  {
    key: 'profile',
    optional: true,
    body: () => profileFields('sgp', prof()),
    hear(text) {
      const { name, company } = profileFromSpeech(text);
      if (name) setVal('sgp_name', name);
      if (company) setVal('sgp_co', company);
    },
    read() {
      const result = checkProfile({
        name: val('sgp_name'), company: val('sgp_co'), role: val('sgp_role'), phone: val('sgp_ph'), email: val('sgp_em'), city: val('sgp_city'),
      });
      if ('error' in result) return 'Please check the details.';
      const p = result.profile;
      if (p.name || p.company || p.phone || p.email) {
        S.profile = mergeProfile(prof(), p);
        save();
      }
      return null;
    },
  },
  {
    key: 'name',
    body: (d) => textField('sg_name', d.name, 'House 22, Model Town', 'big'),
    hear(text) {
      const t = text.trim();
      setVal('sg_name', t.endsWith('.') ? t.slice(0, -1) : t);
    },
    read(d) {
      const name = val('sg_name').trim();
      if (!name) return 'Please give the project a name.';
      d.name = name;
      return null;
    },
  },
  {
    key: 'province',
    body: (d) => `<div class="chips">${Object.keys(PROVINCES).map((p) => chip('province', p, p, p === d.province)).join('')}</div>`,
    hear(text, d) {
      const province = provinceOf(text);
      if (!province) {
        toast('Province not recognised. Tap one of the buttons.');
        return;
      }
      pickProvince(d, province);
      sgRender(false);
    },
    read: (d) => (d.province ? null : 'Choose the province.'),
  },
  {
    key: 'city',
    body(d) {
      const count = citiesOf(d.province).length;
      const line = count ? `<p class="muted small">${count} cities in ${esc(d.province)}</p>` : '';
      return comboHTML('sg_city', d.city, 'Type the first letters…') + line;
    },
    bind(d) {
      bindCombo('sg_city', () => cityOpts(d.province), (o: ComboOption) => {
        if (o.group && o.group !== d.province && Object.prototype.hasOwnProperty.call(PROVINCES, o.group)) {
          d.province = o.group;
          d.area = '';
        }
      });
    },
    hear(text, d) {
      const list = citiesOf(d.province);
      setVal('sg_city', bestMatch(text, list.length ? list : allCities()) ?? text.trim());
    },
    read(d) {
      const city = val('sg_city').trim();
      if (!city) return 'Choose or type the city.';
      if (city.toLowerCase() !== d.city.trim().toLowerCase()) d.area = '';
      d.city = city;
      return null;
    },
  },
  {
    key: 'area',
    optional: true,
    body: (d) =>
      comboHTML('sg_area', d.area, 'Area, sector or society') +
      `<div style="margin-top:10px">${textField('sg_plot', d.plotNo, 'Plot no. (optional), e.g. 22-B')}</div>`,
    bind(d) {
      bindCombo('sg_area', () => areaOpts(d.city));
    },
    hear(text, d) {
      const opts = areaOpts(d.city).map((o) => o.value ?? o.label);
      const wanted = withoutSectorWord(text);
      setVal('sg_area', bestMatch(wanted, opts) ?? wanted.trim());
    },
    read(d) {
      d.area = val('sg_area').trim();
      d.plotNo = val('sg_plot').trim();
      return null;
    },
  },
  {
    key: 'size',
    optional: true,
    body: (d) =>
      `<div class="row"><input type="text" id="sg_size" inputmode="decimal" value="${esc(d.size)}" placeholder="10" style="max-width:120px">` +
      `<div class="chips">${UNITS.map((u) => chip('unit', u, u, u === d.unit)).join('')}</div></div>`,
    hear(text, d) {
      const { size, unit } = readSize(text);
      d.size = size ?? val('sg_size').trim();
      d.unit = unit;
      sgRender(false);
    },
    read(d) {
      d.size = val('sg_size').trim();
      return null;
    },
  },
  {
    key: 'partners',
    body: (d) =>
      `<textarea id="sg_pt" rows="2" placeholder="Kamran 40, Zeeshan 35, Usman 25">${esc(partnersText(d.partners))}</textarea>` +
      '<div class="row" style="margin-top:8px"><button type="button" class="btn sm" data-sgact="parsept">Update list</button></div>' +
      partnerTable(d),
    hear(text, d) {
      const typed = val('sg_pt').trim();
      d.partners = parsePartners(typed ? `${typed}, ${text}` : text);
      sgRender(false);
    },
    read(d) {
      d.partners = parsePartners(val('sg_pt'));
      const problem = partnerListProblem(d.partners);
      if (problem) return problem;
      const total = sharesTotal(d.partners);
      return total.ok ? null : sharesNotice(total.text);
    },
  },
  {
    key: 'bank',
    optional: true,
    body: (d) => accountBody(d, 'bank'),
    bind() {
      bindCombo('sgb_bank', () => BANK_OPTS);
    },
    hear(text) {
      setVal('sgb_bank', bankFromSpeech(text));
    },
    read: (d) => readAccountStep(d, 'bank'),
    skip: (d) => dropKind(d, 'bank'),
  },
  {
    key: 'wallet',
    optional: true,
    body: (d) => accountBody(d, 'wallet'),
    hear(text) {
      const { provider, number } = walletFromSpeech(text);
      if (number) setVal('sgw_num', number);
      const chipEl = provider ? document.querySelector<HTMLElement>(`[data-pfx="sgw"][data-wpick="${CSS.escape(provider)}"]`) : null;
      if (chipEl) pickWallet(chipEl);
      else toast('Wallet not recognised. Tap one of the buttons.');
    },
    read: (d) => readAccountStep(d, 'wallet'),
    skip: (d) => dropKind(d, 'wallet'),
  },
  {
    key: 'seed',
    optional: true,
    body(d) {
      const chips = [chip('seedAcct', 'cash', 'Cash', d.seedAcct === 'cash')]
        .concat(d.accounts.map((a, i) => chip('seedAcct', `a${i}`, npAcctName(a, i), d.seedAcct === `a${i}`)))
        .join('');
      return (
        textField('sg_seed', d.seed, 'e.g. 90 lakh', 'big') +
        `<p class="flbl small muted" style="margin-top:10px">Received in</p><div class="chips">${chips}</div>` +
        `<p id="sg_prev" class="small in num">${esc(seedPreviewText(d, d.seed))}</p>`
      );
    },
    bind(d) {
      document.getElementById('sg_seed')?.addEventListener('input', () => refreshSeedPreview(d));
    },
    hear(text, d) {
      setVal('sg_seed', text.trim());
      refreshSeedPreview(d);
    },
    read(d) {
      d.seed = val('sg_seed').trim();
      if (d.seed) {
        const v = readMoney(d.seed);
        if (v === null || v < 1 || v > Number.MAX_SAFE_INTEGER) return BAD_SEED;
      }
      const at = /^a([0-9]+)$/.exec(d.seedAcct);
      if (d.seedAcct !== 'cash' && (!at || !d.accounts[Number(at[1])])) d.seedAcct = 'cash';
      return null;
    },
    skip(d) {
      d.seed = '';
    },
  },
  {
    key: 'review',
    body: (d) => `<div class="review">${reviewRows(d).map(([k, v]) => `<div><span>${esc(k)}</span><span>${esc(v)}</span></div>`).join('')}</div>`,
    read: () => null,
  },
];

export const SETUP_STEP_COUNT = STEPS.length;

function refreshSeedPreview(d: ProjectDraft): void {
  const prev = document.getElementById('sg_prev');
  if (prev) prev.textContent = seedPreviewText(d, val('sg_seed'));
}

function pickProvince(d: ProjectDraft, province: string): void {
  d.province = province;
  d.city = '';
  d.area = '';
}

function step(): Step {
  return STEPS[Math.min(Math.max(SG.i, 0), STEPS.length - 1)] as Step;
}

// ---------- listening: an answer lands only on the step it was asked for ----------

let LISTEN: { stop: StopListening; step: number } | null = null;

function stopSetupListening(): void {
  const l = LISTEN;
  LISTEN = null;
  l?.stop();
}

function sgListen(btn: HTMLElement): void {
  const s = step();
  if (!s.hear) return;
  const asked = SG.i;
  const stop = listenOnce(btn, (text) => {
    if (LISTEN?.stop !== stop) return;
    LISTEN = null;
    // An answer that arrives after the user moved on belongs to no step.
    if (PAGE.VIEW !== 'setup' || SG.i !== asked) return;
    s.hear?.(text, draft());
  });
  LISTEN = { stop, step: asked };
}

// ---------- drawing ----------

/** Values typed on the step on show, kept across a redraw that does not change the step. */
let TYPED: { step: number; values: Map<string, string> } | null = null;

function question(key: SetupKey): string {
  const q = SETUP_QUESTIONS[key];
  return S.guideLang === 'ur' ? q.ur : q.en;
}

export function sayQuestion(): void {
  const q = SETUP_QUESTIONS[step().key];
  say(q.en, q.ur);
}

export function vSetup(): string {
  const d = draft();
  const s = step();
  const n = SG.i + 1;
  const count = STEPS.length;
  const ur = S.guideLang === 'ur';
  const voiceOn = S.voiceGuide !== false;
  const last = SG.i === count - 1;
  const mic = s.hear
    ? `<div class="row"><button type="button" class="bigmic xs" data-sgact="listen" aria-label="Answer by voice" title="Answer by voice">${icon('mic', 20)}</button>` +
      '<span class="small muted">Tap to answer by voice</span></div>'
    : '';
  return (
    '<div class="row sec"><button type="button" class="btn sm ghost" data-sgact="close">✕ Close guide</button><span class="spacer"></span>' +
    '<div class="langs" role="group" aria-label="Guide language">' +
    `<button type="button" data-glang="en" aria-pressed="${!ur}">English</button>` +
    `<button type="button" data-glang="ur" aria-pressed="${ur}">Roman Urdu</button></div>` +
    `<button type="button" class="btn sm" data-sgact="voicetoggle" aria-pressed="${voiceOn}">${svg(voiceOn ? SPEAKER : SPEAKER_OFF, 18)}` +
    `<span>${voiceOn ? 'Voice on' : 'Voice off'}</span></button></div>` +
    `<div class="sec"><div class="progress" role="progressbar" aria-label="Step ${n} of ${count}" aria-valuemin="1" aria-valuemax="${count}" aria-valuenow="${n}">` +
    `<i style="width:${((n / count) * 100).toFixed(2)}%"></i></div><p class="small muted" style="margin-top:6px">Step ${n} of ${count}</p></div>` +
    `<div class="card sgcard sec" data-step="${esc(s.key)}">` +
    `<div class="bubble"><span class="bot">${houseMark(26)}</span><div class="q" id="sg_q">${esc(question(s.key))}</div>` +
    `<button type="button" class="spk" data-sgact="say" aria-label="Read aloud" title="Read aloud">${svg(SPEAKER, 18)}</button></div>` +
    `<form id="sgform" class="sganswer" autocomplete="off">${s.body(d)}</form>${mic}</div>` +
    `<div class="sgbar row"><button type="button" class="btn" data-sgact="back"${SG.i === 0 ? ' disabled' : ''}>Back</button>` +
    '<span class="spacer"></span>' +
    (s.optional ? '<button type="button" class="btn ghost" data-sgact="skip">Skip</button>' : '') +
    (last
      ? '<button type="button" class="btn copper" data-sgact="next">Create my project</button>'
      : '<button type="button" class="btn primary" data-sgact="next">Next</button>') +
    '</div>'
  );
}

function afterSetup(): void {
  const d = draft();
  const s = step();
  if (TYPED && TYPED.step === SG.i) {
    for (const [id, value] of TYPED.values) setVal(id, value);
  }
  TYPED = null;
  // Focus first, bind after: a type-ahead list then opens on typing, not over the buttons.
  if (window.innerWidth > 700) {
    document.querySelector<HTMLElement>('#sgform input[type="text"], #sgform textarea, #sgform input[type="tel"], #sgform input[type="email"]')?.focus();
  }
  s.bind?.(d);
  document.getElementById('sgform')?.addEventListener('submit', (ev) => {
    ev.preventDefault();
    sgNext();
  });
}

/** Keeps what was typed on the step on show across a redraw (language switch, chips). */
function rememberTyped(): void {
  const form = document.getElementById('sgform');
  if (PAGE.VIEW !== 'setup' || !form) return;
  const values = new Map<string, string>();
  form.querySelectorAll<HTMLInputElement | HTMLTextAreaElement>('input[id], textarea[id]').forEach((el) => values.set(el.id, el.value));
  TYPED = { step: SG.i, values };
}

/** Set while a redraw shows the draft alone, dropping what was typed and not confirmed. */
let FROM_DRAFT = false;

beforeRender(() => {
  // Leaving the guide, or its step, ends any listening for it.
  if (LISTEN && (PAGE.VIEW !== 'setup' || LISTEN.step !== SG.i)) stopSetupListening();
  if (FROM_DRAFT) TYPED = null;
  else rememberTyped();
});

/** Redraws from the draft (what the user typed on this step and did not confirm is dropped); says the question when asked to. */
export function sgRender(speak: boolean): void {
  FROM_DRAFT = true;
  try {
    render();
  } finally {
    FROM_DRAFT = false;
  }
  if (speak) sayQuestion();
}

function moveTo(i: number): void {
  stopSetupListening();
  SG.i = Math.min(Math.max(i, 0), STEPS.length - 1);
  sgRender(true);
  window.scrollTo(0, 0);
}

export function sgNext(): void {
  const d = draft();
  const problem = step().read(d);
  if (problem) {
    toast(problem, STEP_MS);
    return;
  }
  if (SG.i === STEPS.length - 1) {
    stopSetupListening();
    createProject();
    return;
  }
  moveTo(SG.i + 1);
}

function sgBack(): void {
  if (SG.i === 0) return;
  // Back keeps what this step holds, even when it would not pass Next.
  step().read(draft());
  moveTo(SG.i - 1);
}

function sgSkip(): void {
  const s = step();
  if (!s.optional) return;
  s.skip?.(draft());
  moveTo(SG.i + 1);
}

/** Step 1 with a fresh draft (the welcome, the assistant, a created project). */
export function restartSetup(): void {
  stopSetupListening();
  SG.i = 0;
  setNP(setupBlank());
}

function voiceToggle(): void {
  const on = S.voiceGuide !== false;
  S.voiceGuide = !on;
  save();
  if (on) stopSay();
  render();
}

function pick(field: string, value: string): void {
  const d = draft();
  if (step().key === 'size') d.size = val('sg_size').trim();
  if (step().key === 'seed') d.seed = val('sg_seed').trim();
  if (field === 'province') pickProvince(d, value);
  else if (field === 'unit' || field === 'seedAcct') d[field] = value;
  else return;
  render();
}

const ACTS: Record<string, (el: HTMLElement) => void> = {
  next: () => sgNext(),
  back: () => sgBack(),
  skip: () => sgSkip(),
  say: () => sayQuestion(),
  listen: (el) => sgListen(el),
  parsept: () => {
    draft().partners = parsePartners(val('sg_pt'));
    sgRender(false);
  },
  voicetoggle: () => voiceToggle(),
  close: () => {
    stopSetupListening();
    PAGE.VIEW = 'projects';
    render();
    window.scrollTo(0, 0);
  },
};

registerView('setup', vSetup, afterSetup);
onClick(4, '[data-sgpick][data-v]', (el) => pick(el.dataset.sgpick ?? '', el.dataset.v ?? ''));
onClick(4, '[data-sgact]', (el) => ACTS[el.dataset.sgact ?? '']?.(el));
onProjectCreated(() => {
  SG.i = 0;
});

addRU({
  '✕ Close guide': '✕ Guide band karein',
  'Guide language': 'Guide ki zabaan',
  'Voice on': 'Aawaz on',
  'Voice off': 'Aawaz off',
  'Read aloud': 'Parh kar sunayein',
  'Answer by voice': 'Bol kar jawab dein',
  'Tap to answer by voice': 'Bol kar jawab dene ke liye dabayein',
  'Create my project': 'Mera project banayein',
  'Update list': 'List update karein',
  Total: 'Kul',
  'Area, sector or society': 'Ilaqa, sector ya society',
  'Plot no. (optional), e.g. 22-B': 'Plot no. (ikhtiyari), maslan 22-B',
  'e.g. 90 lakh': 'maslan 90 lakh',
  You: 'Aap',
  Project: 'Project',
  Location: 'Jagah',
  'Contingency after sale': 'Farokht ke baad contingency',
  'Cash only': 'Sirf cash',
  'Not yet': 'Abhi nahin',
  'Please check the details.': 'Tafseel check karein.',
  'Please give the project a name.': 'Project ka naam likhein.',
  'Choose the province.': 'Soobah chunein.',
  'Province not recognised. Tap one of the buttons.': 'Soobah samajh nahin aaya. Koi button dabayein.',
  'Choose or type the city.': 'Shehar chunein ya likhein.',
  'Add at least one partner.': 'Kam az kam aik partner shamil karein.',
  'Wallet not recognised. Tap one of the buttons.': 'Wallet samajh nahin aaya. Koi button dabayein.',
  [BAD_SEED]: 'Raqam samajh nahin aayi. "90 lakh" ya "9000000" likhein.',
  'Give every partner a share, or leave all shares out to split equally.':
    'Har partner ka hissa likhein, ya barabar taqseem ke liye koi hissa na likhein.',
  'Each share must be a number from 0 to 100.': 'Har hissa 0 se 100 tak ka number ho.',
  ...Object.fromEntries(
    Object.entries(PROVINCES).map(([province, cities]) => [`${cities.length} cities in ${province}`, `${province} mein ${cities.length} shehar`]),
  ),
  ...Object.fromEntries(
    Array.from({ length: STEPS.length }, (_, i) => [`Step ${i + 1} of ${STEPS.length}`, `Qadam ${i + 1} / ${STEPS.length}`]),
  ),
});
