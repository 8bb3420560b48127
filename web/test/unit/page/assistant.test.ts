import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { answerFor } from '../../../src/screens/assistantTable.ts';
import { ANSWERS } from '../../../src/i18n/prompts.ts';

describe('the assistant question table', () => {
  // [question, destination or null for the apology]
  const cases: [string, string | null][] = [
    // the example chips
    ['How do I add a house?', 'newproject'],
    ['JazzCash kaise add karun?', 'accounts'],
    ['Balance sheet kahan hai?', 'reports:bs'],
    ['How do I delete a wrong entry?', 'entries'],
    // row 1 in both orders and both languages
    ['naya project kaise banayein?', 'newproject'],
    ['ghar kaise banayein', 'newproject'],
    ['start a new project', 'newproject'],
    ['project shuru karna hai', 'newproject'],
    // overlaps settled by the order
    ['bank statement', 'accounts'],
    ['account statement', 'reports:acct'],
    ['account number kahan likhun', 'accounts'],
    ['mera khata dikhao', 'reports:acct'],
    ['balance sheet dikhao', 'reports:bs'],
    ['trial balance', 'reports:tb'],
    ['PDF kaise banayein', 'reports'],
    ['excel download', 'reports'],
    ['how do I add a partner', 'partners'],
    ['partner ka hissa', 'partners'],
    ['change the share', 'partners'],
    ['what is the 50', 'partners'],
    ['warranty claim', 'partners'],
    ['ghar becha, bayana mila', 'guide'],
    ['ghalat entry', 'entries'],
    ['cement ka kharcha kaise likhun', 'add'],
    ['does it run on my PC', 'guide'],
    ['windows laptop', 'guide'],
    ['support email', 'contact'],
    ['rabta kaise karein', 'contact'],
    ['call me', 'contact'],
    ['voice guide', 'setup'],
    ['madad chahiye', 'setup'],
    // short words count only as whole words
    ['what is my address', null],
    ['shared costs', null],
    ['1500 rupees', null],
    ['recall', null],
    ['newspaper', null],
    ['numbers', null],
    ['how do I report a problem', 'contact'],
    // nothing at all
    ['hello there', null],
    ['', null],
  ];
  for (const [q, dest] of cases) {
    it(`${JSON.stringify(q)} → ${dest ?? 'apology'}`, () => assert.equal(answerFor(q)?.dest ?? null, dest));
  }

  it('answers in both languages from the same row', () => {
    assert.deepEqual(answerFor('Balance sheet kahan hai?'), { dest: 'reports:bs', ...{ en: ANSWERS.bs.en, ur: ANSWERS.bs.ur } });
    assert.equal(answerFor('  HOW DO I   DELETE a wrong entry ')?.ur, 'Ledger kholein, entry dhoondein aur Delete do dafa dabayein.');
  });
});
