// Runs the real launcher on a fresh data folder and drives the page in Debian's
// Chromium. The launcher's port is fixed, so only one launcher runs at a time.
import { spawn, type ChildProcess } from 'node:child_process';
import { connect } from 'node:net';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, afterEach, before } from 'node:test';
import { chromium, type Browser, type BrowserContext, type Page } from 'playwright-core';
import { buildSample } from '../../src/core/index.ts';

const webRoot = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const LAUNCHER = process.env.KAVORA_LAUNCHER ?? join(webRoot, '..', 'build', 'bin', 'DovrelKavora');
export const BASE = 'http://127.0.0.1:47321/';
export const ARTIFACTS = join(webRoot, 'test-artifacts');
const KEY = 'kavora_v1';

export interface Launcher {
  root: string;
  dataDir: string;
  booksPath: string;
  proc: ChildProcess;
  alive(): boolean;
  books(): string | null;
  /** Removes books.json, so the next page opens the sample books again. */
  forgetBooks(): void;
  stop(): Promise<void>;
}

const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms));

async function pingStatus(): Promise<number> {
  try {
    const res = await fetch(`${BASE}api/ping`, { headers: { Host: '127.0.0.1:47321' } });
    return res.status;
  } catch {
    return 0;
  }
}

/** Whether something listens on the port; a bare connection does not move a launcher's activity clock. */
function portTaken(): Promise<boolean> {
  return new Promise((resolve) => {
    const socket = connect(47321, '127.0.0.1');
    socket.once('connect', () => {
      socket.destroy();
      resolve(true);
    });
    socket.once('error', () => resolve(false));
  });
}

/** Waits until no other launcher listens on the port (an idle one exits within 85 s). */
async function waitForFreePort(): Promise<void> {
  for (let i = 0; i < 200; i++) {
    if (!(await portTaken())) return;
    await sleep(500);
  }
  throw new Error('another launcher keeps answering on 127.0.0.1:47321');
}

export async function startLauncher(opts: { books?: string } = {}): Promise<Launcher> {
  if (!existsSync(LAUNCHER)) throw new Error(`launcher not built: ${LAUNCHER}`);
  await waitForFreePort();
  const root = mkdtempSync(join(tmpdir(), 'kavora-e2e-'));
  const appData = join(root, 'appdata');
  const emptyPath = join(root, 'nobin');
  for (const dir of [appData, join(root, 'local'), join(root, 'home'), emptyPath]) mkdirSync(dir, { recursive: true });
  const dataDir = join(appData, 'DovrelKavora');
  const booksPath = join(dataDir, 'books.json');
  if (opts.books !== undefined) {
    mkdirSync(dataDir, { recursive: true });
    writeFileSync(booksPath, opts.books);
  }
  const proc = spawn(LAUNCHER, [], {
    env: {
      APPDATA: appData,
      LOCALAPPDATA: join(root, 'local'),
      HOME: join(root, 'home'),
      PATH: emptyPath,
      // Serve from the build tree instead of installing and handing over to the installed copy.
      KAVORA_NO_INSTALL: '1',
    },
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  let exited = false;
  proc.on('exit', () => (exited = true));
  for (let i = 0; i < 100 && (await pingStatus()) !== 204; i++) {
    if (exited) throw new Error('launcher exited at start');
    await sleep(100);
  }
  if (exited || (await pingStatus()) !== 204) throw new Error('launcher did not answer /api/ping');
  return {
    root,
    dataDir,
    booksPath,
    proc,
    alive: () => !exited,
    books: () => (existsSync(booksPath) ? readFileSync(booksPath, 'utf8') : null),
    forgetBooks: () => rmSync(booksPath, { force: true }),
    async stop() {
      if (!exited) {
        proc.kill('SIGTERM');
        for (let i = 0; i < 50 && !exited; i++) await sleep(100);
        if (!exited) proc.kill('SIGKILL');
      }
      rmSync(root, { recursive: true, force: true });
    },
  };
}

export function launchBrowser(): Promise<Browser> {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: [
      '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync',
    ],
  });
}

