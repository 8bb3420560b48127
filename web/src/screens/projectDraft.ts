// The new-project draft and the rules that turn it into a project. The form wizard
// and the voice-guided setup both fill the same draft and finish with the same
// `createProject`; everything here is plain data, so the rules are tested alone.
import type { Account, Entry, Partner, Project } from '../core/index.ts';
import { readMoney, readShare, shareHundredths, sharesMakeWhole, shareTotalText, TODAY, uid, WALLETS } from '../core/index.ts';

export interface DraftPartner {
  name: string;
  /** As typed. */
  share: string;
}

export interface DraftBank {
  kind: 'bank';
  bank: string;
  branch: string;
  title: string;
  number: string;
}

export interface DraftWallet {
  kind: 'wallet';
  provider: string;
  title: string;
  number: string;
}

export type DraftAccount = DraftBank | DraftWallet;

/** Every value is text as typed, so a re-draw shows exactly what the user wrote. */
export interface ProjectDraft {
  name: string;
  /** Empty for "All of Pakistan". */
  province: string;
  city: string;
  area: string;
  plotNo: string;
  size: string;
  unit: string;
  start: string;
  contingency: string;
  partners: DraftPartner[];
  accounts: DraftAccount[];
  /** "90 lakh", "9000000", or empty. */
  seed: string;
  /** "cash", or "a" and the position of a draft account. */
  seedAcct: string;
  seedDate: string;
}

export const UNITS = ['marla', 'kanal', 'sq ft', 'sq yd'] as const;

export function blankPartner(): DraftPartner {
  return { name: '', share: '' };
}

export function blankBank(): DraftBank {
  return { kind: 'bank', bank: '', branch: '', title: '', number: '' };
}

export function blankWallet(): DraftWallet {
  return { kind: 'wallet', provider: '', title: '', number: '' };
}

/** A fresh draft with the starting values. */
export function npBlank(): ProjectDraft {
  return {
    name: '',
    province: 'Balochistan',
    city: 'Quetta',
    area: '',
    plotNo: '',
    size: '',
    unit: 'marla',
    start: TODAY,
    contingency: '50000',
    partners: [blankPartner(), blankPartner()],
    accounts: [blankBank()],
    seed: '',
    seedAcct: 'a0',
    seedDate: TODAY,
  };
}

// ---------- the draft of this page ----------

let NP: ProjectDraft | null = null;
let GEN = 0;

/** The draft, or null when there is none. */
export function getNP(): ProjectDraft | null {
  return NP;
}

/** The draft, started afresh when there is none. */
export function ensureNP(): ProjectDraft {
  if (!NP) setNP(npBlank());
  return NP as ProjectDraft;
}

export function setNP(draft: ProjectDraft | null): void {
  NP = draft;
  GEN++;
}

/** Forgets the draft (welcome answers, the guided setup's restart, a created project). */
export function resetNP(): void {
  setNP(null);
}

/**
 * Changes each time the draft is replaced or its lists change shape. A form drawn for
 * an older generation no longer matches the draft position by position, so it must
 * not be read into it.
 */
export function draftGen(): number {
  return GEN;
}

export function touchNP(): void {
  GEN++;
}

// ---------- names, shares and totals ----------

/** The name a draft account goes by: its bank or wallet, else "Bank account 2", "Wallet 3". */
export function npAcctName(a: DraftAccount, i: number): string {
  if (a.kind === 'wallet') return a.provider.trim() || `Wallet ${i + 1}`;
  return a.bank.trim() || `Bank account ${i + 1}`;
}

/** Hundredths of a per cent, the unit in which shares must add up exactly. */
function hundredths(share: number): number {
  return shareHundredths([share]);
}

/** The total of the typed shares (one that is not a share counts nothing) and whether it makes 100. */
export function sharesTotal(partners: readonly DraftPartner[]): { total: number; text: string; ok: boolean } {
  const shares = partners.map((p) => readShare(p.share) ?? 0);
  return { total: shareHundredths(shares) / 100, text: shareTotalText(shares), ok: sharesMakeWhole(shares) };
}

