// Banks and wallets a project's money can be held in, the names a sentence may
// use for them, and the long and short names every screen writes for an account.
import type { Account, AccountKind, Project } from './types.ts';
import { esc } from './format.ts';

export interface ComboOption {
  label: string;
  /** Text put into the field instead of the label. */
  value?: string;
  group?: string;
}

export const BANKS: Readonly<Record<string, readonly string[]>> = {
  'Public sector': [
    'National Bank of Pakistan (NBP)', 'The Bank of Punjab (BOP)', 'Sindh Bank', 'The Bank of Khyber (BOK)',
    'First Women Bank', 'Zarai Taraqiati Bank (ZTBL)', 'Punjab Provincial Co-operative Bank',
  ],
  'Private commercial': [
    'Habib Bank Limited (HBL)', 'United Bank Limited (UBL)', 'MCB Bank', 'Allied Bank (ABL)', 'Bank Alfalah',
    'Bank AL Habib', 'Askari Bank', 'Faysal Bank', 'Habib Metropolitan Bank', 'JS Bank', 'Soneri Bank',
    'Silkbank', 'Samba Bank', 'Standard Chartered Pakistan',
  ],
  Islamic: [
    'Meezan Bank', 'BankIslami Pakistan', 'Dubai Islamic Bank Pakistan', 'Al Baraka Bank Pakistan',
    'MCB Islamic Bank', 'Bank Makramah (formerly Summit Bank)',
  ],
  Foreign: [
    'Citibank Pakistan', 'Deutsche Bank Pakistan', 'ICBC Pakistan', 'Bank of China Pakistan', 'MUFG Bank Pakistan',
  ],
  Microfinance: [
    'Mobilink Microfinance Bank', 'Telenor / easypaisa Microfinance Bank', 'Khushhali Microfinance Bank',
    'U Microfinance Bank', 'FINCA Microfinance Bank', 'NRSP Microfinance Bank', 'HBL Microfinance Bank',
    'Apna Microfinance Bank', 'Advans Pakistan Microfinance Bank',
  ],
  Digital: ['Mashreq Bank Pakistan', 'Raqami Islamic Digital Bank', 'KT Bank Pakistan', 'Hugo Bank'],
};

export const BANK_OPTS: readonly ComboOption[] = Object.entries(BANKS).flatMap(([group, banks]) =>
  banks.map((label) => ({ label, group })),
);

export const WALLETS: readonly string[] = [
  'JazzCash', 'Easypaisa', 'NayaPay', 'SadaPay', 'UPaisa', 'HBL Konnect', 'Zindigi (JS Bank)',
  'Alfa (Bank Alfalah)', 'Finja', 'Keenu', 'Other wallet',
];

/** Lower-case texts by which a sentence may name a bank or wallet. */
export const ALIASES: Readonly<Record<string, readonly string[]>> = {
  JazzCash: ['jazzcash', 'jazz cash', 'jaz cash'],
  Easypaisa: ['easypaisa', 'easy paisa', 'easypesa', 'easy pesa'],
  NayaPay: ['nayapay', 'naya pay'],
  SadaPay: ['sadapay', 'sada pay'],
  UPaisa: ['upaisa', 'u paisa'],
  'HBL Konnect': ['konnect'],
  'Zindigi (JS Bank)': ['zindigi'],
  'Alfa (Bank Alfalah)': ['alfa wallet', 'alfa app'],
  Finja: ['finja'],
  Keenu: ['keenu'],
  'Habib Bank Limited (HBL)': ['hbl', 'habib bank'],
  'United Bank Limited (UBL)': ['ubl', 'united bank'],
  'MCB Bank': ['mcb'],
  'Allied Bank (ABL)': ['allied', 'abl'],
  'Bank Alfalah': ['alfalah'],
  'Bank AL Habib': ['al habib', 'bank al habib'],
  'Askari Bank': ['askari'],
  'Faysal Bank': ['faysal', 'faisal bank'],
  'Habib Metropolitan Bank': ['habib metro', 'habibmetro'],
  'JS Bank': ['js bank'],
  'Soneri Bank': ['soneri'],
  'Meezan Bank': ['meezan', 'mizan'],
  'BankIslami Pakistan': ['bankislami', 'bank islami'],
  'Dubai Islamic Bank Pakistan': ['dubai islamic', 'dib'],
  'National Bank of Pakistan (NBP)': ['nbp', 'national bank'],
  'The Bank of Punjab (BOP)': ['bop', 'bank of punjab', 'punjab bank'],
  'Sindh Bank': ['sindh bank'],
  'The Bank of Khyber (BOK)': ['bank of khyber', 'khyber bank', 'bok'],
  'Standard Chartered Pakistan': ['standard chartered', 'scb'],
  'Al Baraka Bank Pakistan': ['al baraka', 'albaraka'],
  'Mashreq Bank Pakistan': ['mashreq'],
};

