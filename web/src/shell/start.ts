// The shell's part of start-up: listeners in their fixed order, the first view.
import { HOST, S, save } from '../host/storage.ts';
import { b64utf8, connectBridgeUi, installBridge, saveFileB64, scheduleRestoreCheck } from '../host/bridge.ts';
import { applyLangAttribute, connectLangUi, observeTranslations, setLang } from '../i18n/lang.ts';
import { setUiLang, translateTree } from '../i18n/translate.ts';
import './actions.ts';
import { listenToGroup, type GroupId } from './clicks.ts';
import { COMPANY, APP_VERSION } from './company.ts';
import { houseMark, icon } from './icons.ts';
import { isNavigable } from './nav.ts';
import { go, render } from './render.ts';
import { closeSheet, keepFocusInSheet, projectSheet, sheet, sheetOpen } from './sheet.ts';
import { connectSaveNotices } from './saveNotices.ts';
import { PAGE } from './state.ts';
import { hasView, registerView } from './views.ts';
import { toast } from './toast.ts';
import { say } from '../host/voice.ts';
import { listenOnce } from './listen.ts';

function drawSkeleton(): void {
  document.querySelectorAll<HTMLElement>('[data-mark]').forEach((el) => {
    el.innerHTML = houseMark(Number(el.dataset.mark) || 24);
  });
  const setbtn = document.getElementById('setbtn');
  const fab = document.getElementById('fab');
  if (setbtn) setbtn.innerHTML = icon('gear', 22);
  if (fab) fab.innerHTML = icon('help', 26);
  const footName = document.getElementById('footname');
  const footMail = document.getElementById('footmail');
  if (footName) footName.textContent = COMPANY.name;
  if (footMail) footMail.textContent = COMPANY.email;
}

function listenForColourScheme(): void {
  const redrawHome = (): void => {
    if (PAGE.VIEW === 'home') render();
  };
  window.matchMedia('(prefers-color-scheme: dark)').addEventListener('change', redrawHome);
  new MutationObserver(redrawHome).observe(document.documentElement, { attributes: true, attributeFilter: ['data-theme'] });
}

function installListeners(): void {
  ([1, 2, 3, 4, 5] as GroupId[]).forEach(listenToGroup);
  observeTranslations();
  ([6, 7] as GroupId[]).forEach(listenToGroup);
  document.getElementById('projbtn')?.addEventListener('click', () => projectSheet());
  document.getElementById('setbtn')?.addEventListener('click', () => go('settings'));
  document.addEventListener('keydown', (ev) => {
    if (ev.key === 'Escape') closeSheet();
    else keepFocusInSheet(ev);
  });
  listenForColourScheme();
}

const HANDLE_EXTRAS: Record<string, unknown> = {};

/** Adds entries to the page handle; screens call it as they are imported. */
export function extendHandle(extras: Record<string, unknown>): void {
  Object.assign(HANDLE_EXTRAS, extras);
}

/** The page's own handle for the console, the end-to-end tests and the benchmark. */
function exposeHandle(): void {
  (globalThis as { kavora?: unknown }).kavora = {
    ...HANDLE_EXTRAS,
    get S() {
      return S;
    },
    get view() {
      return PAGE.VIEW;
    },
    HOST,
    APP_VERSION,
    registerView,
    hasView,
    render,
    go,
    save,
    setLang,
    sheet,
    closeSheet,
    toast,
    b64utf8,
    saveFileB64,
    say,
    listenOnce,
  };
}

export function startShell(): void {
  const lang = S.uiLang === 'ur' ? 'ur' : 'en';
  setUiLang(lang);
  applyLangAttribute(lang);
  connectLangUi({ redraw: render, notice: (message) => toast(message) });
  connectSaveNotices();
  connectBridgeUi({
    view: () => PAGE.VIEW,
    sheetOpen,
    closeSheet,
    go,
    render,
    booksReplaced: () => {
      const next = S.uiLang === 'ur' ? 'ur' : 'en';
      setUiLang(next);
      applyLangAttribute(next);
      render();
    },
    toast,
  });
  installBridge();
  drawSkeleton();
  installListeners();
  const fragment = location.hash.slice(1);
  PAGE.VIEW = isNavigable(fragment) ? fragment : 'home';
  render();
  // The skeleton is never redrawn, so its labels are translated here once.
  translateTree(document.body);
  exposeHandle();
  scheduleRestoreCheck();
}
