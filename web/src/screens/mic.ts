// The add-entry screen's microphone. Every start is a session of its own: a stop tap
// ends the session on the page at once, and whatever an ended session still reports
// (a late result, error or end) is ignored, so no recognizer or host that stays silent
// can leave the microphone looking busy, and no old sentence lands in a new draft.
import type { Listening, SpeechHandlers } from '../host/speech.ts';

export const MIC_NOTICES = {
  unavailable: 'Voice input is not available on this device. Please type the entry.',
  refused: 'Allow microphone access for Dovrel Kavora, or type the entry.',
  network: 'Voice needs an internet connection on this device. You can type the entry.',
  unclear: 'Could not hear clearly — try again or type it.',
  noStart: 'Microphone is not available. Please type the entry.',
} as const;

export const UNAVAILABLE_MS = 4200;
export const ERROR_MS = 4600;

const REFUSED_CODES = ['not-allowed', 'service-not-allowed', 'permission'];

export function errorNotice(code: string): string {
  if (REFUSED_CODES.includes(code)) return MIC_NOTICES.refused;
  if (code === 'network') return MIC_NOTICES.network;
  return MIC_NOTICES.unclear;
}

export interface MicDeps {
  available(): boolean;
  start(lang: string, h: SpeechHandlers): Listening;
  /** The recognition language in use at the moment of the tap. */
  lang(): string;
}

export interface MicUi {
  /** The listening look on or off, wherever the microphone is drawn now. */
  look(on: boolean): void;
  /** Words heard so far, or the finished sentence. */
  heard(text: string): void;
  understand(text: string): void;
  notice(message: string, ms?: number): void;
  focusTypeIn(): void;
}

export interface Mic {
  readonly listening: boolean;
  toggle(): void;
}

export function createMic(deps: MicDeps, ui: MicUi): Mic {
  let lastSession = 0;
  /** The session listening now, 0 while idle. */
  let LISTENING = 0;
  /** The handle of the session listening now; its one operation is `stop()`. */
  let REC: Listening | null = null;

  function endSession(): void {
    LISTENING = 0;
    REC = null;
    ui.look(false);
  }

  function stop(): void {
    const handle = REC;
    endSession();
    try {
      handle?.stop();
    } catch {
      // The recognizer may already have ended; the page has stopped listening either way.
    }
  }

  function start(): void {
    const session = ++lastSession;
    const mine = (): boolean => LISTENING === session;
    LISTENING = session;
    const handlers: SpeechHandlers = {
      partial(text) {
        if (mine()) ui.heard(text);
      },
      final(text) {
        if (!mine()) return;
        // One sentence per tap: the session ends with its sentence, whether or not an end event follows.
        endSession();
        ui.heard(text);
        ui.understand(text);
      },
      error(code) {
        if (!mine()) return;
        endSession();
        ui.notice(errorNotice(code), ERROR_MS);
      },
      end() {
        if (mine()) endSession();
      },
    };
    let handle: Listening;
    try {
      handle = deps.start(deps.lang(), handlers);
    } catch {
      if (mine()) endSession();
      ui.notice(MIC_NOTICES.noStart);
      return;
    }
    // An error reported while starting has already ended this session.
    if (!mine()) return;
    REC = handle;
    ui.look(true);
  }

  return {
    get listening() {
      return LISTENING !== 0;
    },
    toggle() {
      if (LISTENING !== 0) {
        stop();
        return;
      }
      if (!deps.available()) {
        ui.notice(MIC_NOTICES.unavailable, UNAVAILABLE_MS);
        ui.focusTypeIn();
        return;
      }
      start();
    },
  };
}
