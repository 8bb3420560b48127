// The two sample houses a new user starts with: one bought, built, sold and
// settled among three partners, one still under construction. Built afresh each
// time from fixed 2026 dates; only the entry ids differ between builds.
import type { Account, Books, CatKey, Entry, EntryType, Partner, Project } from './types.ts';
import { normalize } from './books.ts';
import { summarize } from './engine.ts';
import { uid } from './format.ts';

/** A scripted entry in the older form: `mode` "cash" or "bank" instead of an account id. */
interface Scripted {
  date: string;
  type: EntryType;
  amount: number;
  mode: 'cash' | 'bank';
  desc: string;
  cat?: CatKey;
  sub?: 'mat' | 'lab' | null;
  partner?: string;
}

type PaymentRow = [date: string, cat: CatKey, sub: 'mat' | 'lab' | null, amount: number, mode: 'cash' | 'bank', desc: string];

const WITHDRAWAL_STEP = 500_000;

function payment([date, cat, sub, amount, mode, desc]: PaymentRow): Scripted {
  return { date, type: 'pay', amount, mode, desc, cat, sub };
}

function scripted(date: string, type: EntryType, amount: number, mode: 'cash' | 'bank', desc: string, extra: { partner?: string } = {}): Scripted {
  return { date, type, amount, mode, desc, ...extra };
}

function current(date: string, type: EntryType, amount: number, acct: string, desc: string, extra: Partial<Entry> = {}): Entry {
  return { id: '', date, type, amount, acct, desc, ...extra };
}

/**
 * Inserts a withdrawal from the bank before every cash payment that the running
 * cash cannot cover, so that the sample books never show overdrawn cash. The
 * shortfall is rounded up to a whole multiple of 500,000.
 */
export function withContra<T extends { date: string; type: string; amount: number; mode?: string }>(list: readonly T[]): (T | Scripted)[] {
  const sorted = [...list].sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
  const out: (T | Scripted)[] = [];
  let cash = 0;
  for (const e of sorted) {
    const receipt = e.type === 'capital' || e.type === 'sale';
    const paysOutOfCash = e.mode === 'cash' && !receipt;
    if (paysOutOfCash && cash < e.amount) {
      const amount = Math.ceil((e.amount - cash) / WITHDRAWAL_STEP) * WITHDRAWAL_STEP;
      out.push(scripted(e.date, 'contra', amount, 'bank', 'Cash withdrawn from bank'));
      cash += amount;
    }
    if (e.mode === 'cash') cash += receipt ? e.amount : -e.amount;
    // An older transfer with mode "bank" runs from the bank into the cash box.
    else if (e.type === 'contra' && e.mode === 'bank') cash += e.amount;
    out.push(e);
  }
  return out;
}

