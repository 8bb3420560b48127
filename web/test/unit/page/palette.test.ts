import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { withSystemDark } from '../../../scripts/palette.mjs';

const SHEET = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'src', 'page', 'styles.css');

describe('the dark palette written once', () => {
  it('gives every dark-theme rule a twin for a system that prefers dark, right after it', () => {
    const css = [
      ':root { --bg: #fff; }',
      ':root[data-theme="dark"] {\n  color-scheme: dark;\n  --bg: #000;\n}',
      '.card { color: red; }',
      ':root[data-theme="dark"] table.t td { color: var(--emerald); }',
      '  :root[data-theme="dark"] .nested { color: blue; }',
      '',
    ].join('\n');
    assert.equal(
      withSystemDark(css),
      [
        ':root { --bg: #fff; }',
        ':root[data-theme="dark"] {\n  color-scheme: dark;\n  --bg: #000;\n}',
        '@media (prefers-color-scheme: dark) {\n:root:not([data-theme="light"]) {\n  color-scheme: dark;\n  --bg: #000;\n}\n}',
        '.card { color: red; }',
        ':root[data-theme="dark"] table.t td { color: var(--emerald); }',
        '@media (prefers-color-scheme: dark) {\n:root:not([data-theme="light"]) table.t td { color: var(--emerald); }\n}',
        '  :root[data-theme="dark"] .nested { color: blue; }',
        '',
      ].join('\n'),
    );
  });

  it('refuses a sheet without a dark palette', () => {
    assert.throws(() => withSystemDark(':root { --bg: #fff; }\n'), /data-theme="dark"/);
  });

  it('the page sheet holds its dark colours in the data-theme rule alone', () => {
    const css = readFileSync(SHEET, 'utf8');
    assert.equal(css.includes('prefers-color-scheme: dark'), false, 'no hand-written copy');
    const built = withSystemDark(css);
    assert.match(built, /@media \(prefers-color-scheme: dark\) \{\n:root:not\(\[data-theme="light"\]\) \{\n  color-scheme: dark;\n  --bg: #0B1411;/);
  });
});
