// Browser speech replaced by scripted fakes, injected before the page script runs.
// Synthesis records every utterance (text, lang, voice name, rate) and every cancel;
// recognition lets the test deliver a final text or an error to the latest listening.
import type { Page } from 'playwright-core';

export interface FakeVoice {
  name: string;
  lang: string;
  localService?: boolean;
  voiceURI?: string;
}

export interface Spoken {
  text: string;
  lang: string;
  voice: string | null;
  rate: number;
}

export const VOICES_FULL: FakeVoice[] = [
  { name: 'US Plain', lang: 'en-US', localService: true },
  { name: 'Alpha Online (Natural)', lang: 'en-PK', localService: false },
  { name: 'Google English', lang: 'en_IN', localService: false },
  { name: 'Urdu Plain', lang: 'ur-PK', localService: true },
  { name: 'Urdu Natural', lang: 'ur_PK', localService: false },
];

export const VOICES_NO_URDU: FakeVoice[] = VOICES_FULL.filter((v) => !v.lang.startsWith('ur'));

/**
 * The init script. `blockSpeech` makes every utterance fail with "not-allowed", as a
 * browser does before the user's first click.
 */
export function fakeSpeech(voices: FakeVoice[] = VOICES_FULL, opts: { blockSpeech?: boolean } = {}): string {
  return `
  (() => {
    const voices = ${JSON.stringify(voices)}.map((v) => ({ voiceURI: v.name, default: false, localService: true, ...v }));
    window.__spoken = [];
    window.__cancels = 0;
    window.__blockSpeech = ${opts.blockSpeech ? 'true' : 'false'};
    class Utterance {
      constructor(text) { this.text = text; this.lang = ''; this.voice = null; this.rate = 1; this.onstart = null; this.onerror = null; this.onend = null; }
    }
    const synth = new EventTarget();
    synth.getVoices = () => voices.slice();
    synth.speak = (u) => {
      window.__spoken.push({ text: u.text, lang: u.lang, voice: u.voice ? u.voice.name : null, rate: u.rate });
      setTimeout(() => {
        if (window.__blockSpeech) { u.onerror && u.onerror({ error: 'not-allowed' }); return; }
        u.onstart && u.onstart({});
        u.onend && u.onend({});
      }, 5);
    };
    synth.cancel = () => { window.__cancels++; };
    Object.defineProperty(window, 'speechSynthesis', { configurable: true, get: () => synth });
    window.SpeechSynthesisUtterance = Utterance;

    window.__recs = [];
    class Recognition {
      constructor() { this.lang = ''; this.onresult = null; this.onerror = null; this.onend = null; this.stopped = false; window.__recs.push(this); }
      start() { this.started = true; }
      stop() {
        if (this.stopped) return;
        this.stopped = true;
        setTimeout(() => { this.onerror && this.onerror({ error: 'aborted' }); this.onend && this.onend(); }, 5);
      }
    }
    window.SpeechRecognition = Recognition;
    window.webkitSpeechRecognition = Recognition;
    const latest = () => window.__recs[window.__recs.length - 1];
    window.__hear = (text) => {
      const r = latest();
      r.onresult && r.onresult({ results: [{ isFinal: true, 0: { transcript: text } }] });
      r.onend && r.onend();
    };
    window.__recError = (code) => {
      const r = latest();
      r.onerror && r.onerror({ error: code });
      r.onend && r.onend();
    };
  })();`;
}

type Win = { __spoken: Spoken[]; __cancels: number; __recs: { lang: string; stopped: boolean }[] };

export function spoken(page: Page): Promise<Spoken[]> {
  return page.evaluate(() => (window as unknown as Win).__spoken);
}

export function cancels(page: Page): Promise<number> {
  return page.evaluate(() => (window as unknown as Win).__cancels);
}

export function clearSpoken(page: Page): Promise<void> {
  return page.evaluate(() => {
    (window as unknown as Win).__spoken = [];
    (window as unknown as Win).__cancels = 0;
  });
}

/** How many listenings were started, and whether the latest was stopped. */
export function recognitions(page: Page): Promise<{ lang: string; stopped: boolean }[]> {
  return page.evaluate(() => (window as unknown as Win).__recs.map((r) => ({ lang: r.lang, stopped: r.stopped })));
}

/** The latest listening hears `text` as its final result. */
export function hear(page: Page, text: string): Promise<void> {
  return page.evaluate((t) => (window as unknown as { __hear(t: string): void }).__hear(t), text);
}

export function recognitionError(page: Page, code: string): Promise<void> {
  return page.evaluate((c) => (window as unknown as { __recError(c: string): void }).__recError(c), code);
}

/** The spoken texts joined back into whole prompts, one per cancel-and-speak. */
export function spokenText(list: Spoken[]): string {
  return list.map((s) => s.text).join(' ');
}