export interface PageOptions {
  width?: number;
  height?: number;
  colorScheme?: 'light' | 'dark';
  hash?: string;
  initScript?: string;
  /** Runs on the new context before the page is opened (routes, for example). */
  prepare?: (context: BrowserContext) => Promise<unknown>;
  /** A phone: touch, and a layout viewport that widens to fit content that overflows. */
  mobile?: boolean;
  /** Return once the page script has run, without waiting for fonts and images (the load event). */
  early?: boolean;
  /** Leave the welcome sheet that a new user gets half a second after start; closed otherwise. */
  keepWelcome?: boolean;
}

/**
 * A document with no project of the user's own and an unanswered welcome opens the
 * welcome sheet 500 ms after start. Tests of other screens wait for it and close it, so
 * it never lands on top of what they are doing.
 */
export async function settleWelcome(page: Page): Promise<void> {
  const due = await page.evaluate(() => {
    const S = (window as unknown as { kavora: { S: { welcomeV?: number; projects: { sample?: boolean }[] } } }).kavora.S;
    return S.welcomeV !== 2 && !S.projects.some((p) => !p.sample);
  });
  if (!due) return;
  await page.waitForSelector('#layer .welcome', { timeout: 5000 });
  await page.evaluate(() => (window as unknown as { kavora: { closeSheet(): void } }).kavora.closeSheet());
}

export async function openPage(browser: Browser, opts: PageOptions = {}): Promise<{ context: BrowserContext; page: Page }> {
  const context = await browser.newContext({
    acceptDownloads: true,
    viewport: { width: opts.width ?? 1280, height: opts.height ?? 900 },
    colorScheme: opts.colorScheme ?? 'light',
    ...(opts.mobile ? { isMobile: true, hasTouch: true, deviceScaleFactor: 2 } : {}),
  });
  if (opts.initScript) await context.addInitScript(opts.initScript);
  if (opts.prepare) await opts.prepare(context);
  const page = await context.newPage();
  const errors: string[] = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  (page as Page & { errors?: string[] }).errors = errors;
  await page.goto(BASE + (opts.hash ? `#${opts.hash}` : ''), { waitUntil: opts.early ? 'domcontentloaded' : 'load' });
  await page.waitForFunction(() => 'kavora' in window);
  if (!opts.keepWelcome) await settleWelcome(page);
  return { context, page };
}

export function pageErrors(page: Page): string[] {
  return (page as Page & { errors?: string[] }).errors ?? [];
}

/** Reloads and waits until the page script has run again. */
export async function reload(page: Page, opts: { keepWelcome?: boolean } = {}): Promise<void> {
  await page.reload();
  await page.waitForFunction(() => 'kavora' in window);
  if (!opts.keepWelcome) await settleWelcome(page);
}

/**
 * Waits until every chart box of the view holds a drawn chart or its message: the
 * charts wait for the web fonts, so they may come a little after the page script.
 */
export async function chartsDrawn(page: Page): Promise<void> {
  await page.waitForFunction(() => {
    const lib = (window as unknown as { Chart?: { getChart(c: HTMLCanvasElement): unknown } }).Chart;
    const boxes = [...document.querySelectorAll('.chartbox')];
    return boxes.length > 0 && boxes.every((b) => {
      const canvas = b.querySelector('canvas');
      return b.querySelector('.chartmsg') !== null || (!!lib && !!canvas && lib.getChart(canvas) !== undefined);
    });
  }, undefined, { timeout: 10_000 });
}

export function storedBooks(page: Page): Promise<string | null> {
  return page.evaluate((key) => localStorage.getItem(key), KEY);
}

export function setStoredBooks(page: Page, text: string | null): Promise<void> {
  return page.evaluate(
    ([key, value]) => (value === null ? localStorage.removeItem(key as string) : localStorage.setItem(key as string, value)),
    [KEY, text],
  );
}

/** Fills browser storage with filler values until less than 256 characters fit; returns the room left. */
export function fillBrowserStorage(page: Page): Promise<number> {
  return page.evaluate(() => {
    let size = 1 << 20;
    let n = 0;
    while (size >= 256) {
      try {
        localStorage.setItem(`filler${n++}`, 'x'.repeat(size));
      } catch {
        size = Math.floor(size / 2);
      }
    }
    return size;
  });
}