const P1_PAYMENTS: PaymentRow[] = [
  ['2026-02-06', 'plot', null, 8_500_000, 'bank', 'Plot 14, 10 marla — payment to seller'],
  ['2026-02-08', 'ptax', null, 255_000, 'bank', 'Advance tax u/s 236K (buyer)'],
  ['2026-02-08', 'ptax', null, 170_000, 'bank', 'Stamp duty & registration'],
  ['2026-02-12', 'ptax', null, 85_000, 'cash', 'Transfer / mutation (intiqal) fee'],
  ['2026-02-20', 'arch', null, 220_000, 'bank', 'Architect — plans & 3D elevation'],
  ['2026-03-02', 'arch', null, 130_000, 'cash', 'Building plan approval fee'],
  ['2026-03-10', 'grey', 'mat', 580_000, 'bank', 'Cement 400 bags @ 1,450'],
  ['2026-03-12', 'grey', 'mat', 960_000, 'bank', 'Sariya (steel) 3.2 ton'],
  ['2026-03-18', 'grey', 'mat', 640_000, 'cash', 'Bricks 40,000 @ 16'],
  ['2026-03-25', 'grey', 'mat', 420_000, 'cash', 'Ret, bajri & crush'],
  ['2026-03-31', 'grey', 'lab', 300_000, 'cash', 'Mistri & mazdoor — March'],
  ['2026-04-15', 'grey', 'mat', 780_000, 'bank', 'Cement & steel for lenter (roof slab)'],
  ['2026-04-30', 'grey', 'mat', 400_000, 'cash', 'Shuttering & blocks'],
  ['2026-04-30', 'grey', 'lab', 350_000, 'cash', 'Mistri & mazdoor — April'],
  ['2026-05-20', 'plumb', 'mat', 140_000, 'cash', 'PPR pipes & fittings'],
  ['2026-05-22', 'elec', 'mat', 110_000, 'cash', 'Wiring & conduits'],
  ['2026-05-25', 'plumb', 'lab', 40_000, 'cash', 'Plumber — first fix'],
  ['2026-05-28', 'elec', 'lab', 35_000, 'cash', 'Electrician — first fix'],
  ['2026-05-31', 'grey', 'lab', 350_000, 'cash', 'Mistri & mazdoor — May'],
  ['2026-06-10', 'grey', 'lab', 200_000, 'cash', 'Grey structure contract — final'],
  ['2026-06-18', 'wood', 'mat', 360_000, 'bank', 'Doors & frames (deodar)'],
  ['2026-06-20', 'tile', 'mat', 380_000, 'bank', 'Floor tiles 2,400 sq ft'],
  ['2026-06-25', 'tile', 'mat', 200_000, 'bank', 'Wall tiles & granite counters'],
  ['2026-07-05', 'tile', 'lab', 90_000, 'cash', 'Tile mistri — floors'],
  ['2026-07-10', 'wood', 'mat', 290_000, 'bank', 'Kitchen cabinets & wardrobes'],
  ['2026-07-12', 'wood', 'lab', 120_000, 'cash', 'Tarkhan (carpenter) — doors'],
  ['2026-07-15', 'plumb', 'mat', 180_000, 'bank', 'Sanitary ware — commodes, basins, taps'],
  ['2026-07-18', 'elec', 'mat', 150_000, 'cash', 'Switches, DB & lights'],
  ['2026-07-20', 'plumb', 'lab', 50_000, 'cash', 'Plumber — final fix'],
  ['2026-07-22', 'elec', 'lab', 45_000, 'cash', 'Electrician — final fix'],
  ['2026-07-25', 'tile', 'lab', 70_000, 'cash', 'Tile mistri — bathrooms'],
  ['2026-08-01', 'paint', 'mat', 190_000, 'cash', 'Paint, putty & polish'],
  ['2026-08-05', 'wood', 'lab', 100_000, 'cash', 'Tarkhan — cabinets'],
  ['2026-08-10', 'finish', 'mat', 120_000, 'cash', 'Main gate & window grills'],
  ['2026-08-12', 'finish', 'lab', 30_000, 'cash', 'Welder — gate & grills'],
  ['2026-08-15', 'paint', 'lab', 110_000, 'cash', 'Painter — full house'],
  ['2026-08-18', 'mkt', null, 45_000, 'cash', 'Zameen / OLX featured ads'],
  ['2026-08-25', 'mkt', null, 40_000, 'cash', 'Banners & photography'],
  ['2026-09-20', 'comm', null, 205_000, 'bank', 'Broker commission 1%'],
  ['2026-09-20', 'stax', null, 615_000, 'bank', 'Advance tax u/s 236C (seller)'],
];

const P2_PAYMENTS: PaymentRow[] = [
  ['2026-07-05', 'plot', null, 6_200_000, 'bank', 'Plot 7, 8 marla — payment to seller'],
  ['2026-07-06', 'ptax', null, 310_000, 'bank', '236K advance tax, stamp duty & registration'],
  ['2026-07-20', 'arch', null, 180_000, 'bank', 'Architect — drawings'],
  ['2026-08-10', 'grey', 'mat', 450_000, 'bank', 'Cement 310 bags @ 1,450'],
  ['2026-08-20', 'grey', 'mat', 720_000, 'bank', 'Sariya (steel) 2.4 ton'],
  ['2026-08-31', 'grey', 'lab', 250_000, 'cash', 'Mistri & mazdoor — August'],
  ['2026-09-05', 'grey', 'mat', 390_000, 'cash', 'Bricks 24,000 @ 16'],
  ['2026-09-30', 'grey', 'lab', 280_000, 'cash', 'Mistri & mazdoor — September'],
];

const P1_CAPITAL_CALLS: [date: string, amount: number][] = [
  ['2026-02-03', 10_000_000],
  ['2026-03-08', 5_000_000],
  ['2026-06-01', 3_200_000],
];

const KAMRAN: Partner = { id: 'a', name: 'Kamran Qureshi', share: 40 };

function p1Partners(): Partner[] {
  return [{ ...KAMRAN }, { id: 'b', name: 'Zeeshan Akhtar', share: 35 }, { id: 'c', name: 'Usman Lodhi', share: 25 }];
}

