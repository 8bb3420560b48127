// The settings screen: language and spoken instructions, the user's details, the
// voices, and the data actions (backup, restore, sample houses, erase).
import type { Books } from '../core/index.ts';
import { applyStartDefaults, dLabel, esc, setRptAcct, TODAY } from '../core/index.ts';
import { awaitSaved, b64utf8, saveFileB64 } from '../host/bridge.ts';
import { HOST, replaceBooks, S, save } from '../host/storage.ts';
import { addRU } from '../i18n/dictionary.ts';
import { applyLang } from '../i18n/lang.ts';
import { addRules } from '../i18n/rules.ts';
import { translateTree } from '../i18n/translate.ts';
import {
  APP_VERSION, closeSheet, extendHandle, keepBooks, onAct, PAGE, registerView, render, runAct, sheet, toast, toastUndo,
  twoTap,
} from '../shell/index.ts';
import { clearLedgerFilter } from './ledger.ts';
import { bindProfileForm, profileCard } from './profile.ts';
import { resetNP } from './projectDraft.ts';
import { SG } from './setup.ts';
import { backupFileName, erasedBooks, freshSampleProjects, planRestore, type RestorePlan } from './settingsData.ts';
import { voiceCard } from './voiceCard.ts';

const NOT_A_BACKUP = 'This file is not a Dovrel Kavora backup.';

addRU({
  'Changes the app\'s menus, buttons and the voice assistant. Your own entries stay as you typed them.':
    'Is se app ke menu, button aur awaaz assistant badalte hain. Aap ki apni entries waisi hi rehti hain jaise aap ne likhi.',
  'Read instructions aloud: On': 'Hidayat buland awaaz mein: On',
  'Read instructions aloud: Off': 'Hidayat buland awaaz mein: Off',
  'Show welcome screen': 'Khush aamdeed screen dikhayein',
  'Backup & restore': 'Backup aur wapsi',
  'Download backup file': 'Backup file download karein',
  'Restore from backup': 'Backup se wapas layein',
  'Sample houses': 'Namoona ghar',
  'Load sample houses to explore': 'Dekhne ke liye namoona ghar shamil karein',
  Erase: 'Mitayein',
  'Erase all data on this device': 'Is device ka sara data mita dein',
  'Download a backup first. This cannot be undone.': 'Pehle backup download karein. Yeh wapas nahin ho sakta.',
  'Tap again to erase everything': 'Sab kuch mitane ke liye dobara dabayein',
  'Tap again to remove sample houses': 'Namoona ghar hatane ke liye dobara dabayein',
  'Your books are also saved automatically in your Windows user folder.':
    'Aap ke khatay khud-ba-khud aap ke Windows user folder mein bhi mehfooz hote hain.',
  "Your books are also kept in the app's private storage.": 'Aap ke khatay app ki apni mehfooz jagah mein bhi rakhe jate hain.',
  'Your books are kept in this browser.': 'Aap ke khatay isi browser mein rakhe jate hain.',
  'Download a backup file regularly and keep it on Google Drive or a USB. You can restore it on any phone or PC.':
    'Backup file baqaidagi se download karein aur Google Drive ya USB par rakhein. Aap ise kisi bhi phone ya PC par wapas la sakte hain.',
  'Sample houses added. They are marked Sample.': 'Namoona ghar shamil ho gaye. In par Namoona likha hai.',
  'All data erased.': 'Sara data mita diya gaya.',
  'Sample data restored.': 'Namoona data wapas aa gaya.',
  [NOT_A_BACKUP]: 'Yeh file Dovrel Kavora ka backup nahin hai.',
  'Could not read the file.': 'File parhi nahin ja saki.',
  'Restore this backup?': 'Yeh backup wapas layein?',
  'Restoring replaces all the books on this device with the ones in the file.':
    'Wapas lane se is device ke tamam khatay file wale khaton se badal jayenge.',
  'Download my current books first': 'Pehle mere maujooda khatay download karein',
  'Replace my books': 'Mere khatay badal dein',
  Windows: 'Windows',
  Android: 'Android',
  Web: 'Web',
});

