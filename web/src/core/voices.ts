// Choosing a voice to speak with, as pure functions over the voice lists the browser
// or the Android host offers. The page's speech output (host/voice.ts) calls these.

/** A voice as the browser describes it (`speechSynthesis.getVoices()`). */
export interface BrowserVoice {
  name: string;
  voiceURI?: string;
  /** A locale such as "en-IN" or "ur_PK"; either "-" or "_" may separate its parts. */
  lang: string;
  /** False for voices that run on a server; absent when the browser does not say. */
  localService?: boolean;
}

/** A voice as the voice card offers it. */
export interface VoiceItem {
  name: string;
  locale: string;
  natural: boolean;
}

export type VoiceKind = 'en' | 'ur';

const NATURAL_MARKS = ['natural', 'neural', 'online', 'network', 'premium', 'enhanced', 'wavenet'];
/** A voice scoring this much or more sounds natural enough to speak at full speed. */
export const NATURAL_SCORE = 10;

/** How natural a voice is likely to sound, 0 to 15, from its name and URI. */
export function voiceScore(v: BrowserVoice): number {
  const text = `${v.name ?? ''} ${v.voiceURI ?? ''}`.toLowerCase();
  let score = 0;
  if (NATURAL_MARKS.some((mark) => text.includes(mark))) score += 10;
  if (text.includes('google')) score += 3;
  if (v.localService === false) score += 2;
  return score;
}

export function isNatural(v: BrowserVoice): boolean {
  return voiceScore(v) >= NATURAL_SCORE;
}

/** A locale as a language tag the speech engine accepts: "en_IN" becomes "en-IN". */
export function localeTag(locale: string): string {
  return String(locale ?? '').split('_').join('-');
}

/** Whether the locale is the language `lang` in one of the regions (any letter case, "-" or "_"). */
function inRegions(locale: string, lang: string, regions: readonly string[]): boolean {
  const tag = localeTag(locale).toLowerCase();
  return regions.some((region) => tag.startsWith(`${lang}-${region.toLowerCase()}`));
}

function startsWithLang(locale: string, lang: string): boolean {
  return String(locale ?? '').toLowerCase().startsWith(lang);
}

const HOME_REGIONS = ['PK', 'IN'];
const FALLBACK_REGIONS = ['GB', 'US', 'AU'];

function highestScoring<V extends BrowserVoice>(candidates: readonly V[]): V | null {
  let best: V | null = null;
  let bestScore = -1;
  // Strictly higher only, so among equals the browser's first stays.
  for (const v of candidates) {
    const score = voiceScore(v);
    if (score > bestScore) {
      best = v;
      bestScore = score;
    }
  }
  return best;
}

/**
 * The voice to speak `kind` with: the user's pick when the device still has a voice of
 * exactly that name; else the most natural Urdu voice for "ur", and for "en" the most
 * natural Pakistani or Indian English voice, else British, American or Australian.
 * No other English is ever chosen by itself, and Urdu has no fall-back.
 */
export function chooseVoice<V extends BrowserVoice>(voices: readonly V[], kind: VoiceKind, pick?: string): V | null {
  if (pick) {
    const picked = voices.find((v) => v.name === pick);
    if (picked) return picked;
  }
  if (kind === 'ur') return highestScoring(voices.filter((v) => startsWithLang(v.lang, 'ur')));
  const home = voices.filter((v) => inRegions(v.lang, 'en', HOME_REGIONS));
  if (home.length > 0) return highestScoring(home);
  return highestScoring(voices.filter((v) => inRegions(v.lang, 'en', FALLBACK_REGIONS)));
}

/** The voices the voice card offers for `kind`: natural ones first, then by name. */
export function listVoices(items: readonly VoiceItem[], kind: VoiceKind): VoiceItem[] {
  return items
    .filter((v) => typeof v.name === 'string' && typeof v.locale === 'string' && startsWithLang(v.locale, kind))
    .sort((a, b) => (a.natural === b.natural ? a.name.localeCompare(b.name) : a.natural ? -1 : 1));
}

const SENTENCE_ENDS = ['.', '?', '!', '۔', '؟'];

/**
 * The text cut after each sentence end that a blank follows. Some browsers stop a voice
 * after about fifteen seconds, so a long prompt is spoken one sentence at a time.
 */
export function sentencesOf(text: string): string[] {
  const out: string[] = [];
  let current = '';
  const chars = Array.from(String(text ?? ''));
  for (let i = 0; i < chars.length; i++) {
    current += chars[i];
    const next = chars[i + 1];
    if (SENTENCE_ENDS.includes(chars[i]) && (next === ' ' || next === '\n')) {
      if (current.trim()) out.push(current.trim());
      current = '';
    }
  }
  if (current.trim()) out.push(current.trim());
  return out;
}