export function emptyFillers(page: Page): Promise<void> {
  return page.evaluate(() => {
    for (const key of Object.keys(localStorage)) if (key.startsWith('filler')) localStorage.removeItem(key);
  });
}

/**
 * Changes the open house's name and adds a note larger than the room left in a
 * full browser storage, then saves and redraws.
 */
export function saveLargerBooks(page: Page, name: string): Promise<void> {
  return page.evaluate((houseName) => {
    const k = (window as unknown as { kavora: { S: Record<string, unknown> & { projects: { name: string }[]; activeId: string }; save(): void; render(): void } }).kavora;
    const open = k.S.projects.find((p) => (p as { id?: string }).id === k.S.activeId) ?? k.S.projects[0];
    (open as { name: string }).name = houseName;
    k.S.notes = 'n'.repeat(4000);
    k.save();
    k.render();
  }, name);
}

/** Every POST of the books to the launcher, with the time it left the page. */
export function recordStatePosts(page: Page): { at: number; body: string }[] {
  const posts: { at: number; body: string }[] = [];
  page.on('request', (req) => {
    if (req.method() === 'POST' && req.url() === `${BASE}api/state`) posts.push({ at: Date.now(), body: req.postData() ?? '' });
  });
  return posts;
}

export async function waitFor(check: () => boolean | Promise<boolean>, ms = 5000, what = 'condition'): Promise<void> {
  const until = Date.now() + ms;
  while (Date.now() < until) {
    if (await check()) return;
    await sleep(50);
  }
  throw new Error(`timed out waiting for ${what}`);
}

export function artifact(name: string): string {
  mkdirSync(ARTIFACTS, { recursive: true });
  return join(ARTIFACTS, name);
}

export { sleep };

/**
 * One launcher and one browser shared by every test of a file: started before the
 * first test and stopped after the last. A test that changes the books hands them
 * to the launcher, so books.json is removed after each test and the next one
 * starts from the sample books again.
 */
export function launcherAndBrowserPerFile(): { readonly launcher: Launcher; readonly browser: Browser } {
  let launcher: Launcher | undefined;
  let browser: Browser | undefined;
  before(async () => {
    launcher = await startLauncher();
    browser = await launchBrowser();
  });
  afterEach(() => launcher?.forgetBooks());
  after(async () => {
    await browser?.close();
    await launcher?.stop();
  });
  return {
    get launcher() {
      if (!launcher) throw new Error('the launcher is started before the first test');
      return launcher;
    },
    get browser() {
      if (!browser) throw new Error('the browser is started before the first test');
      return browser;
    },
  };
}

/** A fresh page opened on `books` (in Roman Urdu when asked) and showing `view`. */
export async function openWithBooks(
  browser: Browser, books: string, view: string, lang: 'en' | 'ur' = 'en', opts: PageOptions = {},
): Promise<Page> {
  const { page } = await openPage(browser, opts);
  await setStoredBooks(page, lang === 'ur' ? JSON.stringify({ ...JSON.parse(books), uiLang: 'ur', guideLang: 'ur' }) : books);
  await reload(page);
  await page.evaluate((v) => (window as unknown as { kavora: { go(v: string): void } }).kavora.go(v), view);
  return page;
}

let freshRev = 1e12;

/**
 * An init script that starts the page on a freshly built sample document, whatever the
 * earlier tests of the file left at the shared launcher: the document goes into browser
 * storage once per tab (a reload keeps what the page saved since) with a revision above
 * every copy saved before it.
 */
export function freshBooksScript(): string {
  const doc = buildSample() as ReturnType<typeof buildSample> & { rev?: number };
  freshRev += 1e6;
  doc.rev = freshRev;
  const json = JSON.stringify(doc);
  return `if (!sessionStorage.getItem('kavora-seeded')) { sessionStorage.setItem('kavora-seeded', '1'); localStorage.setItem(${JSON.stringify(KEY)}, ${JSON.stringify(json)}); }`;
}
