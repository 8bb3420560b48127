// Short notices at the bottom of the page; only the newest is ever on show.

export const TOAST_MS = 2600;

/** Shows a notice and gives back its element, for a caller that adds a button to it. */
export function toastElement(message: string, ms = TOAST_MS): HTMLElement {
  document.querySelectorAll('.toast').forEach((old) => old.remove());
  const note = document.createElement('div');
  note.className = 'toast';
  note.setAttribute('role', 'status');
  note.textContent = message;
  document.body.appendChild(note);
  // Each notice removes only itself, so an older timer never takes a newer notice.
  setTimeout(() => note.remove(), ms);
  return note;
}

export function toast(message: string, ms = TOAST_MS): void {
  toastElement(message, ms);
}
