// Smoke test of DovrelKavora.exe under Wine, in a fresh Wine prefix inside the build folder.
//
//   node smoke.mjs --exe DovrelKavora.exe --helpers <folder of the Windows test helpers>
//                  --icon DovrelKavora.ico --work <scratch folder> --wine <wine64 loader>
//
// It starts the executable, talks to it over HTTP, installs it from a download folder into a
// LOCALAPPDATA whose name holds every quote character PowerShell knows and Urdu letters, and
// removes it again. PowerShell is not part of Wine: a stand-in records every command line the
// launcher starts it with, so the scripts' text and quoting are checked here; what they do on
// Windows is checked by hand (see the README). Run it in a private network namespace.

import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, openSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import { dirname, join, relative } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

const options = {};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
for (const name of ['exe', 'helpers', 'icon', 'work', 'wine']) {
  if (!options[name]) throw new Error(`missing --${name}`);
}
if (!existsSync(options.wine)) throw new Error(`Wine not found at ${options.wine}: run scripts/setup.sh`);

const work = options.work;
const prefix = join(work, 'prefix');
const psLog = join(work, 'powershell-command-lines.txt');
const wineLog = join(work, 'wine-output.txt');
const wineserver = join(dirname(options.wine), 'wineserver');
const started = Date.now();

// A Unix path as Wine's drive Z: shows it.
const winPath = (unixPath) => 'Z:' + unixPath.replaceAll('/', '\\');

const wineEnv = {
  PATH: process.env.PATH,
  HOME: join(work, 'home'),
  LANG: 'C.UTF-8',
  WINEPREFIX: prefix,
  WINEDEBUG: '-all',
  // No Mono or Gecko installers, no menu entries or browsers on the host, and our stand-in
  // instead of Wine's own powershell.exe.
  WINEDLLOVERRIDES: 'mscoree,mshtml=;winemenubuilder.exe=d;winebrowser.exe=d;powershell.exe=n',
  KAVORA_FAKE_POWERSHELL_LOG: winPath(psLog),
};

function log(message) {
  console.log(`[${((Date.now() - started) / 1000).toFixed(1)} s] ${message}`);
}

// Runs a Wine command to its end (bounded); its output goes to the log file, so a program
// it leaves running cannot hold this script's pipes open.
function wine(args, { env = {}, timeoutSeconds = 60 } = {}) {
  const out = openSync(wineLog, 'a');
  const result = spawnSync(options.wine, args, {
    env: { ...wineEnv, ...env },
    stdio: ['ignore', out, out],
    timeout: timeoutSeconds * 1000,
  });
  if (result.error) throw result.error;
  return result.status;
}

function stopWine() {
  spawnSync(wineserver, ['-k'], { env: wineEnv, stdio: 'ignore', timeout: 30_000 });
}

// The launcher serves only processes of its own user; a Linux process is none under Wine, so
// requests go through a relay that runs inside Wine, as a browser would.
const RELAY_PORT = 47322;

function startRelay() {
  spawn(options.wine, [join(options.helpers, 'tcp_relay.exe'), String(RELAY_PORT)], { env: wineEnv, stdio: 'ignore' });
}

function portOpen(port) {
  return new Promise((resolve) => {
    const socket = net.connect({ host: '127.0.0.1', port }, () => {
      socket.destroy();
      resolve(true);
    });
    socket.on('error', () => resolve(false));
  });
}

async function waitForPort(port, open, seconds) {
  for (const deadline = Date.now() + seconds * 1000; Date.now() < deadline; await sleep(200)) {
    if ((await portOpen(port)) === open) return true;
  }
  return false;
}

function request(method, path, { headers = {}, body } = {}) {
  return new Promise((resolve) => {
    const req = http.request(
      { host: '127.0.0.1', port: RELAY_PORT, method, path, headers: { Host: '127.0.0.1:47321', ...headers }, timeout: 5000 },
      (res) => {
        const chunks = [];
        res.on('data', (chunk) => chunks.push(chunk));
        res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
      },
    );
    req.on('error', () => resolve({ status: 0, headers: {}, body: Buffer.alloc(0) }));
    req.on('timeout', () => req.destroy());
    if (body !== undefined) req.write(body);
    req.end();
  });
}

