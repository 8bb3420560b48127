import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { chooseVoice, listVoices, localeTag, sentencesOf, voiceScore, type BrowserVoice } from '../../../src/core/voices.ts';

const v = (name: string, lang: string, extra: Partial<BrowserVoice> = {}): BrowserVoice => ({ name, lang, voiceURI: name, ...extra });

describe('voiceScore', () => {
  const cases: [string, BrowserVoice, number][] = [
    ['a natural server voice', v('Alpha Online (Natural)', 'en-PK', { localService: false }), 12],
    ['a Google server voice', v('Google English', 'en-IN', { localService: false }), 5],
    ['several natural marks count once', v('Neural Premium Enhanced', 'en-US', { voiceURI: 'wavenet network' }), 10],
    ['letter case does not matter', v('NATURAL', 'en-US'), 10],
    ['the URI counts too', v('Zira', 'en-US', { voiceURI: 'com.google.tts' }), 3],
    ['everything at once is 15', v('Google Natural', 'en-IN', { localService: false }), 15],
    ['a local voice that says so gets nothing', v('Zira', 'en-US', { localService: true }), 0],
    ['a voice that does not say gets nothing', v('Zira', 'en-US'), 0],
  ];
  for (const [what, voice, score] of cases) it(what, () => assert.equal(voiceScore(voice), score));
});

describe('chooseVoice', () => {
  const alpha = v('Alpha Online (Natural)', 'en-PK', { localService: false });
  const google = v('Google English', 'en-IN', { localService: false });
  const us1 = v('US plain', 'en-US');
  const us2 = v('US Natural', 'en_US');
  const gb = v('GB plain', 'en-GB');
  const za = v('ZA Natural', 'en-ZA');
  const ur1 = v('Urdu plain', 'ur-PK');
  const ur2 = v('Urdu Neural', 'ur_PK');
  const cases: [string, BrowserVoice[], 'en' | 'ur', string | undefined, BrowserVoice | null][] = [
    ['the highest score among Pakistani and Indian English', [google, alpha], 'en', undefined, alpha],
    ['home English beats a more natural American voice', [us2, google], 'en', undefined, google],
    ['only American voices: the best of them', [us1, us2, za], 'en', undefined, us2],
    ['equal scores: the one listed first', [gb, us1], 'en', undefined, gb],
    ['only South African English: no voice at all', [za], 'en', undefined, null],
    ['Urdu: the best Urdu voice, "_" or "-"', [ur1, ur2, alpha], 'ur', undefined, ur2],
    ['Urdu has no fall-back', [alpha, google], 'ur', undefined, null],
    ['the user pick wins when the device has it', [alpha, za], 'en', 'ZA Natural', za],
    ['a pick the device lost is passed over', [alpha, google], 'en', 'Gone voice', alpha],
    ['locale case does not matter', [v('x', 'EN-pk')], 'en', undefined, v('x', 'EN-pk')],
  ];
  for (const [what, voices, kind, pick, want] of cases) {
    it(what, () => assert.deepEqual(chooseVoice(voices, kind, pick), want));
  }
});

describe('listVoices', () => {
  it('keeps the kind (any English locale), natural voices first, then by name', () => {
    const items = [
      { name: 'Zed', locale: 'en-ZA', natural: false },
      { name: 'Beta', locale: 'en-US', natural: true },
      { name: 'Asad', locale: 'ur-PK', natural: false },
      { name: 'Adam', locale: 'en-GB', natural: false },
      { name: 'Alpha', locale: 'en-PK', natural: true },
    ];
    assert.deepEqual(listVoices(items, 'en').map((x) => x.name), ['Alpha', 'Beta', 'Adam', 'Zed']);
    assert.deepEqual(listVoices(items, 'ur').map((x) => x.name), ['Asad']);
  });
  it('drops host items without a name or locale', () => {
    const items = [{ name: 'Ok', locale: 'ur-PK', natural: false }, { locale: 'ur-PK' }, { name: 'No locale' }] as never[];
    assert.deepEqual(listVoices(items, 'ur').map((x: { name: string }) => x.name), ['Ok']);
  });
});

describe('speech text helpers', () => {
  it('turns "_" locales into valid tags', () => {
    assert.equal(localeTag('en_IN'), 'en-IN');
    assert.equal(localeTag('ur-PK'), 'ur-PK');
  });
  it('cuts a prompt into sentences at ends followed by a blank, Urdu marks included', () => {
    assert.deepEqual(sentencesOf('First, a name. For example: House 22, Model Town. Ready? Go!'), [
      'First, a name.',
      'For example: House 22, Model Town.',
      'Ready?',
      'Go!',
    ]);
    assert.deepEqual(sentencesOf('پہلا جملہ۔ دوسرا؟ تیسرا'), ['پہلا جملہ۔', 'دوسرا؟', 'تیسرا']);
    assert.deepEqual(sentencesOf('Rs 1.5 lakh, e-mail support@dovrellabs.pk'), ['Rs 1.5 lakh, e-mail support@dovrellabs.pk']);
    assert.deepEqual(sentencesOf(''), []);
  });
});
