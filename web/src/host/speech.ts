// Speech recognition through the browser or the Android host.
import { HOST } from './storage.ts';
import { hostPost } from './post.ts';

export interface SpeechHandlers {
  partial?: (text: string) => void;
  final?: (text: string) => void;
  error?: (code: string) => void;
  end?: () => void;
}

export interface Listening {
  stop(): void;
}

/** The handlers of the latest listening started through the Android host; never cleared. */
export let HOST_SPEECH: SpeechHandlers | null = null;

export function setHostSpeech(h: SpeechHandlers | null): void {
  HOST_SPEECH = h;
}

interface RecognitionResultLike {
  isFinal: boolean;
  0: { transcript: string };
}

interface RecognitionLike {
  lang: string;
  interimResults: boolean;
  maxAlternatives: number;
  onresult: ((ev: { results: ArrayLike<RecognitionResultLike> }) => void) | null;
  onerror: ((ev: { error: string }) => void) | null;
  onend: (() => void) | null;
  start(): void;
  stop(): void;
}

type RecognitionCtor = new () => RecognitionLike;

function recognitionCtor(): RecognitionCtor | undefined {
  const g = globalThis as { SpeechRecognition?: RecognitionCtor; webkitSpeechRecognition?: RecognitionCtor };
  return g.SpeechRecognition ?? g.webkitSpeechRecognition;
}

export function speechAvailable(): boolean {
  return HOST === 'android' || !!recognitionCtor();
}

export function startListening(lang: string, h: SpeechHandlers): Listening {
  if (HOST === 'android') {
    HOST_SPEECH = h;
    hostPost({ cmd: 'listen', lang });
    return { stop: () => void hostPost({ cmd: 'stopListen' }) };
  }
  const Ctor = recognitionCtor();
  if (!Ctor) throw new Error('speech recognition is not available');
  const rec = new Ctor();
  rec.lang = lang;
  rec.interimResults = true;
  rec.maxAlternatives = 1;
  rec.onresult = (ev) => {
    const last = ev.results[ev.results.length - 1];
    if (!last) return;
    const text = last[0].transcript;
    if (last.isFinal) h.final?.(text);
    else h.partial?.(text);
  };
  rec.onerror = (ev) => h.error?.(ev.error);
  rec.onend = () => h.end?.();
  rec.start();
  return rec;
}