async function waitForPing(answering, seconds) {
  const deadline = Date.now() + seconds * 1000;
  while (Date.now() < deadline) {
    if (((await request('GET', '/api/ping')).status === 204) === answering) return true;
    await sleep(200);
  }
  return false;
}

// Every file below `folder` with its bytes, as one comparable object.
function snapshot(folder) {
  const files = {};
  const walk = (dir) => {
    for (const entry of readdirSync(dir, { withFileTypes: true })) {
      const path = join(dir, entry.name);
      if (entry.isDirectory()) walk(path);
      else files[relative(folder, path)] = readFileSync(path).toString('base64');
    }
  };
  walk(folder);
  return files;
}

// PowerShell's reading of a single-quoted string starting at `at`: a quote character
// followed by another stands for the second; a lone one ends the string.
const QUOTES = new Set(["'", '\u2018', '\u2019', '\u201A', '\u201B']);
function readPsLiteral(text, at) {
  const chars = [...text.slice(at)];
  assert.ok(QUOTES.has(chars[0]), `no literal at ${text.slice(at, at + 20)}`);
  let value = '';
  for (let i = 1; i < chars.length; i++) {
    if (QUOTES.has(chars[i])) {
      if (!QUOTES.has(chars[i + 1])) return { value, rest: chars.slice(i + 1).join('') };
      value += chars[++i];
    } else {
      value += chars[i];
    }
  }
  throw new Error('literal never closed');
}

function assignedLiteral(script, variable) {
  const lead = `$${variable} = `;
  const at = script.split('\r\n').find((line) => line.startsWith(lead));
  assert.ok(at, `no assignment of $${variable}`);
  const { value, rest } = readPsLiteral(at, lead.length);
  assert.equal(rest, '', `text after the literal of $${variable}`);
  return value;
}

let psLinesSeen = 0;
const psLines = () => (existsSync(psLog) ? readFileSync(psLog, 'utf8').split('\n').filter(Boolean) : []);
// The scripts PowerShell was started with since the last call, after checking each command
// line. A script started without waiting may come a moment after the launcher has ended.
async function newScripts(expected) {
  for (let waited = 0; psLines().length < psLinesSeen + expected && waited < 15_000; waited += 200) await sleep(200);
  await sleep(500);  // and nothing more turns up
  const lines = psLines();
  const fresh = lines.slice(psLinesSeen);
  psLinesSeen = lines.length;
  return fresh.map((line) => {
    const lead =
      '"C:\\windows\\system32\\WindowsPowerShell\\v1.0\\powershell.exe" -NoProfile -NonInteractive ' +
      '-ExecutionPolicy Bypass -WindowStyle Hidden -EncodedCommand ';
    assert.equal(line.slice(0, lead.length).toLowerCase(), lead.toLowerCase(), 'started by full path with fixed switches');
    const encoded = line.slice(lead.length);
    assert.match(encoded, /^[A-Za-z0-9+/]+=*$/);
    return Buffer.from(encoded, 'base64').toString('utf16le');
  });
}

