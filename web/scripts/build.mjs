// Builds the page tree that the launcher embeds: dist/www with index.html (skeleton,
// styles and the bundled script inlined), icon.png, the fonts, the four libraries and the PDF's Urdu font.
import { build } from 'esbuild';
import { mkdirSync, readFileSync, writeFileSync, copyFileSync, rmSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { drawIcon } from './icon.mjs';
import { withSystemDark } from './palette.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
const out = process.argv[2] ?? join(root, 'dist', 'www');
const modules = join(root, 'node_modules');

const LIBRARIES = [
  ['chart.js/dist/chart.umd.js', 'chart.umd.js'],
  ['jspdf/dist/jspdf.umd.min.js', 'jspdf.umd.min.js'],
  ['jspdf-autotable/dist/jspdf.plugin.autotable.min.js', 'jspdf.plugin.autotable.min.js'],
  ['xlsx/dist/xlsx.full.min.js', 'xlsx.full.min.js'],
  // Embedded into a PDF only when a text needs letters the PDF's standard fonts lack (Urdu script).
  ['@expo-google-fonts/noto-naskh-arabic/400Regular/NotoNaskhArabic_400Regular.ttf', 'noto-naskh-arabic.ttf'],
];

const FONTS = [
  ['figtree', 'Figtree', [400, 500, 600, 700]],
  ['bricolage-grotesque', 'Bricolage Grotesque', [500, 700, 800]],
  ['spline-sans-mono', 'Spline Sans Mono', [400, 500, 600]],
];

function copyLibraries() {
  mkdirSync(join(out, 'lib'), { recursive: true });
  for (const [from, to] of LIBRARIES) copyFileSync(join(modules, from), join(out, 'lib', to));
}

function copyFonts() {
  mkdirSync(join(out, 'fonts'), { recursive: true });
  const faces = [];
  for (const [pkg, family, weights] of FONTS) {
    for (const weight of weights) {
      const file = `${pkg}-latin-${weight}-normal.woff2`;
      copyFileSync(join(modules, '@fontsource', pkg, 'files', file), join(out, 'fonts', file));
      faces.push(
        `@font-face{font-family:'${family}';font-style:normal;font-display:swap;` +
          `font-weight:${weight};src:url(${file}) format('woff2')}`,
      );
    }
  }
  writeFileSync(join(out, 'fonts', 'fonts.css'), faces.join('\n') + '\n');
}

async function bundleScript() {
  const result = await build({
    entryPoints: [join(root, 'src', 'main.ts')],
    bundle: true,
    format: 'iife',
    target: 'es2020',
    minify: false,
    write: false,
    legalComments: 'none',
  });
  return result.outputFiles[0].text;
}

function inlineInto(template, styles, script) {
  // A script may not contain "</script"; the bundle escapes it in strings, but guard anyway.
  const safeScript = script.replace(/<\/script/gi, '<\\/script');
  return template
    .replace('<!--STYLES-->', () => `<style>\n${styles}</style>`)
    .replace('<!--SCRIPT-->', () => `<script>\n${safeScript}</script>`);
}

rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });
copyLibraries();
copyFonts();
writeFileSync(join(out, 'icon.png'), drawIcon());
const template = readFileSync(join(root, 'src', 'page', 'index.html'), 'utf8');
const styles = withSystemDark(readFileSync(join(root, 'src', 'page', 'styles.css'), 'utf8'));
writeFileSync(join(out, 'index.html'), inlineInto(template, styles, await bundleScript()));
console.log(`page tree written to ${out}`);
