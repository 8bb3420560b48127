// The parser's result: a draft entry the user checks before it is saved.

import type { CatKey, EntryType } from '../types.ts';

export interface DraftEntry {
  /** YYYY-MM-DD: today, or the day before for "kal" / "yesterday". */
  date: string;
  type: EntryType;
  /** Category of a payment; null for every other type. */
  cat: CatKey | null;
  /** Material or labour of a payment in a split category; null otherwise. */
  sub: 'mat' | 'lab' | null;
  /** Whole rupees; 0 when no amount was heard. */
  amount: number;
  /** Account paid from or received into; for a transfer, the one the money leaves. */
  acct: string;
  /** Receiving account of a transfer; empty text otherwise. */
  to: string;
  /** Id of the partner named in the sentence, whatever the type. */
  partner: string | null;
  /** The sentence as typed or heard, trimmed. */
  desc: string;
  /** What the user should check, in the order it was noticed. */
  notes: string[];
}