addRules([
  { rx: /^Last backup (.+)$/, to: (m) => `Akhri backup ${m[1]}` },
  { rx: /^Backup restored: (\d+) project\(s\)\.$/, to: (m) => `Backup wapas aa gaya: ${m[1]} project.` },
  {
    rx: /^Backup restored: (\d+) project\(s\)\. It is too large for browser storage, so the app's own copy keeps it\.$/,
    to: (m) => `Backup wapas aa gaya: ${m[1]} project. Yeh browser storage ke liye bara hai, is liye app ki apni copy ise rakhti hai.`,
  },
  {
    rx: /^Backup restored: (\d+) project\(s\), but it is too large for this browser's storage\. Download a backup before closing the page\.$/,
    to: (m) =>
      `Backup wapas aa gaya: ${m[1]} project, magar yeh is browser ki storage ke liye bara hai. Page band karne se pehle backup download karein.`,
  },
  {
    rx: /^(\d+) projects? in the file, (\d+) now\.$/,
    to: (m) => `File mein ${m[1]} project, abhi ${m[2]}.`,
  },
]);

const HOST_NAMES = { win: 'Windows', android: 'Android', web: 'Web' } as const;

const STORAGE_LINE = {
  win: 'Your books are also saved automatically in your Windows user folder.',
  android: "Your books are also kept in the app's private storage.",
  web: 'Your books are kept in this browser.',
} as const;

function languageCard(): string {
  const ur = S.uiLang === 'ur';
  const on = S.voiceGuide !== false;
  return (
    '<div class="card"><h3>Language</h3>' +
    `<div class="langs big2" style="margin:10px 0"><button type="button" data-glang="en" aria-pressed="${!ur}">English</button>` +
    `<button type="button" data-glang="ur" aria-pressed="${ur}">Roman Urdu</button></div>` +
    '<p class="muted small">Changes the app\'s menus, buttons and the voice assistant. Your own entries stay as you typed them.</p>' +
    '<div class="row" style="margin-top:12px">' +
    // The guided setup's `data-sgact` handler serves this switch too.
    `<button type="button" class="chip" data-sgact="voicetoggle" aria-pressed="${on}">` +
    `${on ? 'Read instructions aloud: On' : 'Read instructions aloud: Off'}</button>` +
    '<button type="button" class="btn" data-act="welcome">Show welcome screen</button></div></div>'
  );
}

/** The three data cards: backup and restore, sample houses, erase. */
export function dataCard(): string {
  const last = S.lastBackup ? `<span class="sub">Last backup ${esc(dLabel(S.lastBackup))}</span>` : '';
  const anySample = S.projects.some((p) => p.sample);
  const anyOwn = S.projects.some((p) => !p.sample);
  const samples = anySample
    ? `<button type="button" class="btn" data-act="rmsample"${anyOwn ? '' : ' disabled'}>Remove sample houses</button>` +
      (anyOwn ? '' : '<p class="muted small">Create your own project first.</p>')
    : '<button type="button" class="btn" data-act="addsample">Load sample houses to explore</button>';
  return (
    `<div class="card"><div class="sec-h"><h3>Backup &amp; restore</h3>${last}</div>` +
    `<p class="muted small"><span>${STORAGE_LINE[HOST]}</span> ` +
    '<span>Download a backup file regularly and keep it on Google Drive or a USB. You can restore it on any phone or PC.</span></p>' +
    '<div class="row" style="margin-top:12px"><button type="button" class="btn primary" data-act="backup">Download backup file</button>' +
    '<label class="btn" for="restore_in">Restore from backup</label>' +
    '<input type="file" id="restore_in" accept=".json,application/json" hidden></div></div>' +
    `<div class="card"><h3>Sample houses</h3><div class="row" style="margin-top:10px">${samples}</div></div>` +
    '<div class="card"><h3>Erase</h3><div class="row" style="margin-top:10px">' +
    '<button type="button" class="btn danger" data-act="erase">Erase all data on this device</button></div>' +
    '<p class="muted small" style="margin-top:8px">Download a backup first. This cannot be undone.</p></div>'
  );
}

export function vSettings(): string {
  return (
    '<div class="sec"><div class="sec-h"><h2>Settings</h2></div>' +
    `<div class="grid2">${languageCard()}${profileCard()}${voiceCard()}${dataCard()}</div>` +
    `<p class="muted tiny" style="text-align:center;margin-top:18px">Dovrel Kavora ${APP_VERSION} · ${HOST_NAMES[HOST]}</p></div>`
  );
}

function afterSettings(): void {
  bindProfileForm('proff', 'pfs', () => {
    render();
    toast('Details saved.');
  });
  const input = document.getElementById('restore_in') as HTMLInputElement | null;
  input?.addEventListener('change', () => {
    const file = input.files?.[0];
    // Cleared at once, so choosing the same file again fires a change again.
    input.value = '';
    if (file) readRestoreFile(file);
  });
}

