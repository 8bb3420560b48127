// Roman Urdu for texts that carry numbers or names. Each rule must match a whole
// text; the first match wins, so the order below is part of the meaning.

/** Translates a part again (dictionary or rule), or leaves it as it was. */
export type Retranslate = (part: string) => string;

export interface PatternRule {
  rx: RegExp;
  to: (m: RegExpMatchArray, tr: Retranslate) => string;
}

const AMOUNT = 'Rs [\\d,]+';

export const RU_RX: readonly PatternRule[] = [
  { rx: /^Step (\d+) of (\d+)$/, to: (m) => `Qadam ${m[1]} / ${m[2]}` },
  { rx: /^Total ([\d.]+)%$/, to: (m) => `Kul ${m[1]}%` },
  { rx: /^Partner (\d+) name$/, to: (m) => `Partner ${m[1]} ka naam` },
  { rx: /^Remove partner (\d+)$/, to: (m) => `Partner ${m[1]} hatayein` },
  // Greedy: only the last " · Labour" or " · Material" is split off.
  {
    rx: /^(.+) · (Labour|Material)$/,
    to: (m, tr) => `${tr(m[1])} · ${m[2] === 'Labour' ? 'Mazdoori' : 'Saman'}`,
  },
  { rx: /^(.+) \(expense\)$/, to: (m, tr) => `${tr(m[1])} (kharcha)` },
  { rx: /^Construction cost — (.+)$/, to: (m, tr) => `Tameeri laagat — ${tr(m[1])}` },
  { rx: /^Capital from partner · (.+)$/, to: (m) => `Partner se sarmaya · ${m[1]}` },
  { rx: /^Payout to partner · (.+)$/, to: (m) => `Partner ko adaigi · ${m[1]}` },
  { rx: /^Capital — (.+)$/, to: (m) => `Sarmaya — ${m[1]}` },
  { rx: /^Drawings \/ payout — (.+)$/, to: (m) => `Adaigi — ${m[1]}` },
  {
    rx: new RegExp(`^Paid in (${AMOUNT}) · share of costs (${AMOUNT})$`),
    to: (m) => `${m[1]} jama · kharche mein hissa ${m[2]}`,
  },
  // Lazy, so a trailing " ·" stays outside the date and is kept.
  { rx: /^As at (.+?)( ·)?$/, to: (m) => `${m[1]} tak${m[2] ?? ''}` },
  { rx: /^Transfer to (.+)$/, to: (m) => `${m[1]} ko muntaqil` },
  { rx: /^Transfer from (.+)$/, to: (m) => `${m[1]} se muntaqil` },
  { rx: /^Return on seed fund: (.+)$/, to: (m) => `Seed fund par munafa: ${m[1]}` },
  {
    rx: new RegExp(`^Used (${AMOUNT}) of (${AMOUNT}) ·$`),
    to: (m) => `${m[2]} mein se ${m[1]} istemal ·`,
  },
  { rx: /^(\d+) entries$/, to: (m) => `${m[1]} entries` },
  { rx: /^(\d+) partners$/, to: (m) => `${m[1]} partners` },
  // Last but one: "For" texts known to the dictionary or an earlier rule never get here.
  { rx: /^For ([^.:?]+)$/, to: (m) => `${m[1]} ke liye` },
  {
    rx: new RegExp(`^Saved (${AMOUNT})\\. Each 1% share = (${AMOUNT})\\.$`),
    to: (m) => `${m[1]} mehfooz. Har 1% hissa = ${m[2]}.`,
  },
  { rx: /^Shares add up to ([\d.]+)%\. Make them 100%\.$/, to: (m) => `Hissay kul ${m[1]}% hain. 100% karein.` },
];

/** Rules a screen adds for its own texts, tried after the ones above. */
export const SCREEN_RULES: PatternRule[] = [];

export function addRules(rules: readonly PatternRule[]): void {
  SCREEN_RULES.push(...rules);
}
