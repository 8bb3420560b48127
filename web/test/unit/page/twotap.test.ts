import { describe, it, beforeEach, afterEach, mock } from 'node:test';
import assert from 'node:assert/strict';
import { twoTap, type TwoTapButton } from '../../../src/shell/twotap.ts';

function button(text: string): TwoTapButton {
  return { dataset: {}, textContent: text, isConnected: true };
}

describe('two-tap confirmation', () => {
  beforeEach(() => mock.timers.enable({ apis: ['setTimeout'] }));
  afterEach(() => mock.timers.reset());

  it('arms on the first tap and acts on the second', () => {
    const el = button('Delete');
    let runs = 0;
    twoTap(el, 'Tap again to delete', () => runs++);
    assert.equal(el.textContent, 'Tap again to delete');
    assert.equal(runs, 0);
    twoTap(el, 'Tap again to delete', () => runs++);
    assert.equal(runs, 1);
  });

  it('a fresh button (after a re-render) starts unarmed again', () => {
    let runs = 0;
    twoTap(button('Erase'), 'Tap again to erase everything', () => runs++);
    twoTap(button('Erase'), 'Tap again to erase everything', () => runs++);
    assert.equal(runs, 0);
  });

  it('falls back after its time, but leaves a replaced button alone', () => {
    const el = button('Delete');
    twoTap(el, 'Tap again to delete', () => {}, 3000);
    mock.timers.tick(2999);
    assert.equal(el.dataset.armed, '1');
    mock.timers.tick(1);
    assert.equal(el.textContent, 'Delete');
    assert.equal(el.dataset.armed, undefined);

    const gone = button('Delete');
    twoTap(gone, 'Tap again to delete', () => {}, 3000);
    gone.isConnected = false;
    mock.timers.tick(3000);
    assert.equal(gone.textContent, 'Tap again to delete');
  });
});
