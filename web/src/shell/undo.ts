// Undo for destructive actions: the notice of the action carries an "Undo" button for
// 8 seconds. Once the notice is gone (timed out, or replaced by the next notice) the
// action is final and what it kept is let go.
import { replaceBooks, S, save } from '../host/storage.ts';
import { addRU } from '../i18n/dictionary.ts';
import { translateTree } from '../i18n/translate.ts';
import { closeSheet } from './sheet.ts';
import { render } from './render.ts';
import { toast, toastElement } from './toast.ts';

export const UNDO_MS = 8000;

/**
 * Shows `message` with an Undo button. A tap runs `restore` (which puts the removed
 * records back in place and returns true, or returns false when it no longer can), then saves and
 * redraws. It runs at most once.
 */
export function toastUndo(message: string, restore: () => boolean): void {
  const note = toastElement(message, UNDO_MS);
  note.classList.add('undo');
  const button = document.createElement('button');
  button.type = 'button';
  button.className = 'undobtn';
  button.textContent = 'Undo';
  button.addEventListener('click', () => {
    note.remove();
    if (restore() === false) {
      toast('Nothing to undo: the books have changed since.');
      return;
    }
    save();
    closeSheet();
    render();
    // An undone restore or erase may bring the other language back.
    translateTree(document.body);
    toast('Undone.');
  });
  note.appendChild(button);
}

/**
 * Keeps the whole document as it stands, for an action that replaces or empties it
 * (restore, erase, removing the sample houses). The returned function puts it back
 * through `replaceBooks`, so the revision still moves forward.
 */
export function keepBooks(): () => boolean {
  const text = JSON.stringify(S);
  return () => {
    replaceBooks(JSON.parse(text));
    return true;
  };
}

addRU({
  Undo: 'Wapas karein',
  'Undone.': 'Wapas kar diya gaya.',
  'Nothing to undo: the books have changed since.': 'Wapas nahin ho sakta: hisaab is dauran badal chuka hai.',
});
