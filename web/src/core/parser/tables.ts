// The sentence parser's fixed knowledge, kept apart from the code that uses it.
// Order matters in every table: rows are tried top to bottom and the first hit
// wins, so moving a row changes what sentences mean.
//
// Keyword notation (see words.ts): a plain text is a whole word or phrase, with
// exactly one blank between the words of a phrase; a trailing "*" means any word
// beginning with it.

import type { CatKey, EntryType } from '../types.ts';
import type { Keyword } from './words.ts';

/**
 * Urdu-script words and their Roman replacements, applied row by row anywhere in
 * the text, also inside longer Urdu words. A longer form listed before a shorter
 * one it contains is replaced first; where the shorter one comes first (eent,
 * bori) it wins and the longer form's rest stays behind as Urdu letters.
 */
export const URDU_MAP: readonly (readonly [urdu: string, roman: string])[] = [
  ['جاز کیش', 'jazzcash'],
  ['جازکیش', 'jazzcash'],
  ['ایزی پیسہ', 'easypaisa'],
  ['ایزی پیسا', 'easypaisa'],
  ['میزان', 'meezan'],
  ['والٹ', 'wallet'],
  ['سیمنٹ', 'cement'],
  ['سریا', 'sariya'],
  ['اینٹ', 'eent'],
  ['اینٹیں', 'eent'],
  ['ریت', 'ret'],
  ['بجری', 'bajri'],
  ['مزدوری', 'mazdoori'],
  ['مزدور', 'mazdoor'],
  ['مستری', 'mistri'],
  ['لکڑی', 'lakri'],
  ['دروازے', 'darwaza'],
  ['دروازہ', 'darwaza'],
  ['ٹائل', 'tile'],
  ['پینٹ', 'paint'],
  ['رنگ', 'rang'],
  ['بجلی', 'bijli'],
  ['تار', 'wire'],
  ['پائپ', 'pipe'],
  ['پلمبر', 'plumber'],
  ['کمیشن', 'commission'],
  ['بروکر', 'broker'],
  ['ڈیلر', 'dealer'],
  ['پلاٹ', 'plot'],
  ['اشتہار', 'advertisement'],
  ['ٹیکس', 'tax'],
  ['ہزار', 'hazar'],
  ['لاکھ', 'lakh'],
  ['کروڑ', 'crore'],
  ['بینک', 'bank'],
  ['نقد', 'cash'],
  ['کیش', 'cash'],
  ['فی', 'fi'],
  ['بوری', 'bori'],
  ['بوریاں', 'bori'],
  ['سرمایہ', 'capital'],
  ['جمع', 'jama'],
  ['فروخت', 'farokht'],
  ['بیعانہ', 'bayana'],
  ['منافع', 'munafa'],
  ['کل', 'kal'],
  ['گرے', 'grey'],
  ['اسٹرکچر', 'structure'],
  ['سینیٹری', 'sanitary'],
  ['ماربل', 'marble'],
];

/** The tax sections "236 k" (purchase) and "236 c" (sale). */
export const TAX_236K: Keyword = { section: '236', letter: 'k' };
export const TAX_236C: Keyword = { section: '236', letter: 'c' };

/** Currency words blanked out during normalising, unless a letter a–z stands directly before. */
export const CURRENCY_WORDS: readonly string[] = ['rs', 'rs.', 'rupee', 'rupees', 'روپے'];
/** Any word beginning with this is a currency word too. */
export const CURRENCY_STEM = 'rupay';

export interface TypeRule {
  readonly type: EntryType;
  readonly words: readonly Keyword[];
  /** The row does not apply when any of these stands in the sentence. */
  readonly unless?: readonly Keyword[];
  /** The row applies only when the sentence named a partner. */
  readonly needsPartner?: boolean;
  /** The row applies only when one of these stands in the sentence as well. */
  readonly needsAlso?: readonly Keyword[];
}

