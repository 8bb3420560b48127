// One spoken answer: the assistant and the guided setup listen through this.
import { S } from '../host/storage.ts';
import { speechAvailable, startListening } from '../host/speech.ts';
import { stopSay } from '../host/voice.ts';
import { toast } from './toast.ts';

const NOTICE_MS = 4200;

/** Stops a listening; stopping twice, or after it ended, does nothing. */
export type StopListening = () => void;

let ACTIVE: StopListening | null = null;

function errorNotice(code: string): string | null {
  // Our own stop ends the recognition with "aborted": nothing went wrong.
  if (code === 'aborted') return null;
  if (code === 'not-allowed' || code === 'service-not-allowed' || code === 'permission') {
    return 'Allow microphone access for Dovrel Kavora, or type instead.';
  }
  if (code === 'network') return 'Voice needs an internet connection on this device.';
  return 'Could not hear clearly. Try again.';
}

/** Whether a listening started here is still under way. */
export function listening(): boolean {
  return ACTIVE !== null;
}

/** Stops the listening under way, if any. */
export function stopListeningNow(): void {
  ACTIVE?.();
}

/**
 * Listens for one answer and hands its first final text to `onText`; nothing reaches
 * `onText` once the returned stop has been called. A call while a listening is under
 * way stops that one instead of starting another (a second tap on a microphone).
 */
export function listenOnce(btn: HTMLElement | null, onText: (text: string) => void): StopListening {
  if (ACTIVE) {
    ACTIVE();
    return () => {};
  }
  if (!speechAvailable()) {
    toast('Voice input is not available on this device. Please type instead.', NOTICE_MS);
    return () => {};
  }
  // The microphone must not hear the page's own voice.
  stopSay();
  let done = false;
  let handle: { stop(): void } | null = null;
  const lookOff = (): void => {
    btn?.classList.remove('on');
  };
  const finish = (): void => {
    done = true;
    if (ACTIVE === stop) ACTIVE = null;
    lookOff();
  };
  const stop: StopListening = () => {
    if (done) return;
    finish();
    try {
      handle?.stop();
    } catch {
      // The recognition had ended by itself.
    }
  };
  btn?.classList.add('on');
  try {
    handle = startListening(S.lang || 'en-PK', {
      final(text) {
        if (done) return;
        finish();
        onText(text);
      },
      end() {
        finish();
      },
      error(code) {
        const wasOurs = done;
        finish();
        const notice = errorNotice(code);
        if (notice && !wasOurs) toast(notice, NOTICE_MS);
      },
    });
  } catch {
    finish();
    toast('Microphone is not available. Please type instead.');
    return () => {};
  }
  if (!done) ACTIVE = stop;
  return stop;
}