function p1Accounts(): Account[] {
  return [
    { id: 'cash', kind: 'cash' },
    { id: 'bank1', kind: 'bank', bank: 'Meezan Bank', branch: 'Jinnah Road, Quetta', title: 'House 14 Partnership', number: 'PK00MEZN0000000000004821' },
    { id: 'w1', kind: 'wallet', provider: 'JazzCash', title: 'Site manager', number: '03000001122' },
  ];
}

function freshIds(p: Project): Project {
  for (const e of p.entries) e.id = uid();
  return p;
}

function p1Script(partners: Partner[]): Scripted[] {
  const capital = P1_CAPITAL_CALLS.flatMap(([date, total]) =>
    partners.map((pt) =>
      scripted(date, 'capital', (total * pt.share) / 100, 'bank', `Seed fund call — ${pt.name}`, { partner: pt.id }),
    ),
  );
  const sales = [
    scripted('2026-09-05', 'sale', 2_000_000, 'bank', 'Bayana (token) from buyer'),
    scripted('2026-09-20', 'sale', 18_500_000, 'bank', 'Balance sale price received'),
  ];
  return [...capital, ...P1_PAYMENTS.map(payment), ...sales];
}

/** Moves the wallet's and the cash box's surplus to the bank, keeping the reserve in cash. */
function settleBalances(p: Project): void {
  const s = summarize(p);
  const wallet = s.acct.w1 ?? 0;
  if (wallet > 0) p.entries.push(current('2026-09-27', 'contra', wallet, 'w1', 'JazzCash balance moved to bank', { to: 'bank1' }));
  const cash = s.acct.cash ?? 0;
  if (cash > p.contingency) {
    p.entries.push(current('2026-09-27', 'contra', cash - p.contingency, 'cash', 'Cash deposited to bank', { to: 'bank1' }));
  } else if (cash < p.contingency) {
    p.entries.push(current('2026-09-27', 'contra', p.contingency - cash, 'bank1', 'Cash withdrawn for contingency', { to: 'cash' }));
  }
}

function buildP1(): Project {
  const partners = p1Partners();
  const p: Project = {
    id: 'p1',
    name: 'House 14, Jinnah Town',
    location: 'Quetta · 10 marla',
    contingency: 50_000,
    sample: true,
    partners,
    accounts: p1Accounts(),
    entries: withContra(p1Script(partners)) as Entry[],
  };
  normalize(p);
  for (const e of p.entries) {
    if (/^(Plumber|Electrician)/.test(e.desc)) e.acct = 'w1';
  }
  p.entries.push(current('2026-05-24', 'contra', 200_000, 'bank1', 'JazzCash loaded for site payments', { to: 'w1' }));
  settleBalances(p);
  const bank = summarize(p).bank;
  for (const pt of partners) {
    p.entries.push(
      current('2026-09-28', 'dist', Math.round((bank * pt.share) / 100), 'bank1', `Capital + profit payout — ${pt.name}`, { partner: pt.id }),
    );
  }
  p.entries.push(current('2026-09-30', 'contuse', 12_000, 'cash', 'Buyer claim — bathroom leakage repair'));
  return freshIds(p);
}

function buildP2(): Project {
  const partners: Partner[] = [{ ...KAMRAN, share: 50 }, { id: 'd', name: 'Bilal Hashmi', share: 50 }];
  const capital = partners.map((pt) =>
    scripted('2026-07-01', 'capital', 5_000_000, 'bank', `Seed fund — ${pt.name}`, { partner: pt.id }),
  );
  const p: Project = {
    id: 'p2',
    name: 'House 7, Samungli Road',
    location: 'Quetta · 8 marla',
    contingency: 50_000,
    sample: true,
    partners,
    accounts: [
      { id: 'cash', kind: 'cash' },
      { id: 'bank1', kind: 'bank', bank: 'Bank Alfalah', branch: 'Samungli Road, Quetta', title: 'Samungli Road Project', number: 'PK00ALFH0000000000007310' },
    ],
    entries: withContra([...capital, ...P2_PAYMENTS.map(payment)]) as Entry[],
  };
  normalize(p);
  return freshIds(p);
}

/** A new books document holding the two sample houses, "House 14" open. */
export function buildSample(): Books {
  return {
    v: 1,
    welcomed: false,
    voiceGuide: true,
    guideLang: 'en',
    activeId: 'p1',
    lang: 'en-PK',
    projects: [buildP1(), buildP2()],
  };
}
