// Runs one suite of tests with Node's own runner. TypeScript is loaded through tsx,
// and the file list is gathered here because Node 20's runner takes no globs.
import { readdirSync, statSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
const suite = process.argv[2] ?? 'unit';
const dir = join(root, 'test', suite);

function testFiles(folder) {
  return readdirSync(folder).sort().flatMap((name) => {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) return testFiles(path);
    return /\.test\.(ts|mjs)$/.test(name) ? [path] : [];
  });
}

const files = testFiles(dir);
if (files.length === 0) {
  console.error(`no test files under ${dir}`);
  process.exit(1);
}
// Browser tests share the launcher's fixed port, so they run one file at a time.
const concurrency = suite === 'e2e' ? ['--test-concurrency=1'] : [];
const result = spawnSync(process.execPath, ['--import', 'tsx', '--test', ...concurrency, ...files], {
  cwd: root,
  stdio: 'inherit',
});
process.exit(result.status ?? 1);
