// The voice card of the settings screen: the voice for English and for Urdu, and the
// test buttons. The settings screen places `voiceCard()`; the handlers live here.
import { esc } from '../core/index.ts';
import { VOICE_TEST } from '../i18n/prompts.ts';
import type { VoiceKind } from '../core/voices.ts';
import { HOST_VOICES } from '../host/bridge.ts';
import { hostPost } from '../host/post.ts';
import { HOST, S, save } from '../host/storage.ts';
import { say, voiceList } from '../host/voice.ts';
import { addRU } from '../i18n/dictionary.ts';
import { extendHandle, onClick } from '../shell/index.ts';

function voiceSelect(kind: VoiceKind, label: string): string {
  const pick = S.voicePick?.[kind] ?? '';
  const options = voiceList(kind)
    .map((v) => {
      const selected = v.name === pick ? ' selected' : '';
      const text = `${v.name}${v.natural ? ' ★ natural' : ''} · ${v.locale}`;
      return `<option value="${esc(v.name)}"${selected}>${esc(text)}</option>`;
    })
    .join('');
  return (
    `<div class="field"><label for="vp_${kind}">${label}</label><select id="vp_${kind}">` +
    `<option value="">Automatic (best available)</option>${options}</select></div>`
  );
}

function noUrduVoiceWarning(): string {
  if (voiceList('ur').length > 0) return '';
  let text = '<span>No Urdu voice found on this device, so Roman Urdu is read with an English voice.</span>';
  if (HOST === 'android') text += ' <span>Install one: phone Settings → Text-to-speech → Google → Install voice data → Urdu.</span>';
  if (HOST === 'win') text += ' <span>Windows: Settings → Time &amp; language → Speech → Add voices → Urdu (Pakistan).</span>';
  return `<p class="banner small voicewarn">${text}</p>`;
}

/** The card's markup; on Android the first call asks the host for its voices. */
export function voiceCard(): string {
  if (HOST === 'android' && HOST_VOICES === null) hostPost({ cmd: 'voices' });
  return (
    '<div class="card voicecard"><h3>Voice</h3>' +
    `<div class="fgrid">${voiceSelect('en', 'English voice')}${voiceSelect('ur', 'Urdu voice')}</div>` +
    noUrduVoiceWarning() +
    '<div class="row"><button type="button" class="btn" data-vtest="en">Test English voice</button>' +
    '<button type="button" class="btn" data-vtest="ur">Test Urdu voice</button></div>' +
    '<p class="muted small">★ marks natural (neural) voices. They need internet on some devices.</p></div>'
  );
}

/**
 * Speaks the test line in `kind` even while guidance is off. The two settings are
 * put back exactly as they were, absent ones included, whatever `say` does.
 */
export function voiceTest(kind: VoiceKind): void {
  const had = { guide: 'voiceGuide' in S, lang: 'guideLang' in S };
  const before = { guide: S.voiceGuide, lang: S.guideLang };
  try {
    S.voiceGuide = true;
    S.guideLang = kind;
    say(VOICE_TEST.en, VOICE_TEST.ur);
  } finally {
    if (had.guide) S.voiceGuide = before.guide;
    else delete S.voiceGuide;
    if (had.lang) S.guideLang = before.lang;
    else delete S.guideLang;
  }
}

onClick(2, '[data-vtest]', (el) => voiceTest(el.dataset.vtest === 'ur' ? 'ur' : 'en'));

document.addEventListener('change', (ev) => {
  const target = ev.target;
  if (!(target instanceof HTMLSelectElement) || (target.id !== 'vp_en' && target.id !== 'vp_ur')) return;
  const kind: VoiceKind = target.id === 'vp_ur' ? 'ur' : 'en';
  const pick = S.voicePick && typeof S.voicePick === 'object' ? S.voicePick : {};
  pick[kind] = target.value;
  S.voicePick = pick;
  save();
});

addRU({
  Voice: 'Aawaz',
  'English voice': 'English aawaz',
  'Urdu voice': 'Urdu aawaz',
  'Automatic (best available)': 'Khud-ba-khud (behtareen dastiyab)',
  'No Urdu voice found on this device, so Roman Urdu is read with an English voice.':
    'Is device par koi Urdu aawaz nahin mili, is liye Roman Urdu English aawaz mein parha jata hai.',
  'Install one: phone Settings → Text-to-speech → Google → Install voice data → Urdu.':
    'Aik install karein: phone Settings → Text-to-speech → Google → Install voice data → Urdu.',
  'Windows: Settings → Time & language → Speech → Add voices → Urdu (Pakistan).':
    'Windows: Settings → Time & language → Speech → Add voices → Urdu (Pakistan).',
  'Test English voice': 'English aawaz sunein',
  'Test Urdu voice': 'Urdu aawaz sunein',
  '★ marks natural (neural) voices. They need internet on some devices.':
    '★ qudrati (neural) aawazon ki nishani hai. Kuch devices par in ke liye internet chahiye.',
});

extendHandle({ voiceCard });