/** Entry-type words; when no row holds, the entry stays a payment. */
export const TYPE_RULES: readonly TypeRule[] = [
  {
    type: 'capital',
    words: [{ word: 'capital', notFollowedBy: ' gain' }, 'seed', 'invest*', 'jama', 'contribut*', 'sarmaya'],
  },
  {
    type: 'sale',
    words: [
      'sold', 'sale', 'sell', 'becha', 'farokht', 'bayana', 'token money',
      'buyer ne diye', 'buyer ne paid', 'buyer ne payment',
      'buyer se diye', 'buyer se paid', 'buyer se payment',
    ],
    unless: ['commission', 'broker', 'tax', TAX_236C],
  },
  {
    type: 'dist',
    words: ['profit', 'munafa', 'payout', 'distribut*', 'wapas', 'return', 'returned'],
    needsPartner: true,
  },
  { type: 'contuse', words: ['contingency', 'claim', 'warranty', 'complaint', 'shikayat'] },
  { type: 'contra', words: ['withdraw*', 'nikal*'], needsAlso: ['bank'] },
];

export interface CategoryRow {
  readonly cat: CatKey;
  readonly words: readonly Keyword[];
}

/** Category keywords for payments; the first row with a keyword present gives the category. */
export const KW: readonly CategoryRow[] = [
  { cat: 'stax', words: [TAX_236C, 'gain tax', 'capital gain', 'seller tax', 'sale tax'] },
  {
    cat: 'ptax',
    words: [TAX_236K, 'stamp', 'cvt', 'registration', 'registry', 'intiqal', 'mutation', 'transfer fee', 'fard'],
  },
  { cat: 'comm', words: ['broker', 'commission', 'dealer', 'property dealer', 'comission'] },
  {
    cat: 'mkt',
    words: [
      'marketing', 'advert*', 'ad', 'ads', 'olx', 'zameen.com', 'zameencom',
      'banner', 'facebook', 'photograph*', 'ishtihar',
    ],
  },
  {
    cat: 'arch',
    words: ['architect*', 'naqsha', 'naksha', 'nakhsha', 'drawing', 'approval', 'design', 'map'],
  },
  { cat: 'plot', words: ['plot', 'zameen', 'land'] },
  { cat: 'tile', words: ['tile', 'tiles', 'marble', 'granite', 'farsh', 'flooring'] },
  {
    cat: 'wood',
    words: [
      'wood*', 'lakri', 'lakdi', 'door', 'doors', 'darwaz*', 'window', 'khirki*',
      'carpenter', 'tarkhan', 'cabinet*', 'wardrobe', 'almari',
    ],
  },
  {
    cat: 'plumb',
    words: [
      'plumb*', 'pipe', 'pipes', 'sanitary', 'commode', 'basin', 'tap', 'taps',
      'geyser', 'tanki', 'tank', 'fitting', 'fittings', 'nalka',
    ],
  },
  {
    cat: 'elec',
    words: [
      'electric*', 'bijli', 'wire', 'wiring', 'switch*', 'breaker', 'db',
      'light', 'lights', 'fan', 'fans', 'taar',
    ],
  },
  { cat: 'paint', words: ['paint*', 'rang', 'putty', 'distemper', 'emulsion', 'polish'] },
  { cat: 'finish', words: ['glass', 'sheesha', 'grill*', 'gate', 'welder', 'iron work', 'finishing'] },
  {
    cat: 'grey',
    words: [
      'cement', 'siment', 'sariya', 'sarya', 'steel', 'eent', 'eentein', 'brick', 'bricks',
      'ret', 'sand', 'bajri', 'crush', 'block', 'blocks', 'shuttering', 'lenter', 'lintel',
      'roof', 'chhat', 'foundation', 'bunyad', 'grey', 'gray', 'structure', 'bori', 'bag', 'bags',
    ],
  },
  { cat: 'admin', words: ['admin', 'stationery', 'chai', 'transport', 'kiraya', 'misc*'] },
];

