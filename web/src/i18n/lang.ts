// The language switch and the observer that lays Roman Urdu over new page text.
// The language layer knows nothing of the shell: the shell tells it at start how
// to redraw the page and how to show a notice.
import { S, save } from '../host/storage.ts';
import { translateAttrs, translateTree, setUiLang, TRANSLATED_ATTRS, type UiLang } from './translate.ts';

/** What a language switch needs from the shell. */
export interface LangUi {
  /** Redraws the frame and the current view. */
  redraw(): void;
  /** Shows a short notice. */
  notice(message: string): void;
}

let UI: LangUi = { redraw: () => {}, notice: () => {} };

export function connectLangUi(ui: LangUi): void {
  UI = ui;
}

/** English labels of the skeleton, which no render redraws. */
const SKELETON_LABELS: readonly [string, string, string][] = [
  ['#projbtn', 'aria-label', 'Switch project'],
  ['#langbtn', 'aria-label', 'Change language'],
  ['#setbtn', 'aria-label', 'Settings'],
  ['#fab', 'aria-label', 'Help and voice assistant'],
  ['.side', 'aria-label', 'Main'],
  ['#bnav', 'aria-label', 'Main'],
];

function restoreSkeletonLabels(): void {
  for (const [selector, attr, text] of SKELETON_LABELS) document.querySelector(selector)?.setAttribute(attr, text);
}

export function applyLangAttribute(lang: UiLang): void {
  document.documentElement.lang = lang === 'ur' ? 'ur-Latn' : 'en';
}

export function setLang(lang: UiLang): void {
  S.uiLang = lang;
  S.guideLang = lang;
  save();
  applyLangAttribute(lang);
  setUiLang(lang);
  if (lang === 'en') restoreSkeletonLabels();
  UI.redraw();
  translateTree(document.body);
  UI.notice(lang === 'ur' ? 'Zabaan: Roman Urdu' : 'Language: English');
}

/** Translates every node added to the body while Roman Urdu is on, before it is painted. */
export function observeTranslations(): MutationObserver {
  const observer = new MutationObserver((records) => {
    for (const record of records) {
      // A label, tooltip or placeholder changed on an element already on the page.
      if (record.type === 'attributes') translateAttrs(record.target as Element);
      // Text changed in place (a two-tap button's new text, a counter).
      else if (record.type === 'characterData') translateTree(record.target);
      else record.addedNodes.forEach((node) => translateTree(node));
    }
  });
  observer.observe(document.body, {
    childList: true,
    subtree: true,
    characterData: true,
    attributes: true,
    attributeFilter: [...TRANSLATED_ATTRS],
  });
  return observer;
}

/**
 * Takes on the language of a document that replaced the books (restore, erase):
 * the lookup, the page attribute and the skeleton's labels; the caller redraws.
 */
export function applyLang(lang: UiLang): void {
  applyLangAttribute(lang);
  setUiLang(lang);
  if (lang === 'en') restoreSkeletonLabels();
}