/** Downloads the books as they are now; the backup date moves only once the file is saved. */
export function backupNow(): void {
  const name = backupFileName(TODAY);
  const json = JSON.stringify(S);
  const done = (): void => {
    S.lastBackup = TODAY;
    save();
    if (PAGE.VIEW === 'settings') render();
  };
  if (HOST === 'android') awaitSaved(name, done);
  try {
    saveFileB64(name, 'application/json', b64utf8(json));
  } catch (err) {
    toast('Could not save the file.');
    console.error(err);
    return;
  }
  if (HOST !== 'android') done();
}

function readRestoreFile(file: Blob): void {
  const reader = new FileReader();
  reader.onload = () => restoreFrom(typeof reader.result === 'string' ? reader.result : '');
  reader.onerror = () => toast('Could not read the file.');
  reader.readAsText(file, 'utf-8');
}

let PENDING: RestorePlan | null = null;

/** Checks a backup's text and, when it is a books document, asks before replacing anything. */
export function restoreFrom(text: string): void {
  const plan = planRestore(text, S);
  if (!plan) {
    PENDING = null;
    toast(NOT_A_BACKUP);
    return;
  }
  PENDING = plan;
  const counts = `${plan.inFile} project${plan.inFile === 1 ? '' : 's'} in the file, ${plan.now} now.`;
  sheet(
    '<h2>Restore this backup?</h2>' +
      '<p class="muted">Restoring replaces all the books on this device with the ones in the file.</p>' +
      `<p style="margin-top:8px"><b>${esc(counts)}</b></p>` +
      '<div class="row" style="margin-top:14px">' +
      '<button type="button" class="btn" data-act="backup">Download my current books first</button>' +
      '<button type="button" class="btn primary" data-act="restoreok">Replace my books</button>' +
      '<button type="button" class="btn ghost" data-close>Cancel</button></div>',
  );
}

/** Everything the page keeps beside the document that belonged to the books just replaced. */
function forgetPageState(): void {
  // The wizard and the guided setup share one draft; the setup also starts again at step 1.
  resetNP();
  SG.i = 0;
  clearLedgerFilter();
  setRptAcct(null);
}

/** Puts a whole new document in place: its revision moves on, its language and defaults apply. */
function putBooks(books: Books): boolean {
  replaceBooks(applyStartDefaults(books));
  forgetPageState();
  const stored = save();
  applyLang(S.uiLang === 'ur' ? 'ur' : 'en');
  return stored;
}

/**
 * Keeps the books a restore or an erase is about to replace; the undo puts them back with
 * the page state and the language that belong to them.
 */
function keepForUndo(): () => boolean {
  const putBack = keepBooks();
  return () => {
    putBack();
    forgetPageState();
    applyLang(S.uiLang === 'ur' ? 'ur' : 'en');
    return true;
  };
}

function restoreConfirmed(): void {
  const plan = PENDING;
  PENDING = null;
  closeSheet();
  if (!plan) return;
  const undo = keepForUndo();
  const stored = putBooks(plan.books);
  render();
  translateTree(document.body);
  const n = plan.books.projects.length;
  if (stored) toastUndo(`Backup restored: ${n} project(s).`, undo);
  else if (HOST === 'web') toastUndo(`Backup restored: ${n} project(s), but it is too large for this browser's storage. Download a backup before closing the page.`, undo);
  else toastUndo(`Backup restored: ${n} project(s). It is too large for browser storage, so the app's own copy keeps it.`, undo);
}

function addSamples(): void {
  S.projects.push(...freshSampleProjects(S));
  save();
  render();
  toast('Sample houses added. They are marked Sample.');
}

function eraseAll(): void {
  const undo = keepForUndo();
  putBooks(erasedBooks());
  PAGE.VIEW = 'home';
  render();
  translateTree(document.body);
  window.scrollTo(0, 0);
  runAct('welcome');
  toastUndo('All data erased.', undo);
}

onAct('backup', () => backupNow());
onAct('restoreok', () => restoreConfirmed());
onAct('addsample', () => addSamples());
onAct('erase', (el) => twoTap(el, 'Tap again to erase everything', eraseAll));

registerView('settings', vSettings, afterSettings);
extendHandle({ backupNow, restoreFrom });
