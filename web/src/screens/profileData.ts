// The user's profile record and the test of its values, as plain functions.
import type { Books, Profile } from '../core/index.ts';

export const ROLES = ['Owner', 'Partner', 'Accountant', 'Site manager'] as const;

export const BAD_PHONE = 'That mobile number does not look right. Use 03XX XXXXXXX, or leave it empty.';
export const BAD_EMAIL = 'That email does not look right. Check it, or leave it empty.';

/** The profile form as typed. */
export type ProfileFields = Pick<Profile, 'name' | 'company' | 'role' | 'phone' | 'email' | 'city'>;

/** The document's profile; an empty record when there is none or it is not a record. */
export function profileOf(books: Pick<Books, 'profile'>): Profile {
  const p = books.profile;
  return p !== null && typeof p === 'object' && !Array.isArray(p) ? p : {};
}

// A Pakistani mobile number once blanks are gone: +92 or 0 (or neither), 3, two digits,
// an optional hyphen, seven digits. Fixed length: nothing here can backtrack.
const MOBILE = /^(\+92|0)?3[0-9]{2}-?[0-9]{7}$/;

export function phoneOk(phone: string): boolean {
  return MOBILE.test(phone.replace(/\s+/g, ''));
}

function hasBlank(s: string): boolean {
  return /\s/.test(s);
}

/** Something, one at sign, then something with a full stop inside it; no blanks anywhere. */
export function emailOk(email: string): boolean {
  const at = email.indexOf('@');
  if (at <= 0 || email.indexOf('@', at + 1) >= 0 || hasBlank(email)) return false;
  const domain = email.slice(at + 1);
  return domain.slice(1, -1).includes('.');
}

/** The record a profile form gives, or the notice that refuses it. */
export function checkProfile(f: ProfileFields): { profile: Required<ProfileFields> } | { error: string } {
  const t = (s: string | undefined): string => String(s ?? '').trim();
  const profile = {
    name: t(f.name),
    company: t(f.company),
    role: t(f.role) || 'Owner',
    phone: t(f.phone),
    email: t(f.email),
    city: t(f.city),
  };
  if (profile.phone && !phoneOk(profile.phone)) return { error: BAD_PHONE };
  if (profile.email && !emailOk(profile.email)) return { error: BAD_EMAIL };
  return { profile };
}

/** The stored profile with the form's fields laid over it; keys the form does not know survive. */
export function mergeProfile(stored: Profile, typed: Required<ProfileFields>): Profile {
  return { ...stored, ...typed };
}