/** Display word of each account kind. */
export const KIND: Readonly<Record<AccountKind, string>> = { cash: 'Cash', bank: 'Bank', wallet: 'Wallet' };

/** Bank name or wallet provider of an account; empty for cash. */
function providerName(a: Account): string {
  const name = a.kind === 'wallet' ? a.provider : a.kind === 'bank' ? a.bank : '';
  return typeof name === 'string' ? name : '';
}

function isCash(a: Account | null | undefined): boolean {
  return !a || a.kind === 'cash' || a.id === 'cash';
}

function bareNumber(number: unknown): string {
  return typeof number === 'string' ? number.replace(/[\s-]/g, '') : '';
}

/** The project's account with this id; the cash account (first) when none has it. */
export function acctOf(p: Project, id: string | null | undefined): Account {
  return p.accounts.find((a) => a.id === id) ?? (p.accounts[0] as Account);
}

/** An account or wallet number with only its last 4 characters shown. */
export function mask(number: string): string {
  const bare = bareNumber(number);
  return bare.length > 4 ? `•••• ${bare.slice(-4)}` : bare;
}

export function acctLabel(a: Account | null | undefined): string {
  if (!a || isCash(a)) return 'Cash in hand';
  const name = providerName(a);
  return a.number ? `${name} ${mask(a.number)}` : name;
}

export function acctShort(a: Account | null | undefined): string {
  if (!a || isCash(a)) return 'Cash';
  const name = providerName(a).replace(/\s*\([^)]*\)$/, '');
  return a.number ? `${name} ${bareNumber(a.number).slice(-4)}` : name;
}

export interface AcctChoice {
  value: string;
  label: string;
  selected: boolean;
}

/** Choices of an account list, one per account in the project's order. */
export function acctOptions(p: Project, selectedId: string | null | undefined): AcctChoice[] {
  return p.accounts.map((a) => ({
    value: a.id,
    label: isCash(a) ? 'Cash in hand' : `${KIND[a.kind] ?? ''} — ${acctLabel(a)}`,
    selected: a.id === selectedId,
  }));
}

/** The same choices written as escaped option tags for a select list. */
export function acctOptionsHtml(p: Project, selectedId: string | null | undefined): string {
  return acctOptions(p, selectedId)
    .map((c) => `<option value="${esc(c.value)}"${c.selected ? ' selected' : ''}>${esc(c.label)}</option>`)
    .join('');
}

/**
 * Texts by which a sentence may name a bank or wallet account: the listed aliases,
 * or else the first word of its name when that word is longer than 2 characters.
 */
export function aliasesFor(a: Account): string[] {
  const name = providerName(a);
  if (Object.prototype.hasOwnProperty.call(ALIASES, name)) return [...(ALIASES[name] as readonly string[])];
  const first = name.toLowerCase().split(/[\s(]/)[0] ?? '';
  return first.length > 2 ? [first] : [];
}
