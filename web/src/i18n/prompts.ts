// Every fixed spoken prompt in its three forms: English, Roman Urdu, and the Urdu-script
// twin an Urdu voice reads. Screens take their texts from here by key, so the text shown,
// the text spoken and the twin never drift apart. Examples in the Roman Urdu texts are
// written in digits, as the readers take them; the twins say the numbers as words.
import { COMPANY, COMPANY_SPOKEN } from '../core/company.ts';

export interface Prompt {
  en: string;
  ur: string;
  /** Urdu script throughout, numbers as words, sentences ending in "۔". */
  script: string;
}

const p = (en: string, ur: string, script: string): Prompt => ({ en, ur, script });

export const VOICE_TEST = p(
  'Assalam-o-Alaikum. This is the voice Dovrel Kavora will use to guide you.',
  'Is aawaz mein app aap se baat karegi.',
  'اس آواز میں ایپ آپ سے بات کرے گی۔',
);

export const WELCOME = p(
  "Assalam-o-Alaikum! Welcome to Dovrel Kavora. Stay with me for five minutes and I'll set up your first house with you: the plot, the partners, the bank and the seed fund. Press Start setup when you are ready.",
  'Assalam-o-Alaikum! Dovrel Kavora mein khush amdeed. Mere saath paanch minute dein, main aap ke saath aap ka pehla ghar set up karunga: plot, partners, bank aur seed fund. Jab tayyar hon to Start setup dabayein.',
  'السلام علیکم! ڈوورل کاوورا میں خوش آمدید۔ میرے ساتھ پانچ منٹ دیں، میں آپ کے ساتھ آپ کا پہلا گھر سیٹ اپ کروں گا: پلاٹ، پارٹنرز، بینک اور سیڈ فنڈ۔ جب تیار ہوں تو سیٹ اپ شروع کریں کا بٹن دبائیں۔',
);

export const LOOK_AROUND = p(
  'Take a look around. Tap the question mark button any time for help.',
  'Aaram se dekhein. Madad ke liye kabhi bhi sawal wala button dabayein.',
  'آرام سے دیکھیں۔ مدد کے لیے کبھی بھی سوالیہ نشان والا بٹن دبائیں۔',
);

