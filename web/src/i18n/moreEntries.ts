// Roman Urdu for the More list, the help pages and the few fixed texts no screen
// brings with its own `addRU`, with the rules for notices that carry names or amounts.
import { addRU } from './dictionary.ts';
import { addRules } from './rules.ts';

const WIZARD_AND_WELCOME = {
  'Plot, partners and seed fund in three steps': 'Plot, partners aur seed fund teen qadam mein',
  'App language': 'App ki zabaan',
};

const MORE_LIST = {
  'Your houses — open, edit or start a new one': 'Aap ke ghar — kholein, badlein ya naya shuru karein',
  'Set up a house, its partners and seed fund': 'Ghar, us ke partners aur seed fund set up karein',
  'Shares, funding position, Rs 50,000 reserve': 'Hissay, funding ki surat-e-haal, Rs 50,000 reserve',
  'Bank accounts, JazzCash, Easypaisa, NayaPay…': 'Bank accounts, JazzCash, Easypaisa, NayaPay…',
  'Set up a project by answering spoken questions': 'Bolay gaye sawalon ke jawab de kar project set up karein',
  'How to set up and run a project, step by step': 'Project qadam ba qadam kaise set up karein aur chalayein',
  'Common questions about data and reports': 'Data aur reports ke aam sawalat',
  'Email support, call us, send feedback': 'Email support, hamein call karein, raye bhejein',
  'Who we are': 'Hum kaun hain',
  'Language, devices & sync': 'Zabaan, devices aur sync',
};

const HELP_PAGES = {
  'Email support': 'Email support',
  'Copy address': 'Pata copy karein',
  'Open email app': 'Email app kholein',
  'We reply within one working day.': 'Hum aik kaam ke din mein jawab dete hain.',
  'Phone & WhatsApp': 'Phone aur WhatsApp',
  'Office (landline)': 'Daftar (landline)',
  'Mobile / WhatsApp': 'Mobile / WhatsApp',
  Office: 'Daftar',
  'Open in Maps': 'Map mein kholein',
  Website: 'Website',
  'Downloads, Windows installer, privacy policy and news.': 'Downloads, Windows installer, privacy policy aur khabrein.',
  'Send feedback': 'Raye bhejein',
  'Report a problem or suggest a feature': 'Masla batayein ya nayi cheez ki tajweez dein',
  'Problem / bug': 'Masla / kharabi',
  Suggestion: 'Tajweez',
  Question: 'Sawal',
  'Your name (optional)': 'Aap ka naam (ikhtiyari)',
  'Phone or email for reply (optional)': 'Jawab ke liye phone ya email (ikhtiyari)',
  'How happy are you with the app?': 'Aap app se kitne khush hain?',
  Message: 'Paigham',
  "Tell us what happened or what you'd like to see. Urdu or English is fine.":
    'Batayein kya hua ya aap kya dekhna chahte hain. Urdu ya English dono theek hain.',
  'Include app version and device details': 'App version aur device ki tafseel shamil karein',
  'Copy message': 'Paigham copy karein',
  'Write another': 'Aik aur likhein',
  'Our products': 'Hamari products',
  'This app': 'Yeh app',
  'Accounts for construction partnerships: buy a plot, build, sell, share the profit.':
    'Tameeri sharakat ke hisaab: plot khareedein, banayein, bechein, munafa baantein.',
  'What we stand for': 'Hum kis baat par qaim hain',
  'Your data stays yours. We never sell it.': 'Aap ka data aap ka rehta hai. Hum ise kabhi nahin bechte.',
  'Works on ordinary phones and slow internet.': 'Aam phones aur sust internet par chalti hai.',
  'Speak Urdu, Roman Urdu or English.': 'Urdu, Roman Urdu ya English bolein.',
  'Real support from people in Pakistan.': 'Pakistan ke asal logon se madad.',
  'Visit or call us': 'Hamare paas aayein ya call karein',
  'Software · Mobile Apps · Digital Products': 'Software · Mobile Apps · Digital Products',
  'Send it to us by email or WhatsApp. Attach a screenshot if it helps.':
    'Ise hamein email ya WhatsApp se bhejein. Madadgar ho to screenshot saath lagayein.',
  'Thank you — feedback ready': 'Shukriya — raye tayyar hai',
  'Write a short message first.': 'Pehle mukhtasar paigham likhein.',
  'Press Ctrl+C / long-press to copy.': 'Copy ke liye Ctrl+C dabayein / der tak dabayein.',
  'Copied.': 'Copy ho gaya.',
  '5 — Very happy': '5 — Bohat khush',
  '4 — Happy': '4 — Khush',
  '3 — Okay': '3 — Theek',
  '2 — Unhappy': '2 — Na-khush',
  '1 — Very unhappy': '1 — Bohat na-khush',
};

