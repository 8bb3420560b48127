// Notices that stay: unlike a toast they remain until the user dismisses them or
// the page clears them, and no later toast or render takes them away. They sit
// above the view, in the flow of the page, so they never cover a control.

const STACK_ID = 'notices';

interface Shown {
  el: HTMLElement;
  /** The English text; laid out again on every render so a language switch reaches it. */
  message: string;
}

const SHOWN = new Map<string, Shown>();

function stack(): HTMLElement | null {
  const existing = document.getElementById(STACK_ID);
  if (existing) return existing;
  const view = document.getElementById('view');
  if (!view?.parentElement) return null;
  const el = document.createElement('div');
  el.id = STACK_ID;
  el.className = 'notices';
  view.parentElement.insertBefore(el, view);
  return el;
}

function fill(shown: Shown): void {
  const text = shown.el.querySelector('.notice-text');
  if (text) text.textContent = shown.message;
}

/** Shows a notice under its id, replacing the text of one already on show under it. */
export function showNotice(id: string, message: string): void {
  const old = SHOWN.get(id);
  if (old) {
    old.message = message;
    fill(old);
    return;
  }
  const host = stack();
  if (!host) return;
  const el = document.createElement('div');
  el.className = 'notice';
  el.setAttribute('role', 'alert');
  el.dataset.notice = id;
  el.innerHTML = '<span class="notice-text"></span><button type="button" class="btn sm">Dismiss</button>';
  const shown = { el, message };
  fill(shown);
  el.querySelector('button')?.addEventListener('click', () => clearNotice(id));
  SHOWN.set(id, shown);
  host.appendChild(el);
}

export function clearNotice(id: string): void {
  SHOWN.get(id)?.el.remove();
  SHOWN.delete(id);
}

export function noticeShown(id: string): boolean {
  return SHOWN.has(id);
}

/** Writes every notice's text afresh (the translation layer then takes the new nodes). */
export function refreshNotices(): void {
  SHOWN.forEach(fill);
}