/** The guided setup's questions, by step key. */
export const SETUP_QUESTIONS = {
  profile: p(
    "First, tell me a little about yourself: your name and your company's name. This is optional, you can tap Skip.",
    'Pehle apne baare mein thora sa batayein: aap ka naam aur aap ki company ka naam. Yeh zaroori nahin, aap Skip daba sakte hain.',
    'پہلے اپنے بارے میں تھوڑا سا بتائیں: آپ کا نام اور آپ کی کمپنی کا نام۔ یہ ضروری نہیں، آپ اسکپ دبا سکتے ہیں۔',
  ),
  name: p(
    'Welcome! I will help you set up your first house in a few steps. First, what should we call this project? For example: House 22, Model Town.',
    'Khush amdeed! Main chand qadmon mein aap ka pehla project banane mein madad karunga. Pehle, is project ka naam batayein. Maslan: House 22, Model Town.',
    'خوش آمدید! میں چند قدموں میں آپ کا پہلا پراجیکٹ بنانے میں مدد کروں گا۔ پہلے، اس پراجیکٹ کا نام بتائیں۔ مثلاً: ہاؤس بائیس، ماڈل ٹاؤن۔',
  ),
  province: p(
    'Which province or territory is the plot in?',
    'Plot kis soobay ya ilaqay mein hai?',
    'پلاٹ کس صوبے یا علاقے میں ہے؟',
  ),
  city: p(
    'Which city? Start typing, or say the city name.',
    'Kaun sa shehar? Pehla harf likhein ya shehar ka naam bolein.',
    'کون سا شہر؟ پہلا حرف لکھیں یا شہر کا نام بولیں۔',
  ),
  area: p(
    'Which area, sector or society? For example G-13, Tarnol, Jinnah Town or DHA. You can also add the plot number.',
    'Kaun sa ilaqa, sector ya society? Maslan G-13, Tarnol, Jinnah Town ya DHA. Plot number bhi likh sakte hain.',
    'کون سا علاقہ، سیکٹر یا سوسائٹی؟ مثلاً جی تیرہ، ترنول، جناح ٹاؤن یا ڈی ایچ اے۔ پلاٹ نمبر بھی لکھ سکتے ہیں۔',
  ),
  size: p(
    'What is the plot size? For example: 10 marla, or 1 kanal.',
    'Plot ka size kya hai? Maslan: 10 marla, ya 1 kanal.',
    'پلاٹ کا سائز کیا ہے؟ مثلاً: دس مرلہ، یا ایک کنال۔',
  ),
  partners: p(
    'Now the partners. Say or type each name with their share. For example: Kamran 40, Zeeshan 35, Usman 25. If everyone is equal, just say the names.',
    'Ab partners. Har partner ka naam aur hissa bolein. Maslan: Kamran 40, Zeeshan 35, Usman 25. Agar sab barabar hain to sirf naam bol dein.',
    'اب پارٹنرز۔ ہر پارٹنر کا نام اور حصہ بولیں۔ مثلاً: کامران چالیس، ذیشان پینتیس، عثمان پچیس۔ اگر سب برابر ہیں تو صرف نام بول دیں۔',
  ),
  bank: p(
    'Which bank account will this project use? Type the bank name, for example Meezan or HBL. Tap Skip if you only use cash.',
    'Is project ke liye kaun sa bank account istemal hoga? Bank ka naam likhein, maslan Meezan ya HBL. Sirf cash ho to Skip dabayein.',
    'اس پراجیکٹ کے لیے کون سا بینک اکاؤنٹ استعمال ہوگا؟ بینک کا نام لکھیں، مثلاً میزان یا ایچ بی ایل۔ صرف کیش ہو تو اسکپ دبائیں۔',
  ),
  wallet: p(
    'Do you also pay from a mobile wallet, like JazzCash, Easypaisa or NayaPay? Choose one, or tap Skip.',
    'Kya aap JazzCash, Easypaisa ya NayaPay jaise mobile wallet se bhi payment karte hain? Aik chunein, ya Skip dabayein.',
    'کیا آپ جاز کیش، ایزی پیسہ یا نیا پے جیسے موبائل والٹ سے بھی ادائیگی کرتے ہیں؟ ایک چنیں، یا اسکپ دبائیں۔',
  ),
  seed: p(
    'How much seed fund have the partners paid in so far? Say it like: 90 lakh, or 1 crore. Tap Skip if nothing yet.',
    'Ab tak partners ne kitna seed fund jama karaya hai? Aise bolein: 90 lakh, ya 1 crore. Abhi kuch nahin to Skip dabayein.',
    'اب تک پارٹنرز نے کتنا سیڈ فنڈ جمع کرایا ہے؟ ایسے بولیں: نوے لاکھ، یا ایک کروڑ۔ ابھی کچھ نہیں تو اسکپ دبائیں۔',
  ),
  review: p(
    'All done. Please check the details and tap Create my project.',
    'Bas ho gaya. Tafseelat check karein aur Create my project dabayein.',
    'بس ہو گیا۔ تفصیلات دیکھ لیں اور پراجیکٹ بنائیں کا بٹن دبائیں۔',
  ),
} as const;

export type SetupKey = keyof typeof SETUP_QUESTIONS;

