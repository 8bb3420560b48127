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
