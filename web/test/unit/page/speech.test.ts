import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import * as store from '../../../src/host/storage.ts';
import { speechAvailable, startListening } from '../../../src/host/speech.ts';

type Result = { isFinal: boolean; 0: { transcript: string } };

class FakeRecognition {
  static last: FakeRecognition | null = null;
  lang = '';
  interimResults = false;
  maxAlternatives = 0;
  started = false;
  onresult: ((ev: { results: Result[] }) => void) | null = null;
  onerror: ((ev: { error: string }) => void) | null = null;
  onend: (() => void) | null = null;
  constructor() {
    FakeRecognition.last = this;
  }
  start() {
    this.started = true;
  }
  stop() {}
}

const g = globalThis as Record<string, unknown>;

function startPlainBrowser(): void {
  g.localStorage = { getItem: () => null, setItem() {}, removeItem() {} };
  g.location = { hostname: 'example.org', port: '', hash: '' };
  delete g.KavoraHost;
  store.startStorage();
}

const result = (transcript: string, isFinal: boolean): Result => ({ isFinal, 0: { transcript } });

describe('speech recognition in the browser', () => {
  it('is unavailable without a recognizer', () => {
    startPlainBrowser();
    delete g.SpeechRecognition;
    delete g.webkitSpeechRecognition;
    assert.equal(speechAvailable(), false);
  });

  it('uses the prefixed recognizer and reports the last result of each event', () => {
    startPlainBrowser();
    g.webkitSpeechRecognition = FakeRecognition;
    assert.equal(speechAvailable(), true);
    const heard: string[] = [];
    startListening('ur-PK', {
      partial: (t) => heard.push(`partial:${t}`),
      final: (t) => heard.push(`final:${t}`),
      error: (c) => heard.push(`error:${c}`),
      end: () => heard.push('end'),
    });
    const rec = FakeRecognition.last;
    assert.ok(rec);
    assert.deepEqual([rec.lang, rec.interimResults, rec.maxAlternatives, rec.started], ['ur-PK', true, 1, true]);
    rec.onresult?.({ results: [result('cement', false)] });
    rec.onresult?.({ results: [result('earlier', true), result('cement 200 bori', true)] });
    rec.onerror?.({ error: 'not-allowed' });
    rec.onend?.();
    assert.deepEqual(heard, ['partial:cement', 'final:cement 200 bori', 'error:not-allowed', 'end']);
    delete g.webkitSpeechRecognition;
  });
});
