// Where the host matters beyond storage: files, clipboard, and everything that
// passes between the page and the Android host application.
import { applyStartDefaults, readDocument } from '../core/index.ts';
import { hostPost } from './post.ts';
import { hostCopyWins } from './revision.ts';
import { HOST_SPEECH } from './speech.ts';
import * as store from './storage.ts';

export const RESTORE_CHECK_DELAY_MS = 50;
const NOTICE_MS = 3600;
const URL_RELEASE_MS = 4000;

/** What the bridge needs from the shell; connected at start so the two stay apart. */
export interface BridgeUi {
  view(): string;
  sheetOpen(): boolean;
  closeSheet(): void;
  go(view: string): void;
  render(): void;
  /** The whole books document was replaced: take its language and redraw. */
  booksReplaced(): void;
  toast(message: string, ms?: number): void;
}

const NO_UI: BridgeUi = {
  view: () => 'home',
  sheetOpen: () => false,
  closeSheet: () => {},
  go: () => {},
  render: () => {},
  booksReplaced: () => {},
  toast: () => {},
};

let UI: BridgeUi = NO_UI;

export function connectBridgeUi(ui: BridgeUi): void {
  UI = ui;
}

export interface HostVoice {
  name: string;
  locale: string;
  natural: boolean;
}

/** The Android host's voice list; null until the host sends it. */
export let HOST_VOICES: HostVoice[] | null = null;

export function b64utf8(s: string): string {
  return b64bytes(new TextEncoder().encode(s));
}

export function b64bytes(bytes: Uint8Array): string {
  let binary = '';
  const CHUNK = 0x8000;
  for (let i = 0; i < bytes.length; i += CHUNK) {
    binary += String.fromCharCode(...bytes.subarray(i, i + CHUNK));
  }
  return btoa(binary);
}

function bytesOfB64(b64: string): Uint8Array<ArrayBuffer> {
  const binary = atob(b64);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

export function saveFileB64(name: string, mime: string, b64: string): void {
  if (store.HOST === 'android') {
    hostPost({ cmd: 'save', name, mime, b64 });
    return;
  }
  const url = URL.createObjectURL(new Blob([bytesOfB64(b64)], { type: mime }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), URL_RELEASE_MS);
  UI.toast(store.HOST === 'win' ? `Saved to your Downloads folder: ${name}` : `Downloaded: ${name}`, NOTICE_MS);
}

export function copyText(t: string): Promise<void> {
  if (store.HOST === 'android') {
    hostPost({ cmd: 'copy', text: t });
    return Promise.resolve();
  }
  return navigator.clipboard.writeText(t);
}

/**
 * The host's copy replaces the page's when browser storage had no usable
 * document at start, or when the host's copy carries a higher revision.
 */
export function restoreStep(data: unknown): void {
  const text = typeof data === 'string' ? data : '';
  const incoming = text ? readDocument(text) : null;
  const own = store.LS_HAD_DATA && store.OWN_ACCEPTED ? store.S : null;
  if (incoming && hostCopyWins(own, incoming)) {
    store.replaceBooks(applyStartDefaults(incoming));
    store.writeStored(text);
    UI.booksReplaced();
  }
  store.startSyncing();
  store.pushState(JSON.stringify(store.S));
}

const SAVED_WAITERS = new Map<string, () => void>();

/** Runs `fn` once the Android host reports the file `name` saved; a failed save never runs it. */
export function awaitSaved(name: string, fn: () => void): void {
  SAVED_WAITERS.set(name, fn);
}

type HostMessage = Record<string, unknown> & { type?: unknown };

const MESSAGE_HANDLERS: Record<string, (m: HostMessage) => void> = {
  speech(m) {
    if (!HOST_SPEECH) return;
    const text = String(m.text ?? '');
    if (m.final === true) HOST_SPEECH.final?.(text);
    else HOST_SPEECH.partial?.(text);
  },
  speechEnd() {
    HOST_SPEECH?.end?.();
  },
  speechError(m) {
    if (!HOST_SPEECH) return;
    HOST_SPEECH.error?.(typeof m.error === 'string' && m.error ? m.error : 'error');
    HOST_SPEECH.end?.();
  },
  voices(m) {
    HOST_VOICES = Array.isArray(m.list) ? (m.list as HostVoice[]) : [];
    if (UI.view() === 'settings') UI.render();
  },
  saved(m) {
    const waiting = SAVED_WAITERS.get(String(m.name ?? ''));
    SAVED_WAITERS.delete(String(m.name ?? ''));
    if (m.ok === true) waiting?.();
    UI.toast(m.ok === true ? `Saved: ${String(m.name ?? '')}` : 'Could not save the file.', NOTICE_MS);
  },
  restore(m) {
    restoreStep(m.data);
  },
};

/** Entry point for the host: one message, as JSON text or as an object. */
export function handleHostMessage(message: unknown): void {
  const m = (typeof message === 'string' ? JSON.parse(message) : message) as HostMessage | null;
  if (!m || typeof m !== 'object' || typeof m.type !== 'string') return;
  MESSAGE_HANDLERS[m.type]?.(m);
}

/** The Android back button: close a sheet, else go home, else let the host leave. */
export function back(): boolean {
  try {
    if (UI.sheetOpen()) {
      UI.closeSheet();
      return true;
    }
    if (UI.view() !== 'home') {
      UI.go('home');
      return true;
    }
    return false;
  } catch {
    return false;
  }
}

export function installBridge(): void {
  const g = globalThis as { __host?: unknown; __back?: unknown };
  g.__host = handleHostMessage;
  g.__back = back;
}

/** On Android, asks the host for its copy of the books 50 ms after the page script has run. */
export function scheduleRestoreCheck(): void {
  if (store.HOST === 'android') {
    setTimeout(() => hostPost({ cmd: 'restoreCheck' }), RESTORE_CHECK_DELAY_MS);
  }
}
