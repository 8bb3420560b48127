import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { ANSWERS, LOOK_AROUND, PROMPTS, SETUP_QUESTIONS, TIPS, VOICE_TEST, WELCOME } from '../../../src/i18n/prompts.ts';
import { UR_SCRIPT, urScript } from '../../../src/i18n/urduScript.ts';

describe('the Urdu-script twins', () => {
  it('has one row for each question, tip, answer, the welcome, the look-around line and the voice test', () => {
    assert.equal(Object.keys(SETUP_QUESTIONS).length, 11);
    assert.equal(Object.keys(TIPS).length, 15);
    assert.equal(Object.keys(ANSWERS).length, 14);
    assert.equal(UR_SCRIPT.size, 43, 'every Roman Urdu text is distinct');
    for (const prompt of [WELCOME, LOOK_AROUND, VOICE_TEST]) assert.equal(UR_SCRIPT.get(prompt.ur), prompt.script);
  });

  it('writes every twin in Urdu script, without Latin letters or digits, ending each with an Urdu mark', () => {
    for (const { ur, script } of PROMPTS) {
      assert.doesNotMatch(script, /[A-Za-z0-9]/, ur);
      assert.match(script, /[۔؟]$/, ur);
      assert.doesNotMatch(script, /[.?]/, `${ur}: Latin full stop or question mark`);
    }
  });

  it('says the numbers of the prompts as Urdu words', () => {
    const cases: [string, string, string[]][] = [
      ['name', SETUP_QUESTIONS.name.script, ['بائیس']],
      ['area', SETUP_QUESTIONS.area.script, ['جی تیرہ']],
      ['size', SETUP_QUESTIONS.size.script, ['دس مرلہ', 'ایک کنال']],
      ['partners', SETUP_QUESTIONS.partners.script, ['کامران چالیس', 'ذیشان پینتیس', 'عثمان پچیس']],
      ['seed', SETUP_QUESTIONS.seed.script, ['نوے لاکھ', 'ایک کروڑ']],
      ['add tip', TIPS.add.script, ['دو سو بوری', 'چودہ سو پچاس']],
      ['sale answer', ANSWERS.sale.script, ['ساتواں']],
      ['contact tip', TIPS.contact.script, ['ایٹ', 'ڈاٹ']],
    ];
    for (const [what, script, words] of cases) for (const w of words) assert.ok(script.includes(w), `${what}: ${w}`);
  });

  it('builds the twin of the project-ready prompt around the project name', () => {
    const ready = 'House 22, Model Town tayyar hai. Ab pehla kharcha likhein. Mic dabayein aur bolein, maslan: Plot payment pachasi lakh bank.';
    const twin = urScript(ready) ?? '';
    assert.ok(twin.startsWith('House 22, Model Town تیار ہے۔ اب پہلا خرچہ لکھیں۔'), twin);
    assert.doesNotMatch(twin.slice('House 22, Model Town'.length), /[A-Za-z0-9]/);
    assert.ok(twin.includes('پچاسی لاکھ'));
    assert.equal(urScript('Koi aur jumla.'), null);
    assert.equal(urScript(TIPS.home.ur), TIPS.home.script);
  });
});
