// The welcome sheet: greets a new user aloud and offers the guided setup, the form
// wizard, or a look around the sample house. Also the language buttons of the sheets
// and the guided setup, which reopen or re-speak what is on show.
import { HOST, S, save } from '../host/storage.ts';
import { loadVoices, say, sayGeneration, speechOutputAvailable } from '../host/voice.ts';
import { setLang } from '../i18n/lang.ts';
import { addRU } from '../i18n/dictionary.ts';
import { LOOK_AROUND, WELCOME } from '../i18n/prompts.ts';
import { closeSheet, go, houseMark, icon, onAct, onClick, PAGE, sheet, svg } from '../shell/index.ts';
import { assistantSheet, guideLangButtons } from './assistant.ts';
import { resetNP } from './projectDraft.ts';
import { restartSetup, sayQuestion, SPEAKER } from './setup.ts';

export const WELCOME_VERSION = 2;
export const WELCOME_DELAY_MS = 500;
const VOICE_RETRY_MS = 150;
const VOICE_RETRIES = 15;
const PULSE_CHECK_MS = 1500;
const FIRST_QUESTION_MS = 200;

/** Moves on with every opening of the welcome; the timers of an earlier one give up. */
let WELCOME_TOKEN = 0;

function welcomeOpen(): boolean {
  return document.querySelector('#layer .welcome') !== null;
}

function pulse(token: number): void {
  if (token !== WELCOME_TOKEN || !welcomeOpen()) return;
  document.getElementById('wsay')?.classList.add('pulse');
}

export function welcomeSheet(): void {
  sheet(
    '<div class="welcome">' +
      `<div class="wlogo">${houseMark(40)}</div>` +
      '<div class="lbl" style="color:var(--copper)">Dovrel Labs Pakistan</div>' +
      '<h2>Assalam-o-Alaikum! Welcome to Dovrel Kavora</h2>' +
      '<p><span>Stay with me for</span> <b>5 minutes</b> <span>and I\'ll set up your first house with you: a little about you and your company, then the plot, the partners, your bank and the seed fund.</span></p>' +
      "<p class=\"small muted\">I'll ask one question at a time and read it aloud. Type or speak your answers.</p>" +
      `<div class="row" style="justify-content:center">${guideLangButtons()}` +
      `<button type="button" class="btn sm" id="wsay" data-wsay>${svg(SPEAKER, 18)}<span>Hear the welcome</span></button></div>` +
      '<div class="col">' +
      `<button type="button" class="btn copper big3" data-welcome="guide">${icon('mic', 20)}<span>Start setup · 5 minutes</span></button>` +
      '<button type="button" class="btn" data-welcome="form">Fill in a form instead</button>' +
      '<button type="button" class="btn ghost" data-welcome="sample">Just look around the sample house</button>' +
      '</div></div>',
  );
  sayWelcome();
}

/**
 * Speaks the welcome as soon as the browser has its voices. A browser that will not
 * speak before the user's first click leaves "Hear the welcome" pulsing instead. The
 * retries and the check stop once the sheet closes or another prompt is spoken.
 */
export function sayWelcome(): void {
  const token = ++WELCOME_TOKEN;
  if (S.voiceGuide === false) return;
  if (HOST === 'android') {
    say(WELCOME.en, WELCOME.ur);
    return;
  }
  if (!speechOutputAvailable()) return;
  const before = sayGeneration();
  let retries = 0;
  const attempt = (): void => {
    if (token !== WELCOME_TOKEN || !welcomeOpen() || sayGeneration() !== before) return;
    if (loadVoices().length === 0 && retries < VOICE_RETRIES) {
      retries++;
      setTimeout(attempt, VOICE_RETRY_MS);
      return;
    }
    let began = false;
    say(WELCOME.en, WELCOME.ur, { onstart: () => (began = true), onblocked: () => pulse(token) });
    const mine = sayGeneration();
    setTimeout(() => {
      if (!began && sayGeneration() === mine) pulse(token);
    }, PULSE_CHECK_MS);
  };
  attempt();
}

function answerWelcome(answer: string): void {
  S.welcomed = true;
  S.welcomeV = WELCOME_VERSION;
  save();
  WELCOME_TOKEN++;
  closeSheet();
  if (answer === 'guide') {
    restartSetup();
    go('setup');
    const token = WELCOME_TOKEN;
    setTimeout(() => {
      if (token === WELCOME_TOKEN && PAGE.VIEW === 'setup') sayQuestion();
    }, FIRST_QUESTION_MS);
  } else if (answer === 'form') {
    resetNP();
    go('newproject');
  } else {
    say(LOOK_AROUND.en, LOOK_AROUND.ur);
  }
}

function welcomeDue(): boolean {
  return S.welcomeV !== WELCOME_VERSION && !S.projects.some((p) => !p.sample);
}

/**
 * Start-up: the welcome opens half a second in while it was never answered and the user
 * has no project of their own. It asks again when the time comes, since the Android
 * host's copy of the books may have replaced the document meanwhile.
 */
export function scheduleWelcome(): void {
  if (!welcomeDue()) return;
  setTimeout(() => {
    if (welcomeDue()) welcomeSheet();
  }, WELCOME_DELAY_MS);
}

function switchGuideLang(lang: 'en' | 'ur'): void {
  const wasWelcome = welcomeOpen();
  const wasAssistant = document.getElementById('askform') !== null;
  setLang(lang);
  if (wasWelcome) welcomeSheet();
  else if (wasAssistant) assistantSheet();
  else if (PAGE.VIEW === 'setup') sayQuestion();
}

onClick(1, '[data-wsay]', (el) => {
  el.classList.remove('pulse');
  WELCOME_TOKEN++;
  say(WELCOME.en, WELCOME.ur);
});
onClick(4, '[data-welcome]', (el) => answerWelcome(el.dataset.welcome ?? ''));
onClick(4, '[data-glang]', (el) => switchGuideLang(el.dataset.glang === 'ur' ? 'ur' : 'en'));
onAct('welcome', () => welcomeSheet());

addRU({
  'Dovrel Labs Pakistan': 'Dovrel Labs Pakistan',
  'Assalam-o-Alaikum! Welcome to Dovrel Kavora': 'Assalam-o-Alaikum! Dovrel Kavora mein khush amdeed',
  'Stay with me for': 'Mere saath sirf',
  '5 minutes': '5 minute',
  "and I'll set up your first house with you: a little about you and your company, then the plot, the partners, your bank and the seed fund.":
    'rahein, main aap ka pehla ghar set up kar deta hoon: pehle aap aur aap ki company, phir plot, partners, bank aur seed fund.',
  "I'll ask one question at a time and read it aloud. Type or speak your answers.":
    'Main aik waqt mein aik sawal poochunga aur parh kar sunaunga. Jawab likhein ya bolein.',
  'Hear the welcome': 'Khush amdeed sunein',
  'Start setup · 5 minutes': 'Setup shuru karein · 5 minute',
  'Fill in a form instead': 'Is ke bajaye form bharein',
  'Just look around the sample house': 'Bas sample ghar dekhein',
  English: 'English',
  'Roman Urdu': 'Roman Urdu',
});