const GUIDE_AND_FAQ = {
  'From plot to profit in 10 steps': 'Plot se munafe tak 10 qadam mein',
  'Create the project': 'Project banayein',
  'Add partners and shares': 'Partners aur hissay shamil karein',
  'Record the seed fund': 'Seed fund likhein',
  'Record the plot and its taxes': 'Plot aur us ke tax likhein',
  'Record every payment as it happens': 'Har adaigi usi waqt likhein',
  'Move money between bank and cash': 'Bank aur cash ke darmiyan paisa muntaqil karein',
  'Record the sale': 'Farokht likhein',
  'Keep the contingency': 'Contingency rakhein',
  'Pay out the partners': 'Partners ko adaigi karein',
  'Reports and downloads': 'Reports aur downloads',
  'Start a project': 'Project shuru karein',
  'Open Speak': 'Bolein kholein',
  'Open reports': 'Reports kholein',
  'Using it on your PC': 'Apne PC par istemal',
  'Read the FAQs': 'Aam sawalat parhein',
  'Still stuck? Contact us': 'Ab bhi mushkil hai? Hum se rabta karein',
  'Tap a question': 'Sawal par dabayein',
  'Setting up': 'Set up karna',
  'Entries & voice': 'Entries aur awaaz',
  'Accounts & taxes': 'Accounts aur tax',
  'Data & devices': 'Data aur devices',
  'Didn’t find your answer?': 'Jawab nahin mila?',
  'How do I add a new house?': 'Naya ghar kaise shamil karoon?',
  'Can I run several houses at once?': 'Kya main aik saath kai ghar chala sakta hoon?',
  'Can partners have different shares in different houses?': 'Kya partners ke mukhtalif gharon mein mukhtalif hissay ho sakte hain?',
  'How do I add a bank account or a JazzCash wallet?': 'Bank account ya JazzCash wallet kaise shamil karoon?',
  'Is there a voice guide for setting up?': 'Kya set up ke liye awaaz wali guide hai?',
  'How do I change a partner’s share?': 'Partner ka hissa kaise badloon?',
  'Which languages can I speak in?': 'Main kin zabanon mein bol sakta hoon?',
  'How do I record a payment from a wallet or a particular bank?': 'Wallet ya kisi khaas bank se adaigi kaise likhoon?',
  'What if the app gets the category wrong?': 'Agar app category ghalat samjhe to?',
  'How do I correct a wrong entry?': 'Ghalat entry kaise theek karoon?',
  'Why separate material and labour?': 'Saman aur mazdoori alag kyun?',
  'How are costs shared between partners?': 'Laagat partners mein kaise taqseem hoti hai?',
  'What is the contingency amount?': 'Contingency ki raqam kya hai?',
  'Does the app calculate 236K / 236C tax?': 'Kya app 236K / 236C tax ka hisaab lagati hai?',
  'Do the Trial Balance and Balance Sheet always balance?': 'Kya Trial Balance aur Balance Sheet hamesha barabar hoti hain?',
  'Does it work without internet?': 'Kya yeh internet ke baghair chalti hai?',
  'What if I lose my phone?': 'Agar mera phone kho jaye to?',
  'Can I use it on my computer?': 'Kya main ise apne computer par chala sakta hoon?',
};

const NOTICES = {
  'Allow microphone access for Dovrel Kavora, or type instead.': 'Dovrel Kavora ko mic ki ijazat dein, ya likh dein.',
  'Voice needs an internet connection on this device.': 'Is device par awaaz ke liye internet zaroori hai.',
  'Could not hear clearly. Try again.': 'Saaf sunai nahin diya. Dobara koshish karein.',
};

addRU(WIZARD_AND_WELCOME);
addRU(MORE_LIST);
addRU(HELP_PAGES);
addRU(GUIDE_AND_FAQ);
addRU(NOTICES);

const AMOUNT = 'Rs [\\d,]+';

addRules([
  {
    rx: /^(.+) is ready\. Now record your first payment\. Tap the mic and say, for example: Plot payment 85 lakh bank\.$/,
    to: (m) => `${m[1]} tayyar hai. Ab pehla kharcha likhein. Mic dabayein aur bolein, maslan: Plot payment 85 lakh bank.`,
  },
  { rx: /^(\d+) cities in (.+)$/, to: (m, tr) => `${tr(m[2] ?? '')} mein ${m[1]} shehar` },
  { rx: new RegExp(`^(${AMOUNT}) into (.+)$`), to: (m) => `${m[1]} ${m[2]} mein` },
  { rx: new RegExp(`^after (${AMOUNT}) contingency$`), to: (m) => `${m[1]} contingency ke baad` },
  // The project switcher's line: place, then what the house has cost so far.
  { rx: /^(.+) · spent (.+)$/, to: (m) => `${m[1]} · kharcha ${m[2]}` },
]);
