// Shapes of the books document. Every record keeps keys it does not know
// (the index signatures), so a document written by a newer version survives a
// round trip through this one unchanged.

export type EntryType = 'pay' | 'capital' | 'sale' | 'dist' | 'contuse' | 'contra';

export type CatKey =
  | 'plot' | 'ptax' | 'arch' | 'grey' | 'wood' | 'tile' | 'plumb'
  | 'elec' | 'paint' | 'finish' | 'comm' | 'mkt' | 'stax' | 'admin';

export interface Category {
  label: string;
  kind: 'cost' | 'expense';
  split?: true;
}

export type AccountKind = 'cash' | 'bank' | 'wallet';

export interface Account {
  id: string;
  kind: AccountKind;
  /** Bank name (bank accounts). */
  bank?: string;
  branch?: string;
  /** Wallet provider, one of the wallet list (wallets). */
  provider?: string;
  title?: string;
  number?: string;
  [key: string]: unknown;
}

export interface Partner {
  id: string;
  name: string;
  /** Percentage of the partnership; decimals allowed. */
  share: number;
  [key: string]: unknown;
}

export interface Entry {
  id: string;
  date: string;
  type: EntryType;
  amount: number;
  /** Account the money goes into or out of; for a transfer, the one it leaves. */
  acct: string;
  desc: string;
  cat?: string;
  sub?: 'mat' | 'lab' | null;
  partner?: string;
  /** Receiving account of a transfer. */
  to?: string;
  /** Older documents only: "cash" or "bank" instead of `acct`. */
  mode?: string;
  [key: string]: unknown;
}

export interface Project {
  id: string;
  name: string;
  location?: string;
  province?: string;
  city?: string;
  area?: string;
  plotNo?: string;
  start?: string;
  contingency: number;
  sample?: true;
  partners: Partner[];
  accounts: Account[];
  entries: Entry[];
  [key: string]: unknown;
}

export interface Profile {
  name?: string;
  company?: string;
  role?: string;
  phone?: string;
  email?: string;
  city?: string;
  [key: string]: unknown;
}

export interface Books {
  v: 1;
  projects: Project[];
  activeId?: string;
  voiceGuide?: boolean;
  guideLang?: 'en' | 'ur';
  uiLang?: 'en' | 'ur';
  lang?: 'en-PK' | 'ur-PK';
  voicePick?: { en?: string; ur?: string };
  profile?: Profile;
  lastBackup?: string;
  welcomed?: boolean;
  welcomeV?: number;
  [key: string]: unknown;
}

/** Material, labour and total of one category. */
export interface CatBucket {
  mat: number;
  lab: number;
  total: number;
}

/** A partner record with that partner's position in the project. */
export interface PartnerPosition extends Partner {
  contributed: number;
  costShare: number;
  funding: number;
  profit: number;
  paid: number;
  balance: number;
}

/** A project's position at a cut-off, unrounded. */
export interface Summary {
  acct: Record<string, number>;
  cash: number;
  bank: number;
  funds: number;
  cap: Record<string, number>;
  dist: Record<string, number>;
  cost: Partial<Record<CatKey, CatBucket>>;
  exp: Partial<Record<CatKey, CatBucket>>;
  sales: number;
  contUsed: number;
  totalCost: number;
  totalExp: number;
  capital: number;
  distributed: number;
  sold: boolean;
  reserve: number;
  net: number;
  distributable: number;
  reserveBal: number;
  cip: number;
  spent: number;
  partners: PartnerPosition[];
}

export type Cell = number | string;

export type RowKind = 'grp' | 'sub' | 'tot' | 'ind';

export interface Row {
  c: Cell[];
  k?: RowKind;
}

export interface ReportTable {
  title: string;
  subtitle: string;
  cols: string[];
  /** Indexes of the amount columns. */
  num: number[];
  rows: Row[];
  /** Trial balance and balance sheet only. */
  balanced?: boolean;
}
