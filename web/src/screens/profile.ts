// The user's own details: the form fragment shared by the settings screen, the
// new-project wizard and the voice-guided setup, and the settings card.
import type { Profile } from '../core/index.ts';
import { esc } from '../core/index.ts';
import { S, save } from '../host/storage.ts';
import { addRU } from '../i18n/dictionary.ts';
import { onClick } from '../shell/index.ts';
import { acceptedOrNotice, fieldValue as valueOf } from './formValues.ts';
import { checkProfile, mergeProfile, profileOf, ROLES, type ProfileFields } from './profileData.ts';

const EXAMPLE_NAME = 'Kamran Qureshi';

addRU({
  'Your name': 'Aap ka naam',
  'Company / firm name': 'Company / firm ka naam',
  'You are the': 'Aap hain',
  Owner: 'Malik',
  Partner: 'Partner',
  Accountant: 'Accountant',
  'Site manager': 'Site manager',
  'Mobile number': 'Mobile number',
  Email: 'Email',
  City: 'Shehar',
  'e.g. Quetta': 'maslan Quetta',
  [`e.g. ${EXAMPLE_NAME}`]: `maslan ${EXAMPLE_NAME}`,
  'e.g. Qureshi Builders': 'maslan Qureshi Builders',
  'Optional. Shown on your reports and kept only on this device. Dovrel Labs sees it only if you send it to us.':
    'Ikhtiyari. Aap ki reports par dikhaya jata hai aur sirf isi device par rehta hai. Dovrel Labs ise sirf tab dekhta hai jab aap hamein bhejein.',
  'Your details': 'Aap ki tafseel',
  'Save details': 'Tafseel mehfooz karein',
  'Details saved.': 'Tafseel mehfooz.',
  'That mobile number does not look right. Use 03XX XXXXXXX, or leave it empty.':
    'Yeh mobile number theek nahin lagta. 03XX XXXXXXX likhein, ya khali chhor dein.',
  'That email does not look right. Check it, or leave it empty.':
    'Yeh email theek nahin lagti. Check karein, ya khali chhor dein.',
});

/** The document's profile, or an empty record. Every reader of the profile goes through here. */
export function prof(): Profile {
  return profileOf(S);
}

function text(pf: string, suffix: string, label: string, value: unknown, extra: string): string {
  const id = `${pf}_${suffix}`;
  return (
    `<div class="field"><label for="${esc(id)}">${label}</label>` +
    `<input id="${esc(id)}" value="${esc(value ?? '')}"${extra}></div>`
  );
}

function roleChips(pf: string, role: string): string {
  const chosen = (ROLES as readonly string[]).includes(role) ? role : 'Owner';
  const chips = ROLES.map(
    (r) =>
      `<button type="button" class="chip" data-role="${esc(r)}" data-pf="${esc(pf)}" aria-pressed="${r === chosen}">${r}</button>`,
  ).join('');
  return (
    `<div class="field full"><span class="flbl">You are the</span><div class="chips">${chips}</div>` +
    `<input type="hidden" id="${esc(pf)}_role" value="${esc(chosen)}"></div>`
  );
}

/** The profile fields with ids `{pf}_name`, `_co`, `_role`, `_ph`, `_em`, `_city`, filled from `a`. */
export function profileFields(pf: string, a: Profile = prof()): string {
  return (
    '<div class="fgrid">' +
    text(pf, 'name', 'Your name', a.name, ` type="text" autocomplete="name" placeholder="e.g. ${EXAMPLE_NAME}"`) +
    text(pf, 'co', 'Company / firm name', a.company, ' type="text" autocomplete="organization" placeholder="e.g. Qureshi Builders"') +
    roleChips(pf, String(a.role ?? '')) +
    text(pf, 'ph', 'Mobile number', a.phone, ' type="tel" inputmode="tel" autocomplete="tel" placeholder="03XX XXXXXXX"') +
    text(pf, 'em', 'Email', a.email, ' type="email" autocomplete="email" placeholder="name@example.com"') +
    text(pf, 'city', 'City', a.city, ' type="text" placeholder="e.g. Quetta"') +
    '</div><p class="muted tiny">Optional. Shown on your reports and kept only on this device. Dovrel Labs sees it only if you send it to us.</p>'
  );
}

/** Reads and tests the profile fields of a prefix; the record, or nothing after a notice. */
export function readProfile(pf: string): Required<ProfileFields> | null {
  const result = checkProfile({
    name: valueOf(`${pf}_name`),
    company: valueOf(`${pf}_co`),
    role: valueOf(`${pf}_role`),
    phone: valueOf(`${pf}_ph`),
    email: valueOf(`${pf}_em`),
    city: valueOf(`${pf}_city`),
  });
  return acceptedOrNotice(result)?.profile ?? null;
}

/**
 * Reads the profile form of a prefix and stores it over the saved profile. Gives
 * whether it was stored; a refused form has shown its notice and changed nothing.
 */
export function saveProfileFrom(pf: string): boolean {
  const typed = readProfile(pf);
  if (!typed) return false;
  S.profile = mergeProfile(prof(), typed);
  save();
  return true;
}

/** The settings card "Your details"; the settings screen binds the submit of `#proff`. */
export function profileCard(): string {
  const company = prof().company;
  const sub = company ? `<span class="sub">${esc(company)}</span>` : '';
  return (
    `<div class="card"><div class="sec-h"><h3>Your details</h3>${sub}</div>` +
    `<form id="proff" autocomplete="on">${profileFields('pfs')}` +
    '<div class="row" style="margin-top:12px"><button type="submit" class="btn primary">Save details</button></div></form></div>'
  );
}

/** Marks the tapped role chip, and only it among its siblings, and keeps the role in `{pf}_role`. */
function pickRole(el: HTMLElement): void {
  const hidden = document.getElementById(`${el.dataset.pf ?? ''}_role`) as HTMLInputElement | null;
  if (hidden) hidden.value = el.dataset.role ?? '';
  el.parentElement?.querySelectorAll<HTMLElement>('[data-role]').forEach((chip) => {
    chip.setAttribute('aria-pressed', chip === el ? 'true' : 'false');
  });
}

onClick(3, '[data-role][data-pf]', (el) => pickRole(el));

/**
 * Binds a profile form's submit: read, test, store over the saved profile, then `after`
 * (a redraw, a notice). The settings card and the wizard's "About you" card use it.
 */
export function bindProfileForm(formId: string, pf: string, after: () => void, before?: () => void): void {
  document.getElementById(formId)?.addEventListener('submit', (ev) => {
    ev.preventDefault();
    before?.();
    if (saveProfileFrom(pf)) after();
  });
}
