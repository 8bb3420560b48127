import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import type { SpeechHandlers } from '../../../src/host/speech.ts';
import { createMic, ERROR_MS, MIC_NOTICES, UNAVAILABLE_MS } from '../../../src/screens/mic.ts';
import { trS } from '../../../src/i18n/translate.ts';
import '../../../src/screens/addText.ts';

/** A microphone on fake speech: every start is recorded with its handlers. */
function rig(opts: { available?: boolean; startThrows?: boolean } = {}) {
  const log: string[] = [];
  const sessions: { lang: string; h: SpeechHandlers; stops: number }[] = [];
  let lang = 'en-PK';
  const mic = createMic(
    {
      available: () => opts.available ?? true,
      lang: () => lang,
      start(l, h) {
        if (opts.startThrows) throw new Error('busy');
        const s = { lang: l, h, stops: 0 };
        sessions.push(s);
        return { stop: () => void s.stops++ };
      },
    },
    {
      look: (on) => log.push(on ? 'look:on' : 'look:off'),
      heard: (t) => log.push(`heard:${t}`),
      understand: (t) => log.push(`understand:${t}`),
      notice: (m, ms) => log.push(`notice:${m}:${ms ?? 'default'}`),
      focusTypeIn: () => log.push('focus'),
    },
  );
  return { mic, log, sessions, setLang: (l: string) => (lang = l) };
}

describe('the microphone', () => {
  it('listens in the language in use at the tap, shows words heard and reads the sentence once', () => {
    const { mic, log, sessions, setLang } = rig();
    setLang('ur-PK');
    mic.toggle();
    assert.equal(sessions[0]?.lang, 'ur-PK');
    assert.equal(mic.listening, true);
    sessions[0]?.h.partial?.('tile');
    sessions[0]?.h.final?.('tile mistri 60 hazar');
    assert.equal(mic.listening, false, 'the sentence ends the session even when no end event follows');
    sessions[0]?.h.end?.();
    sessions[0]?.h.final?.('tile mistri 60 hazar');
    assert.deepEqual(log, ['look:on', 'heard:tile', 'look:off', 'heard:tile mistri 60 hazar', 'understand:tile mistri 60 hazar']);
  });

  it('a stop tap ends listening on the page at once and ignores what the stopped session still sends', () => {
    const { mic, log, sessions } = rig();
    mic.toggle();
    mic.toggle();
    assert.equal(mic.listening, false);
    assert.equal(sessions[0]?.stops, 1);
    sessions[0]?.h.final?.('late sentence');
    sessions[0]?.h.error?.('aborted');
    mic.toggle();
    sessions[0]?.h.end?.();
    assert.equal(mic.listening, true, "the old session's end does not end the new one");
    sessions[1]?.h.final?.('new sentence');
    assert.deepEqual(log, ['look:on', 'look:off', 'look:on', 'look:off', 'heard:new sentence', 'understand:new sentence']);
  });

  const errors: [string, string][] = [
    ['not-allowed', MIC_NOTICES.refused],
    ['service-not-allowed', MIC_NOTICES.refused],
    ['permission', MIC_NOTICES.refused],
    ['network', MIC_NOTICES.network],
    ['no-speech', MIC_NOTICES.unclear],
    ['error', MIC_NOTICES.unclear],
  ];
  for (const [code, notice] of errors) {
    it(`error "${code}" ends listening with its notice`, () => {
      const { mic, log, sessions } = rig();
      mic.toggle();
      sessions[0]?.h.error?.(code);
      sessions[0]?.h.end?.();
      assert.equal(mic.listening, false);
      assert.deepEqual(log, ['look:on', 'look:off', `notice:${notice}:${ERROR_MS}`]);
    });
  }

  it('without recognition says so and puts the focus in the type-in box', () => {
    const { mic, log, sessions } = rig({ available: false });
    mic.toggle();
    assert.equal(sessions.length, 0);
    assert.deepEqual(log, [`notice:${MIC_NOTICES.unavailable}:${UNAVAILABLE_MS}`, 'focus']);
  });

  it('a start that throws leaves the microphone idle with its notice', () => {
    const { mic, log } = rig({ startThrows: true });
    mic.toggle();
    assert.equal(mic.listening, false);
    assert.deepEqual(log, ['look:off', `notice:${MIC_NOTICES.noStart}:default`]);
  });

  it('has every notice in Roman Urdu', () => {
    for (const notice of Object.values(MIC_NOTICES)) assert.ok(trS(notice), notice);
  });
});
