import { describe, it, beforeEach, afterEach, mock } from 'node:test';
import assert from 'node:assert/strict';
import { createHandover, HANDOVER_DELAY_MS } from '../../../src/host/handover.ts';

describe('the delayed hand-over', () => {
  let sent: string[];
  beforeEach(() => {
    mock.timers.enable({ apis: ['setTimeout'] });
    sent = [];
  });
  afterEach(() => mock.timers.reset());

  it('hands one document over 800 ms after a single save', () => {
    const h = createHandover((json) => sent.push(json));
    h.push('{"a":1}');
    mock.timers.tick(HANDOVER_DELAY_MS - 1);
    assert.deepEqual(sent, []);
    mock.timers.tick(1);
    assert.deepEqual(sent, ['{"a":1}']);
    assert.equal(h.pending(), null);
  });

  it('sends a burst once, with the last document, 800 ms after the last save', () => {
    const h = createHandover((json) => sent.push(json));
    h.push('first');
    mock.timers.tick(500);
    h.push('second');
    mock.timers.tick(500);
    h.push('third');
    assert.equal(h.pending(), 'third');
    mock.timers.tick(799);
    assert.deepEqual(sent, []);
    mock.timers.tick(1);
    assert.deepEqual(sent, ['third']);
  });

  it('two saves further apart than the delay go over separately', () => {
    const h = createHandover((json) => sent.push(json));
    h.push('one');
    mock.timers.tick(900);
    h.push('two');
    mock.timers.tick(800);
    assert.deepEqual(sent, ['one', 'two']);
  });
});
