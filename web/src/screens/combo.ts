// The type-ahead box: a text field with a list of options that narrows as the user
// types. Shared by the banks and wallets forms, the new-project wizard and the
// voice-guided setup.
import type { ComboOption } from '../core/index.ts';
import { esc } from '../core/index.ts';
import { comboListHTML, comboMatches, comboOptionId, moveHighlight, pickedText } from './comboList.ts';

/** How long the list stays after the field loses focus, so a press on the list still counts. */
export const COMBO_BLUR_MS = 180;

/** Markup of a type-ahead box: the field, and its list (hidden) with the id `{id}_list`. */
export function comboHTML(id: string, value: string, placeholder: string): string {
  const list = `${id}_list`;
  return (
    `<div class="combo"><input type="text" id="${esc(id)}" value="${esc(value)}" placeholder="${esc(placeholder)}" ` +
    `autocomplete="off" role="combobox" aria-autocomplete="list" aria-expanded="false" aria-controls="${esc(list)}">` +
    `<div class="combo-list" id="${esc(list)}" role="listbox" hidden></div></div>`
  );
}

/**
 * Gives an element the focus without opening its type-ahead list: for a redraw that puts
 * the focus back where it was, which is no request for the list.
 */
export function focusQuietly(el: HTMLElement): void {
  el.dataset.quietFocus = '1';
  el.focus({ preventScroll: true });
  delete el.dataset.quietFocus;
}

/**
 * Brings the type-ahead box with this id to life. `src` gives the full option list each
 * time the list opens, so it may depend on other fields; `onPick` hears of each pick.
 * Does nothing when the field is not on the page.
 */
export function bindCombo(id: string, src: () => readonly ComboOption[], onPick?: (o: ComboOption) => void): void {
  const input = document.getElementById(id) as HTMLInputElement | null;
  const list = document.getElementById(`${id}_list`);
  if (!input || !list) return;
  let listed: ComboOption[] = [];
  let current = -1;

  const isOpen = (): boolean => !list.hidden;

  const close = (): void => {
    list.hidden = true;
    list.innerHTML = '';
    listed = [];
    current = -1;
    input.setAttribute('aria-expanded', 'false');
    input.removeAttribute('aria-activedescendant');
  };

  const open = (): void => {
    listed = comboMatches(src(), input.value);
    current = -1;
    input.removeAttribute('aria-activedescendant');
    if (listed.length === 0) {
      close();
      return;
    }
    list.innerHTML = comboListHTML(id, listed, input.value);
    list.hidden = false;
    input.setAttribute('aria-expanded', 'true');
  };

  const highlight = (next: number): void => {
    current = next;
    list.querySelectorAll<HTMLElement>('.combo-o').forEach((el) => {
      const on = Number(el.dataset.i) === current;
      el.classList.toggle('on', on);
      el.setAttribute('aria-selected', on ? 'true' : 'false');
      if (on) el.scrollIntoView({ block: 'nearest' });
    });
    input.setAttribute('aria-activedescendant', comboOptionId(id, current));
  };

  const pick = (index: number): void => {
    const option = listed[index];
    if (!option) return;
    input.value = pickedText(option);
    close();
    onPick?.(option);
    input.dispatchEvent(new Event('change', { bubbles: true }));
  };

  input.addEventListener('focus', () => {
    if (input.dataset.quietFocus === undefined) open();
    delete input.dataset.quietFocus;
  });
  // Only typing re-opens the list; key presses that move the highlight must not rebuild it.
  input.addEventListener('input', open);
  input.addEventListener('keydown', (ev) => {
    if (!isOpen()) return;
    if (ev.key === 'ArrowDown' || ev.key === 'ArrowUp') {
      ev.preventDefault();
      highlight(moveHighlight(current, listed.length, ev.key === 'ArrowDown' ? 1 : -1));
    } else if (ev.key === 'Enter' && current >= 0) {
      ev.preventDefault();
      pick(current);
    } else if (ev.key === 'Escape') {
      // The list takes this Escape: an open sheet around the field stays open.
      ev.preventDefault();
      ev.stopPropagation();
      close();
    }
  });
  input.addEventListener('blur', () => {
    setTimeout(() => {
      if (input.isConnected && document.activeElement !== input) close();
    }, COMBO_BLUR_MS);
  });
  list.addEventListener('mousedown', (ev) => {
    // Keep the focus in the field; the pick happens on the press itself.
    ev.preventDefault();
    const option = (ev.target as Element | null)?.closest<HTMLElement>('.combo-o');
    if (option) pick(Number(option.dataset.i));
  });
}
