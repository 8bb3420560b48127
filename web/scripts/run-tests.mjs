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
function runNodeTests(selected) {
  const result = spawnSync(process.execPath, ['--import', 'tsx', '--test', ...selected], { cwd: root, stdio: 'inherit' });
  return result.status ?? 1;
}

// Browser tests share the launcher's fixed port, so each file runs on its own, one after another.
const failed = suite === 'e2e' ? files.map((file) => runNodeTests([file])).some((status) => status !== 0) : runNodeTests(files) !== 0;
process.exit(failed ? 1 : 0);
