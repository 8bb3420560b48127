// Text lookup for the Roman Urdu layer. The page is always built in English;
// these functions lay the Roman Urdu over it.
import { RU } from './dictionary.ts';
import { RU_RX, SCREEN_RULES, type PatternRule } from './rules.ts';

export type UiLang = 'en' | 'ur';

let UI_LANG: UiLang = 'en';

export function uiLang(): UiLang {
  return UI_LANG;
}

/** Sets only the lookup's language; `setLang` does the full switch. */
export function setUiLang(lang: UiLang): void {
  UI_LANG = lang;
}

function keyOf(s: string): string {
  return s.replace(/\s+/g, ' ').trim();
}

/** Keeps the blanks around the original text and swaps the text between them. */
function keepBlanks(original: string, replacement: string): string {
  const lead = /^\s*/.exec(original)?.[0] ?? '';
  const trail = /\s*$/.exec(original)?.[0] ?? '';
  return lead + replacement + trail;
}

function lookup(key: string): string | undefined {
  const direct = RU.get(key);
  if (direct !== undefined) return direct;
  return byRule(key, RU_RX) ?? byRule(key, SCREEN_RULES);
}

function byRule(key: string, rules: readonly PatternRule[]): string | undefined {
  for (const rule of rules) {
    const m = key.match(rule.rx);
    if (m) return rule.to(m, (part) => lookup(keyOf(part)) ?? part);
  }
  return undefined;
}

/** The Roman Urdu for a text, or undefined when neither dictionary nor rules know it. */
export function trS(s: string): string | undefined {
  const key = keyOf(s);
  if (!key) return undefined;
  const found = lookup(key);
  return found === undefined ? undefined : keepBlanks(s, found);
}

/** The text in the interface language: unchanged while English is on. */
export function T(s: string): string {
  if (UI_LANG !== 'ur') return s;
  return trS(s) ?? s;
}

const SKIP_TEXT_INSIDE = '.nt, script, style, textarea, option.nt';
const SKIP_ELEMENT = '.nt, script, style, textarea';
const ATTRS = ['placeholder', 'aria-label', 'title'] as const;

function translateText(node: Text): void {
  const next = trS(node.data);
  if (next !== undefined && next !== node.data) node.data = next;
}

export const TRANSLATED_ATTRS: readonly string[] = ATTRS;

/** The three translated attributes of one element. */
export function translateAttrs(el: Element): void {
  if (UI_LANG !== 'ur') return;
  for (const name of ATTRS) {
    const value = el.getAttribute(name);
    if (!value) continue;
    const next = trS(value);
    if (next !== undefined && next !== value) el.setAttribute(name, next);
  }
}

/** Translates a piece of the page in place; does nothing while English is on. */
export function translateTree(root: Node): void {
  if (UI_LANG !== 'ur') return;
  if (root.nodeType === Node.TEXT_NODE) {
    const parent = (root as Text).parentElement;
    if (!parent?.closest(SKIP_TEXT_INSIDE)) translateText(root as Text);
    return;
  }
  if (root.nodeType !== Node.ELEMENT_NODE) return;
  const el = root as Element;
  if (el.closest(SKIP_ELEMENT)) return;
  // Attributes are translated throughout, also below elements marked `nt`.
  translateAttrs(el);
  el.querySelectorAll('[placeholder],[aria-label],[title]').forEach(translateAttrs);
  const walker = document.createTreeWalker(el, NodeFilter.SHOW_TEXT);
  for (let n = walker.nextNode(); n; n = walker.nextNode()) {
    const text = n as Text;
    if (text.parentElement?.closest(SKIP_TEXT_INSIDE)) continue;
    translateText(text);
  }
}
