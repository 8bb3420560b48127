// The pages without books of their own: More, Getting started, FAQs, Help & contact
// with the feedback form, and About.
import { esc, TODAY } from '../core/index.ts';
import { copyText } from '../host/bridge.ts';
import { HOST } from '../host/storage.ts';
import { addRU, RU } from '../i18n/dictionary.ts';
import { trS } from '../i18n/translate.ts';
import {
  APP_VERSION, COMPANY, extendHandle, houseMark, icon, MORE, onClick, registerView, toast,
} from '../shell/index.ts';
import { fieldValue } from './formValues.ts';
import { feedbackText, mailtoHref, mapHref, telHref, whatsappHref } from './helpData.ts';
import { FAQ, GUIDE_STEPS, PC_TEXT, PC_TEXT_UR } from './helpText.ts';
import { prof } from './profile.ts';

/** The prepared feedback; kept while the page is open, so coming back shows it. */
interface Feedback {
  sent: true;
  kind: string;
  text: string;
}
let FB: Feedback | null = null;

const OUT = ' target="_blank" rel="noopener noreferrer"';
const FB_TYPES = ['Problem / bug', 'Suggestion', 'Question'] as const;
const RATINGS = ['5 — Very happy', '4 — Happy', '3 — Okay', '2 — Unhappy', '1 — Very unhappy'] as const;
const ADDRESS = `${COMPANY.address}, ${COMPANY.street}`;

function head(title: string, sub: string): string {
  return `<div class="sec-h"><div><h2>${title}</h2><div class="sub">${sub}</div></div></div>`;
}

export function vMore(): string {
  const rows = MORE.map(
    (r) =>
      `<button type="button" class="li menu" data-go="${esc(r.id)}">${icon(r.icon, 22)}` +
      `<span><span class="t">${esc(r.label)}</span><span class="meta">${esc(r.sub)}</span></span>` +
      `${icon('chevron', 18).replace('<svg', '<svg class="chev"')}</button>`,
  ).join('');
  return (
    `<div class="sec">${head('More', `<span class="nt">${esc(COMPANY.name)}</span>`)}` +
    `<div class="card list">${rows}</div>` +
    `<p class="muted tiny" style="text-align:center;margin-top:14px"><span class="nt">Dovrel Kavora ${esc(APP_VERSION)} · ${esc(COMPANY.email)}</span></p></div>`
  );
}

export function vGuide(): string {
  const steps = GUIDE_STEPS.map(
    (s) =>
      `<li><h3>${esc(s.title)}</h3><p>${esc(s.text)}</p>` +
      (s.go ? `<button type="button" class="btn sm" data-go="${esc(s.go.view)}" style="margin-top:8px">${esc(s.go.label)}</button>` : '') +
      '</li>',
  ).join('');
  return (
    `<div class="sec">${head('Getting started', 'From plot to profit in 10 steps')}` +
    `<div class="card"><ol class="guide">${steps}</ol></div>` +
    `<div class="card" style="margin-top:14px"><h3>Using it on your PC</h3><p class="muted" style="margin-top:6px">${esc(PC_TEXT)}</p></div>` +
    '<div class="row" style="margin-top:14px"><button type="button" class="btn primary" data-go="faq">Read the FAQs</button>' +
    '<button type="button" class="btn ghost" data-go="contact">Still stuck? Contact us</button></div></div>'
  );
}

export function vFaq(): string {
  const groups = FAQ.map(
    (g) =>
      `<div class="lbl" style="margin:16px 0 8px">${esc(g.label)}</div><div class="card faq">` +
      g.items.map((it) => `<details><summary>${esc(it.q)}</summary><p>${esc(it.a)}</p></details>`).join('') +
      '</div>',
  ).join('');
  return (
    `<div class="sec">${head('FAQs', 'Tap a question')}${groups}` +
    '<div class="banner"><span>Didn’t find your answer?</span>' +
    '<button type="button" class="btn sm copper" data-go="contact">Contact support</button></div></div>'
  );
}

function option(value: string, label = value): string {
  return `<option value="${esc(value)}">${esc(label)}</option>`;
}