async function main() {
  rmSync(work, { recursive: true, force: true });
  mkdirSync(join(work, 'home'), { recursive: true });

  log('creating the Wine prefix');
  assert.equal(wine(['wineboot', '-i'], { timeoutSeconds: 180 }), 0, 'wineboot');
  log('Wine prefix ready');
  const windows = join(prefix, 'drive_c', 'windows');
  copyFileSync(join(options.helpers, 'fake_powershell.exe'), join(windows, 'system32', 'WindowsPowerShell', 'v1.0', 'powershell.exe'));
  const users = readdirSync(join(prefix, 'drive_c', 'users')).filter((name) => name !== 'Public');
  assert.equal(users.length, 1, `one user profile: ${users}`);
  const user = users[0];
  const profile = join(prefix, 'drive_c', 'users', user);
  const dataFolder = join(profile, 'AppData', 'Roaming', 'DovrelKavora');
  const exeBytes = readFileSync(options.exe);

  // --- Served from where it was built ---------------------------------------------------
  startRelay();
  assert.ok(await waitForPort(RELAY_PORT, true, 30), 'the relay listens');
  const serveHere = { KAVORA_NO_INSTALL: '1' };
  const first = spawn(options.wine, [options.exe], { env: { ...wineEnv, ...serveHere }, stdio: 'ignore' });
  assert.ok(await waitForPing(true, 60), 'the launcher answers /api/ping');
  log('the launcher serves');
  const page = await request('GET', '/');
  assert.equal(page.status, 200);
  assert.equal(page.headers['content-type'], 'text/html; charset=utf-8');
  assert.match(page.body.toString(), /<html/i);
  const cookie = (page.headers['set-cookie'] ?? [])[0]?.split(';')[0];
  assert.match(cookie ?? '', /^kavora_key=[0-9a-f]{64}$/);
  assert.equal((await request('GET', '/icon.png')).status, 200);

  const document = JSON.stringify({ projects: [{ name: 'Plot 7, Bahria \u0679\u0627\u0624\u0646' }], rev: 4 });
  const saved = await request('POST', '/api/state', {
    headers: { Cookie: cookie, 'Content-Type': 'application/json' },
    body: document,
  });
  assert.equal(saved.status, 204, 'the document is stored');
  assert.equal(readFileSync(join(dataFolder, 'books.json'), 'utf8'), document);
  const backups = readdirSync(join(dataFolder, 'backups'));
  assert.equal(backups.length, 1);
  assert.match(backups[0], /^books-\d{4}-\d{2}-\d{2}\.json$/);
  assert.equal(readFileSync(join(dataFolder, 'backups', backups[0]), 'utf8'), document);
  const back = await request('GET', '/api/state', { headers: { Cookie: cookie } });
  assert.equal(back.status, 200);
  assert.equal(back.body.toString(), document);
  assert.equal((await request('GET', '/api/state')).status, 403, 'no cookie, no books');

  assert.equal(wine([options.exe], { env: serveHere, timeoutSeconds: 30 }), 0, 'a second start exits');
  assert.equal(readFileSync(join(dataFolder, 'books.json'), 'utf8'), document);
  assert.ok(await waitForPing(true, 1), 'the first instance still serves');
  assert.ok(!existsSync(join(profile, 'AppData', 'Local', 'Programs', 'DovrelKavora')), 'KAVORA_NO_INSTALL installs nothing');
  assert.equal((await newScripts(0)).length, 0);
  stopWine();
  first.kill();
  assert.ok(await waitForPort(47321, false, 20), 'the port is free again');
  log('served, saved, refused a second instance');

  // --- Installed from a download folder -------------------------------------------------
  const awkward = `Kavora O'Brien \u2019\u2018\u201A\u201B$\`%&^()[] \u0627\u0631\u062F\u0648`;
  const localWin = `C:\\users\\${user}\\${awkward}\\Local`;
  mkdirSync(join(profile, awkward, 'Local'), { recursive: true });
  const envFile = join(work, 'env.txt');
  const roamingWin = `C:\\users\\${user}\\${awkward}\\Roaming`;
  mkdirSync(join(profile, awkward, 'Roaming'), { recursive: true });
  writeFileSync(envFile, `LOCALAPPDATA=${localWin}\nAPPDATA=${roamingWin}\n`);
  const awkwardData = join(profile, awkward, 'Roaming', 'DovrelKavora');
  const folderWin = `${localWin}\\Programs\\DovrelKavora`;
  const installedWin = `${folderWin}\\DovrelKavora.exe`;
  const installFolder = join(profile, awkward, 'Local', 'Programs', 'DovrelKavora');
  mkdirSync(join(profile, 'Downloads'), { recursive: true });
  copyFileSync(options.exe, join(profile, 'Downloads', 'DovrelKavora.exe'));
  const withEnv = (...args) =>
    wine([join(options.helpers, 'with_env.exe'), winPath(envFile), ...args], { timeoutSeconds: 60 });

  startRelay();
  assert.ok(await waitForPort(RELAY_PORT, true, 30), 'the relay listens');
  assert.equal(withEnv(`C:\\users\\${user}\\Downloads\\DovrelKavora.exe`), 0, 'the downloaded copy hands over and exits');
  assert.ok(await waitForPing(true, 30), 'the installed copy answers');
  log('installed and handed over');
  assert.deepEqual(readFileSync(join(installFolder, 'DovrelKavora.exe')), exeBytes, 'byte-equal copy');
  assert.deepEqual(readFileSync(join(installFolder, 'DovrelKavora.ico')), readFileSync(options.icon));
  assert.deepEqual(readdirSync(installFolder).sort(), ['DovrelKavora.exe', 'DovrelKavora.ico'], 'no ".new" left');
  const [installScript, ...extraInstall] = await newScripts(1);
  assert.equal(extraInstall.length, 0, 'one install script');
  assert.equal(assignedLiteral(installScript, 'exe'), installedWin);
  assert.equal(assignedLiteral(installScript, 'folder'), folderWin);
  assert.equal(assignedLiteral(installScript, 'icon'), `${folderWin}\\DovrelKavora.ico`);
  assert.ok(installScript.includes("[Environment]::GetFolderPath('Desktop'), [Environment]::GetFolderPath('Programs')"));
  assert.ok(installScript.includes("-Name 'UninstallString' -PropertyType String -Value ('\"' + $exe + '\" --uninstall')"));

  // The installed copy keeps the books under an APPDATA of the same awkward name.
  const cookieThere = ((await request('GET', '/')).headers['set-cookie'] ?? [])[0]?.split(';')[0];
  const savedThere = await request('POST', '/api/state', {
    headers: { Cookie: cookieThere, 'Content-Type': 'application/json' },
    body: document,
  });
  assert.equal(savedThere.status, 204);
  assert.equal(readFileSync(join(awkwardData, 'books.json'), 'utf8'), document);
  assert.equal(readdirSync(join(awkwardData, 'backups')).length, 1);

  // --- Removal refused while it runs ----------------------------------------------------
  assert.equal(withEnv(installedWin, '--uninstall'), 0);
  const [refusal, ...extraRefusal] = await newScripts(1);
  assert.equal(extraRefusal.length, 0);
  assert.ok(refusal.includes('Close Dovrel Kavora first'), refusal);
  assert.ok(!refusal.includes('Remove-Item'), 'nothing is removed while the launcher runs');
  assert.ok(existsSync(join(installFolder, 'DovrelKavora.exe')));
  assert.ok(await waitForPing(true, 1));
  log('removal refused while running');

  // --- Removal ----------------------------------------------------------------------------
  stopWine();
  assert.ok(await waitForPort(47321, false, 20), 'the port is free again');
  const books = snapshot(awkwardData);
  assert.ok('books.json' in books);
  assert.equal(withEnv(installedWin, '--uninstall'), 0);
  const [removal, ...extraRemoval] = await newScripts(1);
  assert.equal(extraRemoval.length, 0, 'one removal script');
  assert.equal(assignedLiteral(removal, 'folder'), folderWin);
  assert.equal(assignedLiteral(removal, 'data'), `${roamingWin}\\DovrelKavora`);
  assert.match(removal, /\r\n\$launcher = Get-Process -Id [1-9]\d*\r\n/);
  assert.ok(removal.includes('Remove-Item -LiteralPath $link -Force'));
  assert.ok(removal.includes('Remove-Item -LiteralPath $key -Recurse -Force'));
  assert.ok(removal.includes('[IO.Path]::Combine($folder, $file)'));
  assert.deepEqual(snapshot(awkwardData), books, 'the data folder is byte-identical');
  log('removal script checked, books kept');

  stopWine();
  rmSync(work, { recursive: true, force: true });
  log('passed');
}

main().catch((error) => {
  stopWine();
  console.error(error);
  console.error(`Wine's output: ${wineLog}`);
  process.exit(1);
});
