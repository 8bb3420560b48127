import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { areaOpts, bestMatch, buildSample, parseCommand, parsePartners, readMoney } from '../../../src/core/index.ts';
import { SETUP_QUESTIONS, TIPS } from '../../../src/i18n/prompts.ts';
import {
  bankFromSpeech, MIXED_SHARES, partnerListProblem, partnersText, profileFromSpeech, provinceOf, readSize, walletFromSpeech,
  withoutSectorWord,
} from '../../../src/screens/setupReaders.ts';

describe('spoken province', () => {
  const cases: [string, string | null][] = [
    ['Balochistan', 'Balochistan'],
    ['KPK', 'Khyber Pakhtunkhwa'],
    ['kp mein hai', 'Khyber Pakhtunkhwa'],
    ['sarhad', 'Khyber Pakhtunkhwa'],
    ['federal capital', 'Islamabad Capital Territory'],
    ['ICT', 'Islamabad Capital Territory'],
    ['Sind', 'Sindh'],
    ['upper sind area', 'Sindh'],
    ['Punjab', 'Punjab'],
    ['azad kashmir', 'Azad Jammu & Kashmir'],
    ['AJK', 'Azad Jammu & Kashmir'],
    ['GB', 'Gilgit-Baltistan'],
    ['gilgit', 'Gilgit-Baltistan'],
    // "baloch" comes first in the table
    ['baloch punjab border', 'Balochistan'],
    // short words only whole
    ['kpt', null],
    ['sindoor', null],
    ['gbp', null],
    ['mars', null],
  ];
  for (const [text, want] of cases) it(`${text} → ${want}`, () => assert.equal(provinceOf(text), want));
});

describe('spoken plot size', () => {
  const cases: [string, string | null, string][] = [
    ['das marla', '10', 'marla'],
    ['1 kanal', '1', 'kanal'],
    ['120 square feet', '120', 'sq ft'],
    ['1,200 square feet', '1200', 'sq ft'],
    ['200 gaz', '200', 'sq yd'],
    ['2.5 marla', '2.5', 'marla'],
    ['aik kanal', '1', 'kanal'],
    ['teen sq ft', '3', 'sq ft'],
    ['500 sqft', '500', 'sq ft'],
    ['150 yards', '150', 'sq yd'],
    ['kanal', null, 'kanal'],
    ['bara plot', null, 'marla'],
    // "do" only as a whole word
    ['done', null, 'marla'],
  ];
  for (const [text, size, unit] of cases) it(`${text}`, () => assert.deepEqual(readSize(text), { size, unit }));
});

describe('spoken name and company', () => {
  const cases: [string, string, string][] = [
    ['Mera naam Kamran hai aur meri company Raza Builders hai', 'Kamran', 'Raza Builders'],
    ['My name is Kamran and my company is Raza Builders', 'Kamran', 'Raza Builders'],
    ['My name is Kamran, and my company is Raza Builders.', 'Kamran', 'Raza Builders'],
    ['Kamran, Raza Builders', 'Kamran', 'Raza Builders'],
    ['main Kamran hoon', 'Kamran', ''],
    ['Kamran aur Raza Builders company', 'Kamran', 'Raza Builders'],
    ['meri company ka naam Raza Builders hai', '', 'Raza Builders'],
    ['Kamran Qureshi', 'Kamran Qureshi', ''],
  ];
  for (const [text, name, company] of cases) it(text, () => assert.deepEqual(profileFromSpeech(text), { name, company }));
});

describe('spoken bank and wallet', () => {
  it('names the bank by alias, then by the closest name, else as heard', () => {
    assert.equal(bankFromSpeech('Meezan'), 'Meezan Bank');
    assert.equal(bankFromSpeech('HBL'), 'Habib Bank Limited (HBL)');
    assert.equal(bankFromSpeech('mera account habib bank mein hai'), 'Habib Bank Limited (HBL)');
    assert.equal(bankFromSpeech('Silkbank'), 'Silkbank');
    assert.equal(bankFromSpeech('Unknown Cooperative'), 'Unknown Cooperative');
  });
  const cases: [string, string | null, string | null][] = [
    ['JazzCash 0300 1234567', 'JazzCash', '03001234567'],
    ['easy paisa', 'Easypaisa', null],
    ['NayaPay 0300-12345', 'NayaPay', null],
    ['SadaPay 923001234567', 'SadaPay', '923001234567'],
    ['some wallet 03001234567', null, '03001234567'],
  ];
  for (const [text, provider, number] of cases) {
    it(`wallet: ${text}`, () => assert.deepEqual(walletFromSpeech(text), { provider, number }));
  }
  it('drops the word "sector"', () => {
    assert.equal(withoutSectorWord('Sector G-13'), 'G-13');
    assert.equal(withoutSectorWord('sector   F-7 Markaz'), 'F-7 Markaz');
  });
});

