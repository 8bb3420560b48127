import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { feedbackText, mailtoHref, mapHref, telHref, whatsappHref, type FeedbackForm } from '../../../src/screens/helpData.ts';

const ENV = { version: '1.0.0', host: 'win', userAgent: 'U'.repeat(120) };

function form(over: Partial<FeedbackForm>): FeedbackForm {
  return { type: 'Question', rating: '', name: '', contact: '', message: 'Hello', details: false, ...over };
}

describe('the prepared feedback', () => {
  it('puts each header line only when it has a value, then a blank line and the message', () => {
    assert.equal(feedbackText(form({ name: 'Kamran' }), ENV), 'Type: Question\nName: Kamran\n\nHello');
    assert.equal(
      feedbackText(form({ type: 'Suggestion', rating: '4 — Happy', name: ' Kamran ', contact: '0300 1234567', message: '  Two lines\nhere  ' }), ENV),
      'Type: Suggestion\nRating: 4 — Happy\nName: Kamran\nContact: 0300 1234567\n\nTwo lines\nhere',
    );
  });

  it('adds the version line with the host and the first 90 characters of the user agent', () => {
    assert.equal(
      feedbackText(form({ details: true }), ENV),
      `Type: Question\n\nHello\n\n— Dovrel Kavora 1.0.0 · win · ${'U'.repeat(90)}`,
    );
  });

  it('prepares nothing for an empty or blank message', () => {
    assert.equal(feedbackText(form({ message: '' }), ENV), null);
    assert.equal(feedbackText(form({ message: ' \n\t ' }), ENV), null);
  });
});

describe('hand-off links', () => {
  it('encode every part, so typed text cannot add a parameter or break out of the link', () => {
    const text = 'a&cc=x@evil.pk?b=1 #"<>\n';
    const mail = mailtoHref('support@dovrellabs.pk', 'Dovrel Kavora feedback: Problem / bug', text);
    assert.equal(
      mail,
      'mailto:support@dovrellabs.pk?subject=Dovrel%20Kavora%20feedback%3A%20Problem%20%2F%20bug&body=a%26cc%3Dx%40evil.pk%3Fb%3D1%20%23%22%3C%3E%0A',
    );
    assert.equal(whatsappHref('0300 5127 834', text), 'https://wa.me/923005127834?text=a%26cc%3Dx%40evil.pk%3Fb%3D1%20%23%22%3C%3E%0A');
    assert.equal(mapHref('Office 12, Blue Area & Co'), 'https://www.google.com/maps/search/?api=1&query=Office%2012%2C%20Blue%20Area%20%26%20Co');
  });

  it('dial the digits and write the number in international form', () => {
    assert.equal(telHref('0300 5127 834'), 'tel:03005127834');
    assert.equal(whatsappHref('+92 300 5127834'), 'https://wa.me/923005127834');
  });
});
