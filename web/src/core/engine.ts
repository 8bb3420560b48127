// The accounting engine: a project's position computed afresh from its entries.
// Nothing is cached, so every screen may call it as often as it likes; it must
// stay one pass over the entries.
import type { CatBucket, CatKey, Entry, PartnerPosition, Project, Summary } from './types.ts';
import { CATS, isCatKey } from './books.ts';

/**
 * Running totals by id. Each id gets one small mutable slot, so an entry costs a
 * single map look-up; a Map also keeps ids such as "constructor" ordinary keys.
 */
class Totals {
  private readonly slots = new Map<string, { value: number }>();

  add(key: string, amount: number): void {
    const slot = this.slots.get(key);
    if (slot) slot.value += amount;
    else this.slots.set(key, { value: amount });
  }

  get(key: string): number {
    return this.slots.get(key)?.value ?? 0;
  }

  sum(): number {
    let total = 0;
    for (const slot of this.slots.values()) total += slot.value;
    return total;
  }

  /** The totals as a lookup table whose keys can never collide with Object's own members. */
  table(): Record<string, number> {
    const table = Object.create(null) as Record<string, number>;
    for (const [key, slot] of this.slots) table[key] = slot.value;
    return table;
  }
}

/** Buckets of one summary by category, each knowing its side of the books. */
class CategoryTotals {
  private readonly buckets = new Map<string, CatBucket>();
  readonly cost: Partial<Record<CatKey, CatBucket>> = {};
  readonly exp: Partial<Record<CatKey, CatBucket>> = {};

  /** The bucket of a payment's category; a missing or unknown category counts as admin. */
  bucketFor(cat: unknown): CatBucket {
    const known = this.buckets.get(cat as string);
    if (known) return known;
    const key: CatKey = isCatKey(cat) ? cat : 'admin';
    const bucket = this.buckets.get(key) ?? { mat: 0, lab: 0, total: 0 };
    (CATS[key].kind === 'cost' ? this.cost : this.exp)[key] = bucket;
    this.buckets.set(key, bucket);
    if (typeof cat === 'string' || cat === undefined) this.buckets.set(cat as string, bucket);
    return bucket;
  }

  totalOf(side: Partial<Record<CatKey, CatBucket>>): number {
    let total = 0;
    for (const key in side) total += (side[key as CatKey] as CatBucket).total;
    return total;
  }
}

/** Share of an amount for a percentage; whole shares of whole rupees come out exact. */
function shareOf(share: number, amount: number): number {
  return (share * amount) / 100;
}

/**
 * The position of a project counting the entries dated on or before `asOf`
 * (all entries when it is absent). A payment whose category is unknown counts
 * as admin. The project is not changed.
 */
export function summarize(p: Project, asOf?: string | null): Summary {
  const acct = new Totals();
  const cap = new Totals();
  const dist = new Totals();
  const cats = new CategoryTotals();
  let sales = 0;
  let contUsed = 0;
  for (const partner of p.partners) {
    cap.add(partner.id, 0);
    dist.add(partner.id, 0);
  }

  for (const e of p.entries) {
    if (asOf && e.date > asOf) continue;
    const amount = e.amount;
    switch (e.type) {
      case 'contra':
        acct.add(e.acct, -amount);
        acct.add(e.to as string, amount);
        break;
      case 'capital':
        acct.add(e.acct, amount);
        cap.add(e.partner as string, amount);
        break;
      case 'sale':
        acct.add(e.acct, amount);
        sales += amount;
        break;
      case 'dist':
        acct.add(e.acct, -amount);
        dist.add(e.partner as string, amount);
        break;
      case 'contuse':
        acct.add(e.acct, -amount);
        contUsed += amount;
        break;
      case 'pay': {
        acct.add(e.acct, -amount);
        const bucket = cats.bucketFor(e.cat);
        if (e.sub === 'lab') bucket.lab += amount;
        else bucket.mat += amount;
        bucket.total += amount;
        break;
      }
      default:
        // A type this version does not know moves no money, so the books stay balanced.
        break;
    }
  }

  let cash = 0;
  let bank = 0;
  for (const a of p.accounts) {
    const balance = acct.get(a.id);
    if (a.kind === 'cash') cash += balance;
    else bank += balance;
  }

  const totalCost = cats.totalOf(cats.cost);
  const totalExp = cats.totalOf(cats.exp);
  const capital = cap.sum();
  const distributed = dist.sum();
  const sold = sales > 0;
  // A project from an older document may lack the contingency; it then holds nothing back.
  const reserve = sold && typeof p.contingency === 'number' ? p.contingency : 0;
  // 0 - x rather than -x, so an empty project shows 0 and not negative zero.
  const net = sold ? sales - totalCost - totalExp : 0 - totalExp;
  const distributable = net - reserve;
  const reserveBal = reserve - contUsed;
  const cip = sold ? 0 : totalCost;
  const funds = cash + bank;
  const spent = totalCost + totalExp;

  const partners = p.partners.map((partner): PartnerPosition => {
    const contributed = cap.get(partner.id);
    const costShare = shareOf(partner.share, spent);
    const profit = shareOf(partner.share, distributable);
    const paid = dist.get(partner.id);
    return {
      ...partner,
      contributed,
      costShare,
      funding: contributed - costShare,
      profit,
      paid,
      balance: contributed + profit - paid,
    };
  });

  return {
    acct: acct.table(), cash, bank, funds, cap: cap.table(), dist: dist.table(), cost: cats.cost,
    exp: cats.exp, sales, contUsed, totalCost, totalExp, capital, distributed, sold, reserve, net,
    distributable, reserveBal, cip, spent, partners,
  };
}

/** The distinct months (YYYY-MM) in which the project has entries, ascending. */
export function monthsOf(p: Project): string[] {
  const months = new Set<string>();
  for (const e of p.entries) months.add(e.date.slice(0, 7));
  return [...months].sort();
}

/** Entries in date order; entries of one day keep their recording order. */
export function byDate(entries: readonly Entry[]): Entry[] {
  return [...entries].sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
}
