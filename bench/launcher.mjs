// Launcher benchmark: static GET latency of the page; the time to save books of 1, 10 and
// 50 MB beside two floors measured in the same run: the disk's (the same bytes written and
// fsynced twice with dd, as a save writes the books file and the day's backup) and the
// network's (the same body POSTed to a local server that discards it); and the launcher's
// memory while 200 uploads of 5 MB run, 48 at a time.
//   node bench/launcher.mjs        (after the build; uses build/bin/DovrelKavora)
import { spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { once } from 'node:events';
import http from 'node:http';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
const binary = join(root, 'build', 'bin', 'DovrelKavora');
const HOST = '127.0.0.1:47321';
const agent = new http.Agent({ keepAlive: true, maxSockets: 1 });

function request(method, path, headers = {}, body, { port = 47321, via = agent } = {}) {
  return new Promise((resolve, reject) => {
    const started = process.hrtime.bigint();
    const req = http.request({ host: '127.0.0.1', port, method, path, agent: via, headers: { Host: HOST, ...headers } }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks),
        ms: Number(process.hrtime.bigint() - started) / 1e6 }));
    });
    req.on('error', reject);
    if (body) req.end(body); else req.end();
  });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const percentile = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function waitForLauncher() {
  for (let i = 0; i < 200; i++) {
    try { if ((await request('GET', '/api/ping')).status === 204) return; } catch { /* not up yet */ }
    await sleep(25);
  }
  throw new Error('launcher did not start');
}

function ddFloorMs(folder, bytes) {
  const file = join(folder, 'floor.bin');
  const started = process.hrtime.bigint();
  for (let copy = 0; copy < 2; copy++) {
    const dd = spawnSync('dd', ['if=/dev/zero', `of=${file}`, 'bs=1M', `count=${bytes / 1_000_000}`, 'iflag=count_bytes', 'conv=fsync'], { stdio: 'ignore' });
    if (dd.status !== 0) throw new Error('dd failed');
  }
  return Number(process.hrtime.bigint() - started) / 1e6;
}

// A server in a process of its own that reads every body and throws it away.
async function startDiscardServer() {
  const child = spawn(process.execPath, ['-e', `
    const http = require('node:http');
    const server = http.createServer((req, res) => {
      req.on('data', () => {});
      req.on('end', () => { res.statusCode = 204; res.end(); });
    });
    server.listen(0, '127.0.0.1', () => console.log(server.address().port));
  `], { stdio: ['ignore', 'pipe', 'inherit'] });
  const [line] = await once(child.stdout, 'data');
  return { child, port: Number(String(line).trim()), agent: new http.Agent({ keepAlive: true, maxSockets: 1 }) };
}

function memoryKb(pid) {
  const status = readFileSync(`/proc/${pid}/status`, 'utf8');
  const field = (name) => Number(status.match(new RegExp(`${name}:\\s+(\\d+)`))[1]);
  return { rss: field('VmRSS'), peak: field('VmHWM') };
}

function documentOf(bytes) {
  const document = Buffer.alloc(bytes, 0x61);
  document.write('{"v":1,"x":"', 0);
  document.write('"}', bytes - 2);
  return document;
}

const temp = mkdtempSync(join(tmpdir(), 'kavora-bench-'));
mkdirSync(join(temp, 'empty-path'));
const launcher = spawn(binary, [], {
  env: {
    APPDATA: join(temp, 'roaming'),
    LOCALAPPDATA: join(temp, 'local'),
    HOME: temp,
    PATH: join(temp, 'empty-path'),
    KAVORA_NO_INSTALL: '1',
  },
  stdio: 'ignore',
});
const discard = await startDiscardServer();
try {
  await waitForLauncher();
  const page = await request('GET', '/');
  const cookie = String(page.headers['set-cookie']).split(';')[0];
  const saveHeaders = { 'Content-Type': 'application/json', Cookie: cookie, Origin: 'http://127.0.0.1:47321' };

  for (let i = 0; i < 50; i++) await request('GET', '/');  // warm-up
  const latencies = [];
  for (let i = 0; i < 2000; i++) latencies.push((await request('GET', '/')).ms);
  latencies.sort((a, b) => a - b);
  console.log(`static GET / (${page.body.length} bytes), 2000 requests: median ${median(latencies).toFixed(3)} ms, p99 ${percentile(latencies, 0.99).toFixed(3)} ms`);

  console.log('save (POST /api/state) beside dd (conv=fsync, twice) and a discarding server, median of 5:');
  for (const megabytes of [1, 10, 50]) {
    const document = documentOf(megabytes * 1_000_000);
    const saves = [], floors = [], posts = [];
    for (let run = 0; run < 5; run++) {
      const answer = await request('POST', '/api/state', saveHeaders, document);
      if (answer.status !== 204) throw new Error(`save answered ${answer.status}`);
      saves.push(answer.ms);
      floors.push(ddFloorMs(temp, document.length));
      posts.push((await request('POST', '/', { 'Content-Type': 'application/json' }, document, discard)).ms);
    }
    const save = median(saves), floor = median(floors), post = median(posts);
    console.log(`  ${String(megabytes).padStart(2)} MB: save ${save.toFixed(1)} ms, dd ${floor.toFixed(1)} ms, discard ${post.toFixed(1)} ms, ` +
      `save / (dd + discard) ${(save / (floor + post)).toFixed(2)}`);
  }

  // Resets the peak resident size (VmHWM) so it covers the uploads alone.
  try { writeFileSync(`/proc/${launcher.pid}/clear_refs`, '5'); } catch { /* older kernel: the peak covers the whole run */ }
  const before = memoryKb(launcher.pid);
  const uploads = new http.Agent({ keepAlive: true, maxSockets: 48 });
  const fiveMb = documentOf(5_000_000);
  let highest = before.rss, saved = 0;
  const sampler = setInterval(() => { highest = Math.max(highest, memoryKb(launcher.pid).rss); }, 10);
  const started = process.hrtime.bigint();
  const answers = await Promise.all(Array.from({ length: 200 }, () =>
    request('POST', '/api/state', saveHeaders, fiveMb, { via: uploads }).then((a) => a.status, () => 'error')));
  const seconds = Number(process.hrtime.bigint() - started) / 1e9;
  clearInterval(sampler);
  saved = answers.filter((s) => s === 204).length;
  const after = memoryKb(launcher.pid);
  uploads.destroy();
  console.log(`200 uploads of 5 MB, 48 at a time: ${saved} saved in ${seconds.toFixed(1)} s; launcher memory ` +
    `${(before.rss / 1024).toFixed(1)} MB before, highest ${(Math.max(highest, after.peak) / 1024).toFixed(1)} MB during, ` +
    `${(after.rss / 1024).toFixed(1)} MB after`);
} finally {
  launcher.kill('SIGKILL');
  discard.child.kill('SIGKILL');
  agent.destroy();
  discard.agent.destroy();
  rmSync(temp, { recursive: true, force: true });
}