/**
 * 100 split among n: each but the last gets ⌊10000 ÷ n⌋ hundredths, the last what is left.
 * Gives the shares as text, as the form holds them.
 */
export function equalShares(n: number): string[] {
  if (n <= 0) return [];
  const base = Math.floor(10000 / n);
  const last = 10000 - base * (n - 1);
  return Array.from({ length: n }, (_, i) => String((i === n - 1 ? last : base) / 100));
}

/**
 * "Split equally": among the named partners when any has a name (the others are
 * cleared), else among every row. No partners, no change.
 */
export function splitEqually(partners: readonly DraftPartner[]): DraftPartner[] {
  const named = partners.filter((p) => p.name.trim() !== '');
  const among = named.length > 0 ? named : partners;
  const shares = equalShares(among.length);
  let next = 0;
  return partners.map((p) => (among.includes(p) ? { ...p, share: shares[next++] as string } : { ...p, share: '' }));
}

/**
 * The seed fund shared out by hundredths of a per cent: each partner gets the whole
 * rupees of their part, and the rupees left over go one each to the largest remainders
 * (the earlier partner first on a tie), so the parts add up exactly to the seed. Shares
 * must total 10000 hundredths.
 */
export function splitSeed(seed: number, shareHundredths: readonly number[]): number[] {
  const total = BigInt(seed);
  const exact = shareHundredths.map((h) => total * BigInt(h));
  const parts = exact.map((x) => x / 10000n);
  const rests = exact.map((x) => x % 10000n);
  let left = total - parts.reduce((a, b) => a + b, 0n);
  const order = rests.map((r, i) => ({ r, i })).sort((a, b) => (a.r === b.r ? a.i - b.i : a.r > b.r ? -1 : 1));
  for (const { i } of order) {
    if (left <= 0n) break;
    parts[i] = (parts[i] as bigint) + 1n;
    left--;
  }
  return parts.map(Number);
}

// ---------- checks and the project ----------

export const NEED_NAME = 'Give the project a name in step 1.';
export const NEED_PARTNER = 'Add at least one partner in step 2.';
export const BAD_SHARE = 'Each share must be a number from 0 to 100 in step 2.';
export const NEED_ACCOUNT = 'Choose the bank or wallet for each account in step 3, or remove it.';
export const BAD_SEED = 'Write the seed fund as an amount of at least Rs 1, such as 90 lakh, or leave it empty.';
export const BAD_CONTINGENCY = 'Write the contingency as an amount in rupees, such as 50000.';

export function sharesNotice(total: string): string {
  return `Shares add up to ${total}%. Make them 100%.`;
}

/** Whole rupees in a money field, or null when it is not an amount a project can hold. */
function wholeRupees(text: string, least: number): number | null {
  const value = readMoney(text);
  return value === null || value < least ? null : value;
}

function accountChosen(a: DraftAccount): boolean {
  return a.kind === 'wallet' ? WALLETS.includes(a.provider.trim()) : a.bank.trim() !== '';
}

/** The display line of a new project's place and plot size; "—" when there is nothing to say. */
export function draftLocation(d: Pick<ProjectDraft, 'city' | 'area' | 'size' | 'unit'>): string {
  const place = [d.city.trim(), d.area.trim()].filter(Boolean).join(', ');
  const size = d.size.trim() ? `${d.size.trim()} ${d.unit}` : '';
  return [place, size].filter(Boolean).join(' · ') || '—';
}

function freshId(taken: Set<string>, make: () => string): string {
  for (;;) {
    const id = make();
    if (id && !taken.has(id)) {
      taken.add(id);
      return id;
    }
  }
}

function draftAccountRecord(a: DraftAccount, id: string): Account {
  if (a.kind === 'wallet') {
    return { id, kind: 'wallet', provider: a.provider.trim(), title: a.title.trim(), number: a.number.trim() };
  }
  return { id, kind: 'bank', bank: a.bank.trim(), branch: a.branch.trim(), title: a.title.trim(), number: a.number.trim() };
}