/** The feedback card's body: the form, or the prepared message once there is one. */
export function fbForm(): string {
  if (FB) {
    const text = FB.text;
    return (
      '<h4 style="color:var(--in)">Thank you — feedback ready</h4>' +
      '<p class="muted small">Send it to us by email or WhatsApp. Attach a screenshot if it helps.</p>' +
      `<textarea id="fbout" rows="7" readonly style="width:100%;font-family:var(--f-mono);font-size:13px;margin-top:8px">${esc(text)}</textarea>` +
      '<div class="row" style="margin-top:10px">' +
      '<button type="button" class="btn primary" data-copy-fb>Copy message</button>' +
      `<a class="btn" href="${esc(mailtoHref(COMPANY.email, `Dovrel Kavora feedback: ${FB.kind}`, text))}">Open email app</a>` +
      `<a class="btn" href="${esc(whatsappHref(COMPANY.mobile, text))}"${OUT}>WhatsApp</a>` +
      '<button type="button" class="btn ghost" data-fbnew>Write another</button></div>'
    );
  }
  const me = prof();
  return (
    '<form id="fbf" class="fgrid">' +
    `<div class="field"><label for="fb_type">Type</label><select id="fb_type">${FB_TYPES.map((t) => option(t)).join('')}</select></div>` +
    `<div class="field"><label for="fb_name">Your name (optional)</label><input id="fb_name" type="text" value="${esc(me.name ?? '')}"></div>` +
    `<div class="field"><label for="fb_contact">Phone or email for reply (optional)</label><input id="fb_contact" type="text" value="${esc(me.phone || me.email || '')}"></div>` +
    `<div class="field"><label for="fb_rate">How happy are you with the app?</label><select id="fb_rate">${option('', 'Choose…')}${RATINGS.map((r) => option(r)).join('')}</select></div>` +
    '<div class="field full"><label for="fb_msg">Message</label><textarea id="fb_msg" rows="5" placeholder="Tell us what happened or what you\'d like to see. Urdu or English is fine."></textarea></div>' +
    '<label class="full row small"><input type="checkbox" id="fb_dev" checked> <span>Include app version and device details</span></label>' +
    '<div class="full"><button type="submit" class="btn primary">Send feedback</button></div></form>'
  );
}

function feedbackCard(): string {
  const sub = FB ? '' : '<span class="sub">Report a problem or suggest a feature</span>';
  return `<div class="card" id="fbcard" style="margin-top:14px"><div class="sec-h"><h3>Send feedback</h3>${sub}</div><div id="fbbody">${fbForm()}</div></div>`;
}

function copyBtn(value: string, select: string, label = 'Copy'): string {
  return `<button type="button" class="btn sm" data-copy="${esc(value)}" data-copysel="${esc(select)}">${label}</button>`;
}

export function vContact(): string {
  const c = COMPANY;
  return (
    `<div class="sec">${head('Help & contact', `<span class="nt">${esc(c.name)}</span>`)}<div class="grid2">` +
    '<div class="card contactcard"><h3>Email support</h3>' +
    `<div class="cval mono nt" id="supmail">${esc(c.email)}</div>` +
    `<div class="row">${copyBtn(c.email, 'supmail', 'Copy address')}` +
    `<a class="btn" href="${esc(mailtoHref(c.email, 'Dovrel Kavora support'))}">Open email app</a></div>` +
    '<p class="muted small">We reply within one working day.</p></div>' +
    '<div class="card contactcard"><h3>Phone &amp; WhatsApp</h3>' +
    `<div class="crow"><span class="muted small">Office (landline)</span><span class="cval mono nt" id="phoneval">${esc(c.phone)}</span>${copyBtn(c.phone, 'phoneval')}</div>` +
    `<div class="crow"><span class="muted small">Mobile / WhatsApp</span><span class="cval mono nt" id="mobval">${esc(c.mobile)}</span>${copyBtn(c.mobile, 'mobval')}</div>` +
    `<div class="row"><a class="btn" href="${esc(telHref(c.mobile))}">Call</a>` +
    `<a class="btn" href="${esc(whatsappHref(c.mobile))}"${OUT}>WhatsApp</a></div></div>` +
    '<div class="card contactcard"><h3>Office</h3>' +
    `<div class="nt" id="addrval"><div>${esc(c.address)}</div><div>${esc(c.street)}</div></div>` +
    `<div class="row">${copyBtn(ADDRESS, 'addrval', 'Copy address')}` +
    `<a class="btn" href="${esc(mapHref(ADDRESS))}"${OUT}>Open in Maps</a></div></div>` +
    '<div class="card contactcard"><h3>Website</h3>' +
    `<a class="cval nt" href="${esc(`https://www.${c.web}`)}"${OUT}>www.${esc(c.web)}</a>` +
    '<p class="muted small">Downloads, Windows installer, privacy policy and news.</p></div>' +
    `</div>${feedbackCard()}</div>`
  );
}

