// The books document `S`: loaded once at start, saved to browser storage on every
// change and handed to the host 800 ms after the last change.
import type { Books, Project } from '../core/index.ts';
import { acceptDocument, applyStartDefaults, readDocument } from '../core/index.ts';
import { detectHost, type Host } from './detect.ts';
import { createDiskSync } from './disksync.ts';
import { createHandover } from './handover.ts';
import { hasHostObject, hostPost } from './post.ts';
import { hostCopyWins, revOf, stampRevision } from './revision.ts';

export const KEY = 'kavora_v1';
const STATE_URL = '/api/state';
const PING_URL = '/api/ping';
const PING_EVERY_MS = 15_000;
const SHORTEST_STATE = 10;

export let HOST: Host = 'web';
/** Browser storage held a document at start (or the launcher's copy was stored there). */
export let LS_HAD_DATA = false;
/** Whether the browser-storage document at start was an acceptable books document. */
export let OWN_ACCEPTED = false;
/** Android waits with the hand-over until the host has answered the restore check. */
export let STATE_SYNC = true;
export let S: Books = undefined as unknown as Books;

/**
 * What the user must hear about saving: browser storage refused a change in a
 * plain browser, where it is the only copy ("browserFull", once per failing
 * streak); the hand-over to disk failed ("diskFailed", once per streak); a save
 * reached disk again after failures ("diskBack").
 */
export type SaveEvent = 'browserFull' | 'diskFailed' | 'diskBack';

let onSaveEvent: (event: SaveEvent) => void = () => {};

/** The shell says here how it tells the user. */
export function connectSaveEvents(listener: (event: SaveEvent) => void): void {
  onSaveEvent = listener;
}

/** A write to browser storage failed since the last one that succeeded. */
let STORE_FAILING = false;

/**
 * Replaces the whole document (host copy, restored backup, erase). The revision
 * never goes backwards, so the replacement outranks every copy saved before it.
 */
export function replaceBooks(books: Books): void {
  const floor = S ? revOf(S) : 0;
  if (revOf(books) < floor) (books as { rev?: number }).rev = floor;
  S = books;
}

export function readStored(): string | null {
  try {
    const text = localStorage.getItem(KEY);
    return text ? text : null;
  } catch {
    return null;
  }
}

/**
 * Stores the text under the key. When the browser refuses (full store, storage
 * switched off) and the host keeps a copy (Windows, Android), the old value is
 * removed, so an out-of-date copy can never win at the next start. In a plain
 * browser it is the only copy, so the older books stay.
 */
export function writeStored(json: string): boolean {
  try {
    localStorage.setItem(KEY, json);
    return true;
  } catch {
    if (HOST !== 'web') {
      try {
        localStorage.removeItem(KEY);
      } catch {
        // Storage unusable altogether: the document lives on in memory and at the host.
      }
    }
    return false;
  }
}

/** Tells a plain-browser user once per failing streak that changes are no longer kept. */
function noteStoreWrite(ok: boolean): void {
  if (ok) {
    STORE_FAILING = false;
    return;
  }
  if (STORE_FAILING) return;
  STORE_FAILING = true;
  if (HOST === 'web') onSaveEvent('browserFull');
}

/** The launcher's copy, read synchronously so nothing is drawn before it is in. */
function fetchLauncherCopy(): string | null {
  try {
    const xhr = new XMLHttpRequest();
    xhr.open('GET', STATE_URL, false);
    xhr.send();
    if (xhr.status === 200 && xhr.responseText.length > SHORTEST_STATE) return xhr.responseText;
  } catch {
    // Launcher gone or refusing: the page carries on with what it has.
  }
  return null;
}

/** Whether the launcher kept the document: any answer but success, or none, is a failure. */
async function postToLauncher(json: string): Promise<boolean> {
  const res = await fetch(STATE_URL, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: json });
  return res.ok;
}

const disk = createDiskSync(postToLauncher, (status) => onSaveEvent(status === 'failed' ? 'diskFailed' : 'diskBack'));

function sendToHost(json: string): void {
  if (HOST === 'android') hostPost({ cmd: 'state', data: json });
  else if (HOST === 'win') disk.send(json);
}

const handover = createHandover((json) => sendToHost(json));

export function pushState(json: string): void {
  if (!STATE_SYNC) return;
  handover.push(json);
}

/**
 * Stores the whole document and hands it over; every change calls this. Gives
 * whether browser storage took it (the host gets it either way).
 */
export function save(): boolean {
  stampRevision(S);
  const json = JSON.stringify(S);
  const stored = writeStored(json);
  noteStoreWrite(stored);
  pushState(json);
  return stored;
}

/** Ends the Android waiting state; from now on every save reaches the host. */
export function startSyncing(): void {
  STATE_SYNC = true;
}

/** The open project: the one named by `activeId`, else the first. */
export function P(): Project {
  return S.projects.find((p) => p.id === S.activeId) ?? (S.projects[0] as Project);
}

export function partnerName(p: Project, id: string | null | undefined): string {
  const partner = p.partners.find((x) => x.id === id);
  return partner && partner.name ? partner.name : '—';
}

/** Picks the stored text to open on Windows: browser storage unless the launcher's copy is newer. */
function windowsStartText(stored: string | null): string | null {
  const launcher = fetchLauncherCopy();
  if (launcher === null) return stored;
  if (stored === null) {
    writeStored(launcher);
    LS_HAD_DATA = true;
    return launcher;
  }
  if (hostCopyWins(readDocument(stored), readDocument(launcher))) {
    writeStored(launcher);
    return launcher;
  }
  return stored;
}

/** Runs once as the page script starts, before anything is drawn. */
export function startStorage(): void {
  HOST = detectHost({ hasBridge: hasHostObject(), hostname: location.hostname, port: location.port });
  STATE_SYNC = HOST !== 'android';
  let text = readStored();
  LS_HAD_DATA = text !== null;
  if (HOST === 'win') {
    text = windowsStartText(text);
    setInterval(() => {
      // The ping only keeps the launcher alive; a lost one needs no word of its own.
      // If the launcher is gone, the books not yet on disk are what matter, and the disk
      // retry below tells the user about those ("Could not save to disk…").
      fetch(PING_URL).catch(() => undefined);
      disk.retry();
    }, PING_EVERY_MS);
  }
  const own = readDocument(text);
  OWN_ACCEPTED = own !== null;
  S = own ? applyStartDefaults(own) : acceptDocument(null);
}
