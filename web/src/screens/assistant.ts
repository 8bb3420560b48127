// The assistant: a sheet opened from the question-mark button on every screen. It shows
// and reads the screen's tip and answers typed or spoken questions from a fixed table.
import { esc } from '../core/index.ts';
import { S } from '../host/storage.ts';
import { say } from '../host/voice.ts';
import { addRU } from '../i18n/dictionary.ts';
import { TIPS, type Prompt } from '../i18n/prompts.ts';
import { closeSheet, go, icon, listenOnce, onClick, PAGE, sheet, svg } from '../shell/index.ts';
import { answerFor } from './assistantTable.ts';
import { openReport } from './reports.ts';
import { restartSetup, sayQuestion, SPEAKER } from './setup.ts';

/** The example chips: each asks its English text, whatever language the label shows in. */
export const EXAMPLES = ['How do I add a house?', 'JazzCash kaise add karun?', 'Balance sheet kahan hai?', 'How do I delete a wrong entry?'];

const SORRY: Prompt = {
  en: "Sorry, I didn't catch that. Try the FAQs, or email us.",
  ur: 'Maaf kijiye, samajh nahin aaya. FAQs dekhein ya humein email karein.',
  script: '',
};

/** The language the sheet was opened in; its answers keep to it. */
let ASK_LANG: 'en' | 'ur' = 'en';

function inLang(p: { en: string; ur: string }): string {
  return ASK_LANG === 'ur' ? p.ur : p.en;
}

export function tipFor(view: string): Prompt {
  return TIPS[view] ?? (TIPS.home as Prompt);
}

function langButtons(): string {
  const ur = S.guideLang === 'ur';
  return (
    '<div class="langs" role="group" aria-label="Guide language">' +
    `<button type="button" data-glang="en" aria-pressed="${!ur}">English</button>` +
    `<button type="button" data-glang="ur" aria-pressed="${ur}">Roman Urdu</button></div>`
  );
}

export { langButtons as guideLangButtons };

export function assistantSheet(): void {
  ASK_LANG = S.guideLang === 'ur' ? 'ur' : 'en';
  const chips = EXAMPLES.map((q) => `<button type="button" data-askex="${esc(q)}">${esc(q)}</button>`).join('');
  sheet(
    `<div class="row"><h2>Kavora Assistant</h2><span class="spacer"></span>${langButtons()}</div>` +
      `<div class="bubble sec"><span class="bot">${icon('help', 22)}</span><div class="q" id="asktip">${esc(inLang(tipFor(PAGE.VIEW)))}</div>` +
      `<button type="button" class="spk" data-asay aria-label="Read aloud" title="Read aloud">${svg(SPEAKER, 18)}</button></div>` +
      '<form id="askform" class="cmdbox sec" autocomplete="off">' +
      `<button type="button" class="bigmic xs" id="askmic" aria-label="Ask by voice" title="Ask by voice">${icon('mic', 18)}</button>` +
      '<input type="text" id="askq" placeholder="Ask: naya project kaise banayein?">' +
      '<button type="submit" class="btn primary">Ask</button></form>' +
      `<div class="examples sec">${chips}</div>` +
      '<div id="askans" class="answer sec" aria-live="polite" hidden></div>' +
      '<div class="row sec"><button type="button" class="btn sm" data-sgreset>Restart voice setup guide</button>' +
      '<button type="button" class="btn sm" data-go="guide">Getting started</button>' +
      '<button type="button" class="btn sm" data-go="faq">FAQs</button></div>',
  );
  document.getElementById('askform')?.addEventListener('submit', (ev) => {
    ev.preventDefault();
    ask((document.getElementById('askq') as HTMLInputElement | null)?.value ?? '');
  });
  const mic = document.getElementById('askmic');
  mic?.addEventListener('click', () =>
    listenOnce(mic, (text) => {
      // The sheet may have closed while the user was speaking.
      const field = document.getElementById('askq') as HTMLInputElement | null;
      if (!field) return;
      field.value = text;
      ask(text);
    }),
  );
}

/** Answers one question in the answer area; the answer is also spoken, an apology is not. */
export function ask(text: string): void {
  const question = String(text ?? '').trim();
  const area = document.getElementById('askans');
  if (!question || !area) return;
  const answer = answerFor(question);
  const quoted = `<p class="small muted">“${esc(question)}”</p>`;
  area.hidden = false;
  if (!answer) {
    area.innerHTML =
      `${quoted}<p>${esc(inLang(SORRY))}</p>` +
      '<div class="row"><button type="button" class="btn sm" data-go="faq">Open FAQs</button>' +
      '<button type="button" class="btn sm" data-go="contact">Contact support</button></div>';
    return;
  }
  area.innerHTML =
    `${quoted}<p>${esc(inLang(answer))}</p>` +
    `<button type="button" class="btn primary sm" data-asgo="${esc(answer.dest)}">Take me there</button>`;
  say(answer.en, answer.ur);
}

/** Restarts the guided setup at step 1 and opens it, reading the first question. */
export function openFreshSetup(): void {
  restartSetup();
  go('setup');
  sayQuestion();
}

function takeMeThere(dest: string): void {
  closeSheet();
  if (dest.startsWith('reports:')) openReport(dest.slice('reports:'.length));
  else if (dest === 'setup') openFreshSetup();
  else go(dest);
}

onClick(4, '#fab', () => assistantSheet());
onClick(4, '[data-asay]', () => {
  const tip = tipFor(PAGE.VIEW);
  say(tip.en, tip.ur);
});
onClick(4, '[data-askex]', (el) => {
  const q = el.dataset.askex ?? '';
  const field = document.getElementById('askq') as HTMLInputElement | null;
  if (field) field.value = q;
  ask(q);
});
onClick(4, '[data-asgo]', (el) => takeMeThere(el.dataset.asgo ?? ''));
onClick(4, '[data-sgreset]', () => {
  closeSheet();
  openFreshSetup();
});
(globalThis as { __ask?: unknown }).__ask = ask;

addRU({
  'Kavora Assistant': 'Kavora Assistant',
  'Ask by voice': 'Bol kar poochein',
  'Ask: naya project kaise banayein?': 'Poochein: naya project kaise banayein?',
  Ask: 'Poochein',
  'How do I add a house?': 'Naya ghar kaise add karun?',
  'How do I delete a wrong entry?': 'Ghalat entry kaise mitayein?',
  'Take me there': 'Wahan le chalein',
  'Open FAQs': 'FAQs kholein',
  'Contact support': 'Support se rabta',
  'Restart voice setup guide': 'Voice setup guide dobara shuru karein',
  [SORRY.en]: SORRY.ur,
});
