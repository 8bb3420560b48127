// Speech output: the browser's speechSynthesis, or the Android host through the bridge.
// Every prompt comes as English and Roman Urdu; the guide language picks one, and where
// the device has an Urdu voice the Roman Urdu is read as its Urdu-script twin.
import { chooseVoice, isNatural, listVoices, localeTag, sentencesOf, type BrowserVoice, type VoiceItem, type VoiceKind } from '../core/voices.ts';
import { HOST_VOICES } from './bridge.ts';
import { hostPost } from './post.ts';
import { HOST, S } from './storage.ts';

export interface SayHooks {
  /** Speech has begun. */
  onstart?: () => void;
  /** The browser refused to speak before the user's first interaction with the page. */
  onblocked?: () => void;
}

/** The browser's voices; empty outside a browser that offers speech output. */
export let VOICES: SpeechSynthesisVoice[] = [];

let SAY_GENERATION = 0;

/** Moves on with every prompt spoken or stopped; timers of an older prompt compare it and give up. */
export function sayGeneration(): number {
  return SAY_GENERATION;
}

function synth(): SpeechSynthesis | null {
  const g = globalThis as { speechSynthesis?: SpeechSynthesis; SpeechSynthesisUtterance?: unknown };
  return g.speechSynthesis && g.SpeechSynthesisUtterance ? g.speechSynthesis : null;
}

export function speechOutputAvailable(): boolean {
  return synth() !== null;
}

export function loadVoices(): SpeechSynthesisVoice[] {
  const s = synth();
  try {
    VOICES = s ? Array.from(s.getVoices() ?? []) : [];
  } catch {
    // A browser that refuses its voice list speaks with its default voice.
    VOICES = [];
  }
  return VOICES;
}

/** Loads the voices once at start and again whenever the browser's list changes. */
// The Urdu-script twins are language data, a layer above this one: the page hands the
// look-up in at start, so a prompt with no twin is simply spoken as written.
let urduTwin: (romanUrdu: string) => string | null = () => null;

export function setUrduTwins(lookUp: (romanUrdu: string) => string | null): void {
  urduTwin = lookUp;
}

export function startVoices(): void {
  if (HOST === 'android') return;
  const s = synth();
  if (!s) return;
  loadVoices();
  s.addEventListener?.('voiceschanged', () => loadVoices());
}

function pickFor(kind: VoiceKind): string {
  const pick = S.voicePick?.[kind];
  return typeof pick === 'string' ? pick : '';
}

export function bestVoice(kind: VoiceKind): SpeechSynthesisVoice | null {
  return chooseVoice(VOICES as readonly (SpeechSynthesisVoice & BrowserVoice)[], kind, pickFor(kind));
}

/** The voices the voice card offers: the host's list on Android, the browser's elsewhere. */
export function voiceList(kind: VoiceKind): VoiceItem[] {
  const items: VoiceItem[] =
    HOST === 'android'
      ? (HOST_VOICES ?? []).filter((v) => v && typeof v === 'object').map((v) => ({ name: v.name, locale: v.locale, natural: v.natural === true }))
      : VOICES.map((v) => ({ name: v.name, locale: v.lang, natural: isNatural(v) }));
  return listVoices(items, kind);
}

/** Stops whatever is being spoken or queued, on every host. */
export function stopSay(): void {
  SAY_GENERATION++;
  if (HOST === 'android') {
    hostPost({ cmd: 'stopSay' });
    return;
  }
  try {
    synth()?.cancel();
  } catch {
    // Nothing was being spoken that could be stopped.
  }
}

function sayOnAndroid(en: string, ur: string, urdu: boolean, twin: string | null): void {
  if (urdu && twin) {
    hostPost({ cmd: 'say', text: twin, lang: 'ur-PK', alt: ur, voice: pickFor('ur') });
    return;
  }
  hostPost({ cmd: 'say', text: urdu ? ur : en, lang: 'en-IN', voice: pickFor('en') });
}

function sayInBrowser(s: SpeechSynthesis, en: string, ur: string, urdu: boolean, twin: string | null, hooks: SayHooks): void {
  if (VOICES.length === 0) loadVoices();
  let text = urdu ? ur : en;
  let voice: SpeechSynthesisVoice | null = null;
  const urduVoice = urdu && twin ? bestVoice('ur') : null;
  if (urduVoice && twin) {
    voice = urduVoice;
    text = twin;
  } else {
    voice = bestVoice('en');
  }
  // One prompt in the air at a time: the newest wins.
  s.cancel();
  const rate = voice && isNatural(voice) ? 1 : 0.95;
  let started = false;
  let blocked = false;
  for (const sentence of sentencesOf(text)) {
    const u = new SpeechSynthesisUtterance(sentence);
    if (voice) {
      u.voice = voice;
      u.lang = localeTag(voice.lang);
    }
    u.rate = rate;
    u.onstart = () => {
      if (started) return;
      started = true;
      hooks.onstart?.();
    };
    u.onerror = (ev) => {
      if (blocked || !String((ev as SpeechSynthesisErrorEvent).error ?? '').includes('not-allowed')) return;
      blocked = true;
      hooks.onblocked?.();
    };
    s.speak(u);
  }
}

/**
 * Speaks a prompt in the guide language and returns at once. Nothing is said while
 * spoken guidance is off; a failing speech engine is not the user's problem, so the
 * prompt is then simply not heard.
 */
export function say(en: string, ur = '', hooks: SayHooks = {}): void {
  if (S.voiceGuide === false) return;
  SAY_GENERATION++;
  const urdu = S.guideLang === 'ur' && ur !== '';
  const twin = urdu ? urduTwin(ur) : null;
  if (HOST === 'android') {
    sayOnAndroid(en, ur, urdu, twin);
    return;
  }
  const s = synth();
  if (!s) return;
  try {
    sayInBrowser(s, en, ur, urdu, twin, hooks);
  } catch {
    // Speech output is a courtesy; a refusing engine leaves the page working as before.
  }
}
