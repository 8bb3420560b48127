// The accounting engine: a project's position computed afresh from its entries.
// Nothing is cached, so every screen may call it as often as it likes; it must
// stay one pass over the entries.
import type { CatBucket, CatKey, Entry, PartnerPosition, Project, Summary } from './types.ts';
import { CATS } from './books.ts';

/** Running totals by id; a Map keeps ids such as "constructor" ordinary keys. */
function addTo(map: Map<string, number>, key: string, amount: number): void {
  map.set(key, (map.get(key) ?? 0) + amount);
}

/** The totals as a lookup table whose keys can never collide with Object's own members. */
function tableOf(map: Map<string, number>): Record<string, number> {
  const table = Object.create(null) as Record<string, number>;
  for (const [key, value] of map) table[key] = value;
  return table;
}

function valuesTotal(map: Map<string, number>): number {
  let total = 0;
  for (const value of map.values()) total += value;
  return total;
}

/** Per category: which side of the books it falls on, resolved once rather than per entry. */
const CAT_KIND = new Map<string, 'cost' | 'expense'>(Object.entries(CATS).map(([key, cat]) => [key, cat.kind]));

function bucketsOf(map: Map<CatKey, CatBucket>): Partial<Record<CatKey, CatBucket>> {
  const buckets: Partial<Record<CatKey, CatBucket>> = {};
  for (const [key, bucket] of map) buckets[key] = bucket;
  return buckets;
}

function totalOf(map: Map<CatKey, CatBucket>): number {
  let total = 0;
  for (const bucket of map.values()) total += bucket.total;
  return total;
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
  const acct = new Map<string, number>();
  const cap = new Map<string, number>();
  const dist = new Map<string, number>();
  const cost = new Map<CatKey, CatBucket>();
  const exp = new Map<CatKey, CatBucket>();
  let sales = 0;
  let contUsed = 0;
  for (const partner of p.partners) {
    cap.set(partner.id, 0);
    dist.set(partner.id, 0);
  }

  for (const e of p.entries) {
    if (asOf && e.date > asOf) continue;
    const amount = e.amount;
    switch (e.type) {
      case 'contra':
        addTo(acct, e.acct, -amount);
        addTo(acct, e.to as string, amount);
        break;
      case 'capital':
        addTo(acct, e.acct, amount);
        addTo(cap, e.partner as string, amount);
        break;
      case 'sale':
        addTo(acct, e.acct, amount);
        sales += amount;
        break;
      case 'dist':
        addTo(acct, e.acct, -amount);
        addTo(dist, e.partner as string, amount);
        break;
      case 'contuse':
        addTo(acct, e.acct, -amount);
        contUsed += amount;
        break;
      case 'pay': {
        addTo(acct, e.acct, -amount);
        let kind = CAT_KIND.get(e.cat as string);
        const cat = kind ? (e.cat as CatKey) : 'admin';
        kind ??= 'expense';
        const side = kind === 'cost' ? cost : exp;
        let bucket = side.get(cat);
        if (!bucket) side.set(cat, (bucket = { mat: 0, lab: 0, total: 0 }));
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
    const balance = acct.get(a.id) ?? 0;
    if (a.kind === 'cash') cash += balance;
    else bank += balance;
  }

  const totalCost = totalOf(cost);
  const totalExp = totalOf(exp);
  const capital = valuesTotal(cap);
  const distributed = valuesTotal(dist);
  const sold = sales > 0;
  const reserve = sold ? p.contingency : 0;
  // 0 - x rather than -x, so an empty project shows 0 and not negative zero.
  const net = sold ? sales - totalCost - totalExp : 0 - totalExp;
  const distributable = net - reserve;
  const reserveBal = reserve - contUsed;
  const cip = sold ? 0 : totalCost;
  const funds = cash + bank;
  const spent = totalCost + totalExp;

  const partners = p.partners.map((partner): PartnerPosition => {
    const contributed = cap.get(partner.id) ?? 0;
    const costShare = shareOf(partner.share, spent);
    const profit = shareOf(partner.share, distributable);
    const paid = dist.get(partner.id) ?? 0;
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
    acct: tableOf(acct), cash, bank, funds, cap: tableOf(cap), dist: tableOf(dist), cost: bucketsOf(cost),
    exp: bucketsOf(exp), sales, contUsed, totalCost, totalExp, capital, distributed, sold, reserve, net,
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
