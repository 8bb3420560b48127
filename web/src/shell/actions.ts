// The shell's own click actions; screens register theirs in their own modules.
import { S, save } from '../host/storage.ts';
import { setLang } from '../i18n/lang.ts';
import { onAct, onClick } from './clicks.ts';
import { go, render } from './render.ts';
import { closeSheet } from './sheet.ts';
import { toast } from './toast.ts';
import { twoTap } from './twotap.ts';
import { keepBooks, toastUndo } from './undo.ts';

export function removeSampleProjects(): void {
  const own = S.projects.filter((p) => !p.sample);
  if (own.length === 0) {
    toast('Create your own project first.');
    return;
  }
  const restore = keepBooks();
  S.projects = own;
  if (!own.some((p) => p.id === S.activeId)) S.activeId = own[0]?.id;
  save();
  render();
  toastUndo('Sample houses removed.', restore);
}

onClick(5, '#langbtn', () => setLang(S.uiLang === 'ur' ? 'en' : 'ur'));
onClick(7, '[data-go]', (el) => {
  closeSheet();
  go(el.dataset.go ?? 'home');
});
onClick(7, '[data-proj]', (el) => {
  S.activeId = el.dataset.proj;
  save();
  closeSheet();
  render();
});
onClick(7, '[data-close]', () => closeSheet());
// Two taps: entries recorded into a sample house go with it.
onAct('rmsample', (el) => twoTap(el, 'Tap again to remove sample houses', removeSampleProjects));
