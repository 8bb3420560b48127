// Roman Urdu for the add-entry screen, its notices and the parser's notes it shows.
import { addRU } from '../i18n/dictionary.ts';
import { addRules } from '../i18n/rules.ts';

addRU({
  'Tap the mic and say the entry': 'Mic dabayein aur entry bolein',
  'Start speaking': 'Bolna shuru karein',
  'Stop listening': 'Sunna band karein',
  'Type the entry instead': 'Ya entry likh dein',
  '…or type it: cement 200 bori 1450 fi bori': '…ya likhein: cement 200 bori 1450 fi bori',
  'Try an example': 'Koi misaal azmayein',
  'Voice recognition language': 'Awaaz pehchanne ki zabaan',
  'English voice': 'English awaaz',
  'Urdu voice (اردو)': 'Urdu awaaz (اردو)',
  'Check and save': 'Check karein aur mehfooz karein',
  'Manual entry': 'Haath se entry',
  '✓ Understood': '✓ Samajh gaya',
  'Entry type': 'Entry ki qisam',
  'Material or labour': 'Saman ya mazdoori',
  'Paid from': 'Kahan se ada kiya',
  'Received in': 'Kahan wusool hua',
  From: 'Kahan se',
  To: 'Kahan',
  'Save entry': 'Entry mehfooz karein',
  'Split across partners automatically by share': 'Partners mein hissay ke mutabiq khud taqseem hota hai',
  'e.g. Cement 200 bags @ 1,450': 'maslan Cement 200 bori @ 1,450',
  'Choose…': 'Chunein…',
  'Listening… bolein': 'Sun raha hoon… bolein',
  'Cash in hand': 'Haath mein cash',
  // Notices.
  'Enter an amount greater than zero.': 'Sifar se zayada raqam likhein.',
  'Could not read the amount. Type it in figures, e.g. 45000, 45,000 or 45 hazar.':
    'Raqam samajh nahin aayi. Hindson mein likhein, maslan 45000, 45,000 ya 45 hazar.',
  'Choose a valid date.': 'Sahih tareekh chunein.',
  'Choose which partner this is for.': 'Partner chunein.',
  'Contingency claims start after the house is sold.': 'Contingency claims ghar farokht hone ke baad shuru hote hain.',
  'Choose two different accounts for a transfer.': 'Muntaqili ke liye do mukhtalif account chunein.',
  'Voice input is not available on this device. Please type the entry.':
    'Is device par awaaz se entry mumkin nahin. Entry likh dein.',
  'Allow microphone access for Dovrel Kavora, or type the entry.':
    'Dovrel Kavora ko microphone ki ijazat dein, ya entry likh dein.',
  'Voice needs an internet connection on this device. You can type the entry.':
    'Is device par awaaz ke liye internet zaroori hai. Aap entry likh sakte hain.',
  'Could not hear clearly — try again or type it.': 'Saaf sunai nahin diya — dobara bolein ya likh dein.',
  'Microphone is not available. Please type the entry.': 'Microphone dastiyab nahin. Entry likh dein.',
  // The parser's notes above the draft form.
  'Category guessed — please check': 'Category andaze se lagayi — check kar lein',
  'No bank or wallet set up yet — add one in Banks & wallets.':
    'Abhi koi bank ya wallet nahin — Bank aur wallet mein shamil karein.',
  'No bank account added yet — saved as cash. Add one in Banks & wallets.':
    'Abhi koi bank account nahin — cash mein likha gaya. Bank aur wallet mein shamil karein.',
  'Partner not recognised — pick one': 'Partner pehchana nahin gaya — chun lein',
  'Amount not heard — please enter it': 'Raqam sunai nahin di — likh dein',
});

addRules([
  // The saved notice of entries other than payments (a payment's has a rule of its own).
  { rx: /^Saved (Rs [\d,]+)\.$/, to: (m) => `${m[1]} mehfooz.` },
  {
    rx: /^Heads up: (.+) balance is now negative\. Add a capital call or a transfer\.$/,
    to: (m, tr) => `Khabardar: ${tr(m[1] ?? '')} ka baqaya ab manfi hai. Sarmaya mangwayein ya muntaqili karein.`,
  },
  {
    rx: /^(.+) isn't set up for this project — add it in Banks & wallets, or pick another account\.$/,
    to: (m) => `${m[1]} is project mein shamil nahin — Bank aur wallet mein shamil karein, ya koi aur account chunein.`,
  },
]);
