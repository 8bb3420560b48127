// The accounting engine: a project's position computed afresh from its entries.
// Nothing is cached, so every screen may call it as often as it likes; it must
// stay one pass over the entries.
import type { CatBucket, CatKey, Entry, PartnerPosition, Project, Summary } from './types.ts';
import { CATS, catOf } from './books.ts';

/** An empty lookup table whose keys can never collide with Object's own members. */
function table<T>(): Record<string, T> {
  return Object.create(null) as Record<string, T>;
}

function addTo(map: Record<string, number>, key: string, amount: number): void {
  map[key] = (map[key] ?? 0) + amount;
}

function addPayment(buckets: Partial<Record<CatKey, CatBucket>>, cat: CatKey, e: Entry): void {
  const bucket = buckets[cat] ?? (buckets[cat] = { mat: 0, lab: 0, total: 0 });
  if (e.sub === 'lab') bucket.lab += e.amount;
  else bucket.mat += e.amount;
  bucket.total += e.amount;
}

function totalOf(buckets: Partial<Record<CatKey, CatBucket>>): number {
  let total = 0;
  for (const key in buckets) total += (buckets[key as CatKey] as CatBucket).total;
  return total;
}

function valuesTotal(map: Record<string, number>): number {
  let total = 0;
  for (const key in map) total += map[key] as number;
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
  const acct = table<number>();
  const cap = table<number>();
  const dist = table<number>();
  const cost: Partial<Record<CatKey, CatBucket>> = {};
  const exp: Partial<Record<CatKey, CatBucket>> = {};
  let sales = 0;
  let contUsed = 0;
  for (const partner of p.partners) {
    cap[partner.id] = 0;
    dist[partner.id] = 0;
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
        const cat = catOf(e);
        addPayment(CATS[cat].kind === 'cost' ? cost : exp, cat, e);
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
    const balance = acct[a.id] ?? 0;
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
    const contributed = cap[partner.id] ?? 0;
    const costShare = shareOf(partner.share, spent);
    const profit = shareOf(partner.share, distributable);
    const paid = dist[partner.id] ?? 0;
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
    acct, cash, bank, funds, cap, dist, cost, exp, sales, contUsed, totalCost, totalExp, capital,
    distributed, sold, reserve, net, distributable, reserveBal, cip, spent, partners,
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