/** Words that mark labour rather than material; they also steer the fallback category. */
export const LABOUR: readonly Keyword[] = [
  'mazdoor*', 'mazdur*', 'labour', 'labor', 'mistri', 'mistry', 'wage', 'wages', 'ujrat',
  'karigar', 'ustad', 'theka', 'thekedar', 'contractor', 'painter', 'plumber', 'electrician',
  'carpenter', 'tarkhan', 'welder', 'kaam ki',
];

/** Category of a payment that matched no keyword, by whether labour was named. */
export const FALLBACK_CAT: { readonly labour: CatKey; readonly other: CatKey } = { labour: 'grey', other: 'admin' };

/** Account words, all whole words. */
export const ACCOUNT_WORDS = {
  /** Pay from the first bank account. */
  genericBank: ['bank', 'cheque', 'check', 'online', 'ibft', 'transfer', 'account', 'raast'],
  /** Pay from the first wallet. */
  genericWallet: ['wallet', 'mobile account'],
  /** Keeps a generic bank word from moving the entry off cash. */
  cash: ['cash', 'naqd'],
  /** A wallet top-up is a transfer. */
  load: ['load', 'top up', 'topup'],
  /** Two named accounts plus one of these make a transfer. */
  transferLink: ['se', 'from', 'to', 'mein', 'main', 'bheje', 'bheja', 'transfer'],
  /** Directly after an account name: that account is the source. */
  sourceMark: ['se', 'from'],
  /** With at most one named account, the money goes from cash into that account. */
  deposit: ['deposit'],
  /** Cancels the deposit reading. */
  withdrawal: ['withdraw*', 'nikal*'],
} as const satisfies Record<string, readonly Keyword[]>;

/** Amount units: a whole word after a number, with or without blanks between. */
export const UNITS: ReadonlyMap<string, number> = new Map([
  ['crore', 10_000_000], ['karor', 10_000_000], ['cr', 10_000_000],
  ['million', 1_000_000], ['m', 1_000_000],
  ['lakh', 100_000], ['lac', 100_000], ['lakhs', 100_000], ['lacs', 100_000], ['l', 100_000],
  ['hazar', 1_000], ['hazaar', 1_000], ['thousand', 1_000], ['k', 1_000],
  ['sau', 100], ['hundred', 100],
]);

/** Words that may stand, alone, in the gap between the parts of a compound amount. */
export const COMPOUND_JOINERS: readonly string[] = ['aur', 'and', ','];
/** The widest gap, in characters, across which compound amount parts join. */
export const COMPOUND_MAX_GAP = 6;

/** Rate marks for quantity times rate: symbols anywhere, words as whole words. */
export const RATE_SYMBOLS: readonly string[] = ['@', '*'];
export const RATE_WORDS: readonly string[] = ['each', 'per', 'fi', 'rate', 'x'];
/** Marks after which the number that follows is the rate, never the one before. */
export const RATE_FIRST_MARKS: readonly string[] = ['@', 'rate'];
/** A quantity this large is taken for an amount, not something to multiply. */
export const QUANTITY_LIMIT = 100_000;

/** Words for "yesterday"; no other date word is read. */
export const YESTERDAY_WORDS: readonly string[] = ['kal', 'yesterday'];

/** Partner name words this short are too common to identify anyone. */
export const PARTNER_WORD_MIN_LENGTH = 3;

export const NOTES = {
  categoryGuessed: 'Category guessed — please check',
  noBankOrWallet: 'No bank or wallet set up yet — add one in Banks & wallets.',
  notSetUp: (name: string) =>
    `${name} isn't set up for this project — add it in Banks & wallets, or pick another account.`,
  noBankAccount: 'No bank account added yet — saved as cash. Add one in Banks & wallets.',
  quantityTimesRate: (qty: string, rate: string, amount: string) => `${qty} × ${rate} = ${amount}`,
  partnerNotRecognised: 'Partner not recognised — pick one',
  amountNotHeard: 'Amount not heard — please enter it',
} as const;

/** Description of a transfer whose sentence was empty. */
export const TRANSFER_DESC = 'Transfer';