export interface BuildContext {
  /** Ids of the projects already in the document. */
  projectIds: readonly string[];
  makeId?: () => string;
  today?: string;
}

/**
 * Checks the draft and builds the project it describes, with one capital entry per
 * partner for the seed fund; or gives the notice of the first check that fails.
 */
export function draftToProject(d: ProjectDraft, ctx: BuildContext): { project: Project } | { error: string } {
  const makeId = ctx.makeId ?? uid;
  const name = d.name.trim();
  if (!name) return { error: NEED_NAME };
  const contingency = readContingency(String(d.contingency ?? ''));
  if (contingency === null) return { error: BAD_CONTINGENCY };
  const named = d.partners.filter((p) => p.name.trim() !== '');
  if (named.length === 0) return { error: NEED_PARTNER };
  const shares = named.map((p) => readShare(p.share));
  if (shares.some((s) => s === null)) return { error: BAD_SHARE };
  if (!sharesMakeWhole(shares as number[])) return { error: sharesNotice(shareTotalText(shares as number[])) };
  const sharesH = (shares as number[]).map(hundredths);
  if (!d.accounts.every(accountChosen)) return { error: NEED_ACCOUNT };
  const seedText = String(d.seed ?? '').trim();
  const seed = seedText === '' ? 0 : wholeRupees(seedText, 1);
  if (seed === null) return { error: BAD_SEED };

  const projectId = freshId(new Set(ctx.projectIds), makeId);
  const ids = new Set<string>(['cash']);
  const partners: Partner[] = named.map((p, i) => ({ id: freshId(ids, makeId), name: p.name.trim(), share: shares[i] as number }));
  const accounts: Account[] = [{ id: 'cash', kind: 'cash' }, ...d.accounts.map((a) => draftAccountRecord(a, freshId(ids, makeId)))];
  const at = /^a([0-9]+)$/.exec(d.seedAcct);
  const chosen = at ? accounts[Number(at[1]) + 1] : undefined;
  const acct = chosen ? chosen.id : 'cash';
  const date = d.seedDate.trim() || ctx.today || TODAY;
  const entries: Entry[] = [];
  if (seed > 0) {
    splitSeed(seed, sharesH).forEach((amount, i) => {
      const partner = partners[i] as Partner;
      // A partner whose part rounds to nothing gets no entry: an entry always moves money.
      if (amount <= 0) return;
      entries.push({
        id: freshId(ids, makeId), date, type: 'capital', partner: partner.id, amount, acct, desc: `Seed fund — ${partner.name}`,
      });
    });
  }
  const project: Project = {
    id: projectId,
    name,
    location: draftLocation(d),
    province: d.province,
    city: d.city.trim(),
    area: d.area.trim(),
    plotNo: d.plotNo.trim(),
    start: d.start.trim(),
    contingency,
    partners,
    accounts,
    entries,
  };
  return { project };
}

/** The seed fund as each named partner would receive it, or null while seed or shares do not allow one. */
export function seedPreview(d: ProjectDraft): { seed: number; parts: { name: string; amount: number }[] } | null {
  const seed = String(d.seed ?? '').trim() === '' ? null : wholeRupees(String(d.seed), 1);
  const named = d.partners.filter((p) => p.name.trim() !== '');
  const shares = named.map((p) => readShare(p.share));
  if (seed === null || named.length === 0 || shares.some((s) => s === null)) return null;
  if (!sharesMakeWhole(shares as number[])) return null;
  const sharesH = (shares as number[]).map(hundredths);
  const amounts = splitSeed(seed, sharesH);
  return { seed, parts: named.map((p, i) => ({ name: p.name.trim(), amount: amounts[i] as number })) };
}

/** Whole rupees, 0 or more, in a contingency field; null when it is not an amount (blank included). */
export function readContingency(text: string): number | null {
  return wholeRupees(String(text ?? ''), 0);
}
