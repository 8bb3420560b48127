// The page's folders form layers: each may import only from its own layer and
// the ones beneath it, so the pure core never reaches the DOM and the language
// layer never reaches the shell it serves.
import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const SRC = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'src');
const LAYERS = ['core', 'host', 'i18n', 'shell', 'screens'];

function sources(folder: string): string[] {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) return sources(path);
    return name.endsWith('.ts') ? [path] : [];
  });
}

/** The top folder under src/ of every module a file imports. */
function importedLayers(file: string): string[] {
  const specifiers = [...readFileSync(file, 'utf8').matchAll(/^(?:import|export)[^;]*?from '(\.[^']+)'/gms)].map((m) => m[1] as string);
  return specifiers.map((spec) => relative(SRC, resolve(dirname(file), spec)).split(/[\\/]/)[0] as string);
}

describe('layers of the page code', () => {
  for (const layer of LAYERS) {
    it(`${layer} imports nothing above it`, () => {
      const allowed = LAYERS.slice(0, LAYERS.indexOf(layer) + 1);
      const files = sources(join(SRC, layer));
      assert.ok(files.length > 0);
      const wrong = files.flatMap((file) =>
        importedLayers(file)
          .filter((to) => !allowed.includes(to))
          .map((to) => `${relative(SRC, file)} -> ${to}`),
      );
      assert.deepEqual(wrong, []);
    });
  }
});