/** The assistant's tip for each screen. */
export const TIPS: Readonly<Record<string, Prompt>> = {
  home: p(
    'This is your project dashboard. The top cards show the seed fund, the money spent, the cash and bank balance and the profit; tap the orange mic to record a payment.',
    'Yeh aap ke project ka dashboard hai. Upar ke cards mein seed fund, kharch hui raqam, cash aur bank balance aur munafa hai; payment likhne ke liye orange mic dabayein.',
    'یہ آپ کے پراجیکٹ کا ڈیش بورڈ ہے۔ اوپر کے کارڈز میں سیڈ فنڈ، خرچ ہونے والی رقم، کیش اور بینک بیلنس اور منافع ہے؛ ادائیگی لکھنے کے لیے اورنج مائیک دبائیں۔',
  ),
  entries: p(
    'The ledger lists every entry, newest first. Search, or filter by type; tap Delete twice to remove a wrong entry.',
    'Khate mein har entry hai, sab se nayi pehle. Talash karein ya qisam se chhantein; ghalat entry mitane ke liye Delete do dafa dabayein.',
    'کھاتے میں ہر اندراج ہے، سب سے نیا پہلے۔ تلاش کریں یا قسم سے چھانٹیں؛ غلط اندراج مٹانے کے لیے ڈیلیٹ دو دفعہ دبائیں۔',
  ),
  add: p(
    'Tap the mic and say the payment, for example: Cement 200 bori 1450 fi bori Meezan. Check the category and the account, then press Save.',
    'Mic dabayein aur payment bolein, maslan: Cement 200 bori 1450 fi bori Meezan. Category aur account check karein, phir Save dabayein.',
    'مائیک دبائیں اور ادائیگی بولیں، مثلاً: سیمنٹ دو سو بوری، چودہ سو پچاس فی بوری، میزان۔ قسم اور اکاؤنٹ دیکھ لیں، پھر محفوظ کریں دبائیں۔',
  ),
  reports: p(
    'Pick a report at the top: cash book, account statement, trial balance, balance sheet, profit or partner statement. Each can be downloaded as PDF or Excel.',
    'Upar se report chunein: cash book, account statement, trial balance, balance sheet, munafa ya partner statement. Har report PDF ya Excel mein download ho sakti hai.',
    'اوپر سے رپورٹ چنیں: کیش بک، اکاؤنٹ اسٹیٹمنٹ، ٹرائل بیلنس، بیلنس شیٹ، منافع یا پارٹنر اسٹیٹمنٹ۔ ہر رپورٹ پی ڈی ایف یا ایکسل میں ڈاؤن لوڈ ہو سکتی ہے۔',
  ),
  partners: p(
    "Each partner's share decides how costs and profit are split. Green means money is still unspent, red means the partner still owes.",
    'Har partner ka hissa tay karta hai ke kharcha aur munafa kaise bantega. Hara matlab raqam abhi baqi hai, laal matlab partner ke zimme raqam baqi hai.',
    'ہر پارٹنر کا حصہ طے کرتا ہے کہ خرچہ اور منافع کیسے بٹے گا۔ ہرا مطلب رقم ابھی باقی ہے، لال مطلب پارٹنر کے ذمے رقم باقی ہے۔',
  ),
  accounts: p(
    "Add every bank account and mobile wallet the project uses, such as Meezan Bank or JazzCash. When speaking an entry, just say the account's name.",
    'Project ka har bank account aur mobile wallet add karein, jaise Meezan Bank ya JazzCash. Entry bolte waqt bas account ka naam lein.',
    'پراجیکٹ کا ہر بینک اکاؤنٹ اور موبائل والٹ شامل کریں، جیسے میزان بینک یا جاز کیش۔ اندراج بولتے وقت بس اکاؤنٹ کا نام لیں۔',
  ),
  projects: p(
    'Each house is its own project. Open one to work on it, or start a new project.',
    'Har ghar apna alag project hai. Kaam ke liye koi project kholein, ya naya project shuru karein.',
    'ہر گھر اپنا الگ پراجیکٹ ہے۔ کام کے لیے کوئی پراجیکٹ کھولیں، یا نیا پراجیکٹ شروع کریں۔',
  ),
  newproject: p(
    'Fill in the four steps: the house, partners, banks and wallets, and the seed fund. Or use the voice guide to answer one question at a time.',
    'Chaar qadam bharein: ghar, partners, bank aur wallet, aur seed fund. Ya voice guide se aik waqt mein aik sawal ka jawab dein.',
    'چار قدم بھریں: گھر، پارٹنرز، بینک اور والٹ، اور سیڈ فنڈ۔ یا آواز گائیڈ سے ایک وقت میں ایک سوال کا جواب دیں۔',
  ),
  setup: p(
    'Answer each question by typing or by tapping the mic. Tap the speaker to hear the question again.',
    'Har sawal ka jawab likh kar ya mic daba kar dein. Sawal dobara sunne ke liye speaker dabayein.',
    'ہر سوال کا جواب لکھ کر یا مائیک دبا کر دیں۔ سوال دوبارہ سننے کے لیے اسپیکر دبائیں۔',
  ),
  guide: p(
    'These ten steps take a project from buying the plot to paying out the profit.',
    'Yeh das qadam project ko plot khareedne se munafa baantne tak le jate hain.',
    'یہ دس قدم پراجیکٹ کو پلاٹ خریدنے سے منافع بانٹنے تک لے جاتے ہیں۔',
  ),
  faq: p('Tap any question to see its answer.', 'Jawab dekhne ke liye kisi bhi sawal ko dabayein.', 'جواب دیکھنے کے لیے کسی بھی سوال کو دبائیں۔'),
  contact: p(
    `E-mail us at ${COMPANY.email}, or send feedback with the form below.`,
    `Humein ${COMPANY.email} par email karein, ya neeche diye form se apni raye bhejein.`,
    `ہمیں ${COMPANY_SPOKEN.email} پر ای میل کریں، یا نیچے دیے فارم سے اپنی رائے بھیجیں۔`,
  ),
  about: p(
    'Dovrel Labs Pakistan builds this app in Quetta.',
    'Dovrel Labs Pakistan yeh app Quetta mein banata hai.',
    'ڈوورل لیبز پاکستان یہ ایپ کوئٹہ میں بناتا ہے۔',
  ),
  settings: p('The voice guide and the language are changed here.', 'Voice guide aur zabaan yahan badlein.', 'آواز گائیڈ اور زبان یہاں بدلیں۔'),
  more: p(
    'All the other pages are here: projects, banks and wallets, the guide, FAQs and contact.',
    'Baqi sab pages yahan hain: projects, bank aur wallet, guide, aam sawalat aur rabta.',
    'باقی سب صفحے یہاں ہیں: پراجیکٹس، بینک اور والٹ، گائیڈ، عام سوالات اور رابطہ۔',
  ),
};