describe('partner lists', () => {
  it('refuses a list where only some partners have a share, and shares out of range', () => {
    assert.equal(partnerListProblem(parsePartners('Kamran 60, Zeeshan')), MIXED_SHARES);
    assert.equal(partnerListProblem(parsePartners('')), 'Add at least one partner.');
    assert.equal(partnerListProblem(parsePartners('Kamran 150, Zeeshan 50')), 'Each share must be a number from 0 to 100.');
    assert.equal(partnerListProblem(parsePartners('Kamran, Zeeshan and Usman')), null);
  });
  it('shows the list as it reads back', () => {
    const list = parsePartners('Kamran ka hissa 60 percent, Zeeshan 40');
    assert.equal(partnersText(list), 'Kamran 60, Zeeshan 40');
    assert.deepEqual(parsePartners(partnersText(list)), list);
  });
});

describe('every example a prompt teaches is read as it promises', () => {
  const { size, partners, seed, area, bank, wallet, name } = SETUP_QUESTIONS;
  const both = (p: { en: string; ur: string }, example: string): void => {
    assert.ok(p.en.includes(example), `English shows ${example}`);
    assert.ok(p.ur.includes(example), `Roman Urdu shows ${example}`);
  };
  it('name', () => both(name, 'House 22, Model Town'));
  it('size', () => {
    both(size, '10 marla');
    both(size, '1 kanal');
    assert.deepEqual(readSize('10 marla'), { size: '10', unit: 'marla' });
    assert.deepEqual(readSize('1 kanal'), { size: '1', unit: 'kanal' });
  });
  it('partners', () => {
    both(partners, 'Kamran 40, Zeeshan 35, Usman 25');
    const list = parsePartners('Kamran 40, Zeeshan 35, Usman 25');
    assert.deepEqual(list, [{ name: 'Kamran', share: '40' }, { name: 'Zeeshan', share: '35' }, { name: 'Usman', share: '25' }]);
    assert.equal(partnerListProblem(list), null);
  });
  it('seed', () => {
    both(seed, '90 lakh');
    both(seed, '1 crore');
    assert.equal(readMoney('90 lakh'), 9_000_000);
    assert.equal(readMoney('1 crore'), 10_000_000);
  });
  it('area', () => {
    for (const [example, city] of [['G-13', 'Islamabad'], ['Tarnol', 'Islamabad'], ['Jinnah Town', 'Quetta'], ['DHA', 'Lahore']] as const) {
      both(area, example);
      const opts = areaOpts(city).map((o) => o.value ?? o.label);
      assert.ok(bestMatch(example, opts), `${example} in ${city}`);
    }
  });
  it('bank and wallet', () => {
    for (const example of ['Meezan', 'HBL']) {
      both(bank, example);
      assert.notEqual(bankFromSpeech(example), example);
    }
    for (const example of ['JazzCash', 'Easypaisa', 'NayaPay']) {
      both(wallet, example);
      assert.equal(walletFromSpeech(example).provider, example);
    }
  });
  it('the add-entry tip', () => {
    const example = 'Cement 200 bori 1450 fi bori Meezan';
    both(TIPS.add as { en: string; ur: string }, example);
    const sample = buildSample();
    const project = sample.projects.find((p) => p.accounts.some((a) => a.bank === 'Meezan Bank')) ?? sample.projects[0];
    assert.ok(project);
    const draft = parseCommand(example, project);
    assert.equal(draft.amount, 290_000);
    assert.equal(draft.type, 'pay');
  });
});
