// Runs the real launcher on a fresh data folder and drives the page in Debian's
// Chromium. The launcher's port is fixed, so only one launcher runs at a time.
import { spawn, type ChildProcess } from 'node:child_process';
import { connect } from 'node:net';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import { chromium, type Browser, type BrowserContext, type Page } from 'playwright-core';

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
    env: { APPDATA: appData, LOCALAPPDATA: join(root, 'local'), HOME: join(root, 'home'), PATH: emptyPath },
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
}

export async function openPage(browser: Browser, opts: PageOptions = {}): Promise<{ context: BrowserContext; page: Page }> {
  const context = await browser.newContext({
    acceptDownloads: true,
    viewport: { width: opts.width ?? 1280, height: opts.height ?? 900 },
    colorScheme: opts.colorScheme ?? 'light',
  });
  if (opts.initScript) await context.addInitScript(opts.initScript);
  const page = await context.newPage();
  const errors: string[] = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  (page as Page & { errors?: string[] }).errors = errors;
  await page.goto(BASE + (opts.hash ? `#${opts.hash}` : ''));
  await page.waitForFunction(() => 'kavora' in window);
  return { context, page };
}

export function pageErrors(page: Page): string[] {
  return (page as Page & { errors?: string[] }).errors ?? [];
}

/** Reloads and waits until the page script has run again. */
export async function reload(page: Page): Promise<void> {
  await page.reload();
  await page.waitForFunction(() => 'kavora' in window);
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
 * first test and stopped after the last.
 */
export function launcherAndBrowserPerFile(): { readonly launcher: Launcher; readonly browser: Browser } {
  let launcher: Launcher | undefined;
  let browser: Browser | undefined;
  before(async () => {
    launcher = await startLauncher();
    browser = await launchBrowser();
  });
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
