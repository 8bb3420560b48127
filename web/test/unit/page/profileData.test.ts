import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { BAD_EMAIL, BAD_PHONE, checkProfile, emailOk, mergeProfile, phoneOk, profileOf } from '../../../src/screens/profileData.ts';

describe('mobile numbers', () => {
  const cases: [string, boolean][] = [
    ['+92 300 1234567', true],
    ['0300-1234567', true],
    ['03001234567', true],
    ['3001234567', true],
    ['0300 123 4567', true],
    ['0300 123456', false],
    ['0300-12345678', false],
    ['0400 1234567', false],
    ['+92-300-1234567', false],
    ['92 300 1234567', false],
    ['0300--1234567', false],
    ['0300 1234567 ext', false],
  ];
  for (const [phone, ok] of cases) it(`${JSON.stringify(phone)} ${ok ? 'passes' : 'fails'}`, () => assert.equal(phoneOk(phone), ok));
});

describe('e-mail addresses', () => {
  const cases: [string, boolean][] = [
    ['kamran@example.com', true],
    ['a@b.c', true],
    ['a.b@c.d.e', true],
    ['kamran@example', false],
    ['@example.com', false],
    ['kamran@.com', false],
    ['kamran@example.', false],
    ['kam ran@example.com', false],
    ['kamran@@example.com', false],
    ['a@b@c.d', false],
  ];
  for (const [email, ok] of cases) it(`${JSON.stringify(email)} ${ok ? 'passes' : 'fails'}`, () => assert.equal(emailOk(email), ok));
});

describe('reading the profile form', () => {
  it('trims every field, keeps the phone as typed inside, and takes Owner when no role is chosen', () => {
    assert.deepEqual(checkProfile({ name: ' Ayesha ', phone: ' +92 300 1234567 ', email: ' a@b.co ' }), {
      profile: { name: 'Ayesha', company: '', role: 'Owner', phone: '+92 300 1234567', email: 'a@b.co', city: '' },
    });
  });

  it('refuses a bad phone before a bad e-mail, and a bad e-mail alone', () => {
    assert.deepEqual(checkProfile({ phone: '0300 123456', email: 'x' }), { error: BAD_PHONE });
    assert.deepEqual(checkProfile({ phone: '', email: 'x@y' }), { error: BAD_EMAIL });
  });

  it('keeps keys of the stored profile that the form does not know', () => {
    const typed = { name: 'N', company: '', role: 'Partner', phone: '', email: '', city: '' };
    assert.deepEqual(mergeProfile({ name: 'Old', signature: 'x' }, typed), { signature: 'x', ...typed });
  });

  it('gives an empty record for a profile that is missing or not a record', () => {
    for (const profile of [undefined, null, 'me', 5, ['a']]) assert.deepEqual(profileOf({ profile } as never), {});
    assert.deepEqual(profileOf({ profile: { name: 'A' } }), { name: 'A' });
  });
});