/** The assistant's answers, in the order of its question table. */
export const ANSWERS = {
  newproject: p(
    'To add a house, open More and tap Start a new project, or use the voice guide.',
    'Naya ghar add karne ke liye More mein Start a new project dabayein, ya voice guide istemal karein.',
    'نیا گھر شامل کرنے کے لیے مزید میں نیا پراجیکٹ شروع کریں کا بٹن دبائیں، یا آواز گائیڈ استعمال کریں۔',
  ),
  accounts: p(
    'Banks and wallets are under More. Add each bank account and mobile wallet there.',
    'Bank aur wallet More mein hain. Wahan har bank account aur wallet add karein.',
    'بینک اور والٹ مزید میں ہیں۔ وہاں ہر بینک اکاؤنٹ اور والٹ شامل کریں۔',
  ),
  bs: p(
    'The balance sheet is in Reports. Choose any month at the top right.',
    'Balance sheet Reports mein hai. Upar se mahina chunein.',
    'بیلنس شیٹ رپورٹس میں ہے۔ اوپر سے مہینہ چنیں۔',
  ),
  tb: p('The trial balance is in Reports.', 'Trial balance Reports mein hai.', 'ٹرائل بیلنس رپورٹس میں ہے۔'),
  acct: p(
    'Account statements for each bank, wallet and cash are in Reports.',
    'Har bank, wallet aur cash ki statement Reports mein hai.',
    'ہر بینک، والٹ اور کیش کی اسٹیٹمنٹ رپورٹس میں ہے۔',
  ),
  reports: p(
    'Open Reports, choose a report, then tap PDF or Excel.',
    'Reports kholein, report chunein, phir PDF ya Excel dabayein.',
    'رپورٹس کھولیں، رپورٹ چنیں، پھر پی ڈی ایف یا ایکسل دبائیں۔',
  ),
  partners: p(
    'Partners and their shares are under More, Partners.',
    'Partners aur un ke hisse More mein Partners par hain.',
    'پارٹنرز اور ان کے حصے مزید میں پارٹنرز پر ہیں۔',
  ),
  contingency: p(
    'The contingency amount is on the Partners page. Claims are recorded as Contingency claim paid.',
    'Contingency ki raqam Partners page par hai. Claim ko Contingency claim paid ke tor par likhein.',
    'ہنگامی رقم پارٹنرز کے صفحے پر ہے۔ کلیم کو کنٹنجنسی کلیم پیڈ کے طور پر لکھیں۔',
  ),
  sale: p(
    'When the house sells, record the bayana and the balance as Sale receipts. Step 7 of Getting started explains it.',
    'Ghar bikne par bayana aur baqi raqam Sale receipt ke tor par likhein. Getting started ka step 7 dekhein.',
    'گھر بکنے پر بیعانہ اور باقی رقم سیل رسید کے طور پر لکھیں۔ شروع کیسے کریں کا ساتواں قدم دیکھیں۔',
  ),
  delete: p(
    'Open the Ledger, find the entry and tap Delete twice.',
    'Ledger kholein, entry dhoondein aur Delete do dafa dabayein.',
    'کھاتہ کھولیں، اندراج ڈھونڈیں اور ڈیلیٹ دو دفعہ دبائیں۔',
  ),
  add: p(
    'Tap the orange mic and say the payment, then press Save.',
    'Orange mic dabayein, kharcha bolein, phir Save dabayein.',
    'اورنج مائیک دبائیں، خرچہ بولیں، پھر محفوظ کریں دبائیں۔',
  ),
  computer: p(
    `Download the Windows app from ${COMPANY.download}. Your books move between phone and computer with a backup file.`,
    `Windows app ${COMPANY.download} se download karein. Backup file ke zariye aap ka hisaab phone aur computer ke darmiyan aa ja sakta hai.`,
    `ونڈوز ایپ ${COMPANY_SPOKEN.download} سے ڈاؤن لوڈ کریں۔ بیک اپ فائل کے ذریعے آپ کا حساب فون اور کمپیوٹر کے درمیان آ جا سکتا ہے۔`,
  ),
  contact: p(
    `E-mail our support at ${COMPANY.email}. The Help & contact page has more ways to reach us.`,
    `Hamari support ko ${COMPANY.email} par email karein. Rabte ke mazeed tareeqay Help & contact page par hain.`,
    `ہماری سپورٹ کو ${COMPANY_SPOKEN.email} پر ای میل کریں۔ رابطے کے مزید طریقے مدد اور رابطہ کے صفحے پر ہیں۔`,
  ),
  setup: p(
    'The voice setup guide will walk you through a new project step by step.',
    'Voice setup guide qadam ba qadam naya project banane mein madad karega.',
    'آواز سیٹ اپ گائیڈ قدم بہ قدم نیا پراجیکٹ بنانے میں مدد کرے گا۔',
  ),
} as const;

export type AnswerKey = keyof typeof ANSWERS;

/** Every prompt that has a twin. */
export const PROMPTS: readonly Prompt[] = [
  ...Object.values(SETUP_QUESTIONS),
  ...Object.values(TIPS),
  ...Object.values(ANSWERS),
  WELCOME,
  LOOK_AROUND,
  VOICE_TEST,
];