export function vAbout(): string {
  const c = COMPANY;
  return (
    '<div class="abouthero"><div class="row"><div class="logotile"><img src="icon.png" alt=""></div>' +
    `<div><h2 class="nt">${esc(c.name)}</h2><p class="small">Software · Mobile Apps · Digital Products</p></div></div>` +
    `<p style="margin-top:12px">${esc(ABOUT_INTRO)}</p></div>` +
    '<div class="grid2" style="margin-top:14px">' +
    `<div class="card"><h3>Our products</h3><div class="prod"><div class="pico" style="background:var(--forest)">${houseMark(26)}</div>` +
    '<div><div class="pt nt">Dovrel Kavora</div><div class="muted small">Accounts for construction partnerships: buy a plot, build, sell, share the profit.</div></div>' +
    '<span class="pill pro">This app</span></div></div>' +
    '<div class="card"><h3>What we stand for</h3><ul class="small" style="margin:8px 0 0 18px">' +
    '<li>Your data stays yours. We never sell it.</li><li>Works on ordinary phones and slow internet.</li>' +
    '<li>Speak Urdu, Roman Urdu or English.</li><li>Real support from people in Pakistan.</li></ul></div></div>' +
    '<div class="card" style="margin-top:14px"><h3>Visit or call us</h3>' +
    `<div class="nt small" style="margin-top:6px"><div>${esc(c.address)}</div><div>${esc(c.street)}</div>` +
    `<div class="mono">${esc(c.phone)} · ${esc(c.mobile)}</div><div>${esc(c.email)} · www.${esc(c.web)}</div></div>` +
    '<div class="row" style="margin-top:12px"><button type="button" class="btn primary" data-go="contact">Help &amp; contact</button></div></div>' +
    `<p class="muted tiny nt" style="text-align:center;margin-top:18px">Dovrel Kavora ${esc(APP_VERSION)} · © ${esc(TODAY.slice(0, 4))} ${esc(c.name)}</p>`
  );
}

const ABOUT_INTRO =
  'Dovrel Labs is a small software house in Islamabad. We build apps for Pakistani businesses that keep things simple: clear screens, Urdu and English, and books that stay on your own device.';

function drawFeedback(): void {
  const card = document.getElementById('fbcard');
  if (card) card.outerHTML = feedbackCard();
  bindFeedback();
}

function bindFeedback(): void {
  document.getElementById('fbf')?.addEventListener('submit', (ev) => {
    ev.preventDefault();
    const dev = document.getElementById('fb_dev') as HTMLInputElement | null;
    const kind = fieldValue('fb_type');
    const text = feedbackText(
      {
        type: kind,
        rating: fieldValue('fb_rate'),
        name: fieldValue('fb_name'),
        contact: fieldValue('fb_contact'),
        message: fieldValue('fb_msg'),
        details: dev?.checked ?? false,
      },
      { version: APP_VERSION, host: HOST, userAgent: navigator.userAgent },
    );
    if (text === null) {
      toast('Write a short message first.');
      return;
    }
    FB = { sent: true, kind, text };
    drawFeedback();
  });
}

/** Selects what the user asked to copy, so a manual copy takes exactly that. */
function selectForManualCopy(id: string): void {
  const el = document.getElementById(id);
  if (!el) return;
  if (el instanceof HTMLTextAreaElement || el instanceof HTMLInputElement) {
    el.focus();
    el.select();
    return;
  }
  const range = document.createRange();
  range.selectNodeContents(el);
  const sel = window.getSelection();
  sel?.removeAllRanges();
  sel?.addRange(range);
}

/** Copies a value; when the clipboard refuses (or is missing), selects it for a manual copy. */
export function copyValue(value: string, selectId: string): Promise<void> {
  return Promise.resolve()
    .then(() => copyText(value))
    .then(
      () => toast('Copied.'),
      () => {
        toast('Press Ctrl+C / long-press to copy.');
        selectForManualCopy(selectId);
      },
    );
}

onClick(6, '[data-copy]', (el) => void copyValue(el.dataset.copy ?? '', el.dataset.copysel ?? 'supmail'));
onClick(6, '[data-copy-fb]', () => void copyValue(FB?.text ?? '', 'fbout'));
onClick(6, '[data-fbnew]', () => {
  FB = null;
  drawFeedback();
});

registerView('more', vMore);
registerView('guide', vGuide);
registerView('faq', vFaq);
registerView('contact', vContact, bindFeedback);
registerView('about', vAbout);

const GUIDE_RU: Record<string, string> = {};
for (const s of GUIDE_STEPS) GUIDE_RU[s.text] = s.textUr;
const FAQ_RU: Record<string, string> = {};
for (const g of FAQ) for (const it of g.items) FAQ_RU[it.a] = it.aUr;

addRU({
  ...GUIDE_RU,
  ...FAQ_RU,
  [PC_TEXT]: PC_TEXT_UR,
  [ABOUT_INTRO]:
    'Dovrel Labs Islamabad ka aik chhota software house hai. Hum Pakistani karobar ke liye aisi apps banate hain jo cheezon ko aasaan rakhein: saaf screens, Urdu aur English, aur khatay jo aap ke apne device par rehte hain.',
});

// The browser tests read the assembled dictionary through the page handle.
extendHandle({ trS, ruHas: (key: string) => RU.has(key), ruValues: () => [...RU.values()] });
