// Two-tap confirmation for destructive buttons. The mark lives on the button
// itself, so any re-render (which replaces the button) disarms it.

export interface TwoTapButton {
  dataset: DOMStringMap;
  textContent: string | null;
  isConnected: boolean;
}

/**
 * First tap arms the button and changes its text; a second tap on the same armed
 * button runs the action. With `disarmAfterMs` the button falls back by itself.
 */
export function twoTap(el: TwoTapButton, armedText: string, run: () => void, disarmAfterMs?: number): void {
  if (el.dataset.armed === '1') {
    delete el.dataset.armed;
    run();
    return;
  }
  const original = el.textContent;
  el.dataset.armed = '1';
  el.textContent = armedText;
  if (disarmAfterMs === undefined) return;
  setTimeout(() => {
    // A re-render may have replaced the button meanwhile; only a live, still armed one falls back.
    if (!el.isConnected || el.dataset.armed !== '1') return;
    delete el.dataset.armed;
    el.textContent = original;
  }, disarmAfterMs);
}
