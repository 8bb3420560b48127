// The help pages' plain parts: the prepared feedback message and the hand-off links.
// Every part of a link is encoded here, so no typed text can add a parameter.

export interface FeedbackForm {
  type: string;
  rating: string;
  name: string;
  contact: string;
  message: string;
  /** Whether the version and device line is added. */
  details: boolean;
}

export interface FeedbackEnv {
  version: string;
  host: string;
  userAgent: string;
}

const UA_CHARS = 90;

/** The message ready to send, or nothing when the message is empty. */
export function feedbackText(form: FeedbackForm, env: FeedbackEnv): string | null {
  const message = form.message.trim();
  if (!message) return null;
  const head = [
    ['Type', form.type],
    ['Rating', form.rating],
    ['Name', form.name.trim()],
    ['Contact', form.contact.trim()],
  ]
    .filter(([, value]) => value)
    .map(([label, value]) => `${label}: ${value}`);
  let text = `${head.join('\n')}\n\n${message}`;
  if (form.details) text += `\n\n— Dovrel Kavora ${env.version} · ${env.host} · ${env.userAgent.slice(0, UA_CHARS)}`;
  return text;
}

export function mailtoHref(address: string, subject: string, body?: string): string {
  const query = `subject=${encodeURIComponent(subject)}` + (body === undefined ? '' : `&body=${encodeURIComponent(body)}`);
  return `mailto:${encodeURIComponent(address).replace(/%40/g, '@')}?${query}`;
}

/** The digits of a number, as a tel link dials them. */
export function telHref(number: string): string {
  return `tel:${number.replace(/\D/g, '')}`;
}

/** A Pakistani number in international form: 92 and the digits without the leading 0. */
export function internationalPK(number: string): string {
  const digits = number.replace(/\D/g, '');
  if (digits.startsWith('92')) return digits;
  return `92${digits.replace(/^0/, '')}`;
}

/** WhatsApp's click-to-chat link, with the prepared text when there is one. */
export function whatsappHref(number: string, text?: string): string {
  const base = `https://wa.me/${encodeURIComponent(internationalPK(number))}`;
  return text === undefined ? base : `${base}?text=${encodeURIComponent(text)}`;
}

export function mapHref(place: string): string {
  return `https://www.google.com/maps/search/?api=1&query=${encodeURIComponent(place)}`;
}
