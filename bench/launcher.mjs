// Launcher benchmark: static GET latency of the page, and the time to save books of
// 1, 10 and 50 MB beside the disk's own floor (the same bytes written and fsynced twice
// with dd, as a save writes the books file and the day's backup).
//   node bench/launcher.mjs        (after the build; uses build/bin/DovrelKavora)
import { spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import http from 'node:http';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
const binary = join(root, 'build', 'bin', 'DovrelKavora');
const HOST = '127.0.0.1:47321';
const agent = new http.Agent({ keepAlive: true, maxSockets: 1 });

function request(method, path, headers = {}, body) {
  return new Promise((resolve, reject) => {
    const started = process.hrtime.bigint();
    const req = http.request({ host: '127.0.0.1', port: 47321, method, path, agent, headers: { Host: HOST, ...headers } }, (res) => {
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
try {
  await waitForLauncher();
  const page = await request('GET', '/');
  const cookie = String(page.headers['set-cookie']).split(';')[0];

  for (let i = 0; i < 50; i++) await request('GET', '/');  // warm-up
  const latencies = [];
  for (let i = 0; i < 2000; i++) latencies.push((await request('GET', '/')).ms);
  latencies.sort((a, b) => a - b);
  console.log(`static GET / (${page.body.length} bytes), 2000 requests: median ${median(latencies).toFixed(3)} ms, p99 ${percentile(latencies, 0.99).toFixed(3)} ms`);

  console.log('save (POST /api/state) vs floor (dd conv=fsync, twice), median of 5:');
  for (const megabytes of [1, 10, 50]) {
    const bytes = megabytes * 1_000_000;
    const document = Buffer.alloc(bytes, 0x61);
    document.write('{"v":1,"x":"', 0);
    document.write('"}', bytes - 2);
    const saves = [], floors = [];
    for (let run = 0; run < 5; run++) {
      const answer = await request('POST', '/api/state', { 'Content-Type': 'application/json', Cookie: cookie, Origin: 'http://127.0.0.1:47321' }, document);
      if (answer.status !== 204) throw new Error(`save answered ${answer.status}`);
      saves.push(answer.ms);
      floors.push(ddFloorMs(temp, bytes));
    }
    const save = median(saves), floor = median(floors);
    console.log(`  ${String(megabytes).padStart(2)} MB: save ${save.toFixed(1)} ms, floor ${floor.toFixed(1)} ms, ratio ${(save / floor).toFixed(2)}`);
  }
} finally {
  launcher.kill('SIGKILL');
  agent.destroy();
  rmSync(temp, { recursive: true, force: true });
}
