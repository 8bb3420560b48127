// Runs one benchmark script from bench/ (TypeScript through tsx): npm run bench -- engine
import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
const name = process.argv[2];
if (!name) {
  console.error('usage: npm run bench -- <name>   (a file bench/<name>.ts or .mjs)');
  process.exit(2);
}
const file = ['ts', 'mjs'].map((ext) => join(root, 'bench', `${name}.${ext}`)).find(existsSync);
if (!file) {
  console.error(`no benchmark named ${name} in bench/`);
  process.exit(2);
}
const result = spawnSync(process.execPath, ['--import', 'tsx', '--expose-gc', file], { cwd: root, stdio: 'inherit' });
process.exit(result.status ?? 1);
