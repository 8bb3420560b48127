// A partner's position as a short plain-text statement for WhatsApp, in the interface
// language, and the wa.me link that carries it. Kept apart from the page so the text
// can be checked without a browser.
import type { Entry, PartnerPosition, Project } from '../core/index.ts';
import { dLabel, fmt, summarize, TYPES } from '../core/index.ts';
import { addRU } from '../i18n/dictionary.ts';
import { trS } from '../i18n/translate.ts';
import { newestFirst } from './homeData.ts';

export const WA_URL = 'https://wa.me/?text=';
const LAST_ENTRIES = 5;
const LAKH = 100_000;
const CRORE = 10_000_000;

/** Rupees to the rupee with lakh/crore grouping, and the amount in words from a lakh up. */
export function lakhCrore(n: number): string {
  const a = Math.abs(Math.round(n));
  const exact = `Rs ${fmt(n)}`;
  if (a < LAKH) return exact;
  const [unit, size] = a >= CRORE ? ['crore', CRORE] : ['lakh', LAKH];
  const words = (a / size).toFixed(2).replace(/\.?0+$/, '');
  return `${exact} (${n < 0 ? '-' : ''}${words} ${unit})`;
}

/** The link that opens WhatsApp with the text ready to send; every character but the unreserved is encoded. */
export function waLink(text: string): string {
  return WA_URL + encodeURIComponent(text);
}

/** The entries that name the partner, latest first (of one day, the later recorded first). */
export function partnerEntries(p: Project, partnerId: string, count = LAST_ENTRIES): Entry[] {
  return p.entries
    .filter((e) => e.partner === partnerId)
    .reverse()
    .sort(newestFirst)
    .slice(0, count);
}

/**
 * The statement of one partner on `today`, in English or Roman Urdu; null when the
 * project has no partner with that id.
 */
export function partnerStatement(p: Project, partnerId: string, today: string, lang: 'en' | 'ur'): string | null {
  const pos = summarize(p).partners.find((x) => x.id === partnerId);
  if (!pos) return null;
  const t = (s: string): string => (lang === 'ur' ? (trS(s) ?? s) : s);
  const line = (label: string, value: string): string => `${t(label)}: ${value}`;
  const entries = partnerEntries(p, partnerId).map(
    (e) => `• ${dLabel(e.date)} · ${t(TYPES[e.type] ?? e.type)} · ${lakhCrore(e.amount)}${e.desc ? ` · ${e.desc}` : ''}`,
  );
  return [
    `*${p.name}*`,
    `${t('Partner position')}: ${pos.name} · ${dLabel(today)}`,
    '',
    line('Share', `${pos.share}%`),
    line('Paid in', lakhCrore(pos.contributed)),
    line('Share of costs', lakhCrore(pos.costShare)),
    fundingLine(pos, line),
    line('Share of profit', lakhCrore(pos.profit)),
    line('Paid out', lakhCrore(pos.paid)),
    line('Balance due to partner', lakhCrore(pos.balance)),
    '',
    entries.length ? `${t('Last entries')}:` : t('No entries name this partner yet.'),
    ...entries,
  ].join('\n');
}

function fundingLine(pos: PartnerPosition, line: (label: string, value: string) => string): string {
  return pos.funding >= 0
    ? line('Excess funding (unspent capital)', lakhCrore(pos.funding))
    : line('Short funding (due from partner)', lakhCrore(-pos.funding));
}

addRU({
  'Partner position': 'Partner ka hisaab',
  Share: 'Hissa',
  'Paid in': 'Jama karaya',
  'Share of costs': 'Kharche mein hissa',
  'Excess funding (unspent capital)': 'Zaid sarmaya (bacha hua sarmaya)',
  'Short funding (due from partner)': 'Kam sarmaya (partner ke zimme)',
  'Share of profit': 'Munafe mein hissa',
  'Paid out': 'Ada kiya',
  'Balance due to partner': 'Partner ka baqaya',
  'Last entries': 'Aakhri entries',
  'No entries name this partner yet.': 'Is partner ki abhi koi entry nahin.',
});
