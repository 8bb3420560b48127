// The words of the help pages: the ten getting-started steps, the card about the
// PC, and the questions and answers, each with its Roman Urdu.
import { COMPANY } from '../shell/company.ts';

export interface GuideStep {
  title: string;
  text: string;
  textUr: string;
  go?: { view: string; label: string };
}

export const GUIDE_STEPS: readonly GuideStep[] = [
  {
    title: 'Create the project',
    text: 'Go to More, then Start a new project. Enter the house name, the plot size and the date work starts. Keep one project per house.',
    textUr: 'Mazeed mein jayein, phir Naya project shuru karein. Ghar ka naam, plot ka size aur kaam shuru hone ki tareekh likhein. Har ghar ka aik project rakhein.',
    go: { view: 'newproject', label: 'Start a project' },
  },
  {
    title: 'Add partners and shares',
    text: 'In the same form, add every partner with their % of the seed fund. The shares must total 100%. Every cost and the profit are split by them.',
    textUr: 'Isi form mein har partner aur seed fund mein us ka % likhein. Hissay kul 100% hone chahiye. Har laagat aur munafa inhi se taqseem hota hai.',
  },
  {
    title: 'Record the seed fund',
    text: 'Enter money as each partner pays it in: say one sentence with the partner, the amount in lakh, the word capital and the bank, such as "Kamran 30 lakh capital Meezan". The Partner Statement shows who is ahead or short.',
    textUr: 'Har partner jab paisa jama karaye, entry karein: aik jumla bolein jis mein partner, lakh mein raqam, lafz capital aur bank ho, maslan "Kamran 30 lakh capital Meezan". Partner Statement batati hai kaun aagay hai aur kis ka kam hai.',
    go: { view: 'add', label: 'Open Speak' },
  },
  {
    title: 'Record the plot and its taxes',
    text: 'Say the plot payment ("Plot payment 85 lakh bank"), then the 236K advance tax, the stamp duty, the registration and the transfer fee as separate entries.',
    textUr: 'Plot ki adaigi bolein ("Plot payment 85 lakh bank"), phir 236K advance tax, stamp duty, registration aur transfer fee alag alag entries mein.',
  },
  {
    title: 'Record every payment as it happens',
    text: 'Tap the mic and speak naturally: "Cement 200 bori 1450 fi bori", "Mistri ki mazdoori 45 hazar". Check the category and Material or Labour, then Save.',
    textUr: 'Mic dabayein aur aam andaaz mein bolein: "Cement 200 bori 1450 fi bori", "Mistri ki mazdoori 45 hazar". Category aur Saman ya Mazdoori check karein, phir Mehfooz karein.',
  },
  {
    title: 'Move money between bank and cash',
    text: 'A cash withdrawal for the site, said in Roman Urdu ("Bank se 2 lakh nikalwaye"), is recorded as a contra entry, so both balances stay right.',
    textUr: 'Site ke liye bank se cash nikalna, Roman Urdu mein bola gaya ("Bank se 2 lakh nikalwaye"), contra entry ke tor par likha jata hai, is liye dono baqaya theek rehte hain.',
  },
  {
    title: 'Record the sale',
    text: 'Record the bayana (advance) and the balance as Sale receipts, and the broker commission, marketing and the 236C tax as expenses.',
    textUr: 'Bayana (advance) aur baqi raqam Farokht ki wusooli ke tor par likhein, aur broker commission, marketing aur 236C tax kharche ke tor par.',
  },
  {
    title: 'Keep the contingency',
    text: 'Rs 50,000 (or your own amount) is held back for buyer claims such as leakage or paint. Pay claims with the type "Contingency claim paid".',
    textUr: 'Rs 50,000 (ya aap ki apni raqam) khareedar ke claims, maslan leakage ya rang, ke liye rok li jati hai. Claims "Contingency claim ki adaigi" qisam se ada karein.',
    go: { view: 'partners', label: 'Partners & contingency' },
  },
  {
    title: 'Pay out the partners',
    text: 'Each partner gets their capital plus their share of the profit. The Partner Statement shows the exact amount due.',
    textUr: 'Har partner ko us ka sarmaya aur munafe mein hissa milta hai. Partner Statement theek wajib-ul-ada raqam dikhati hai.',
    go: { view: 'reports', label: 'Open reports' },
  },
  {
    title: 'Reports and downloads',
    text: 'Reports has the Cash Book, Trial Balance, Balance Sheet (any month) and Profit & Distribution. Download any of them as PDF or Excel.',
    textUr: 'Reports mein Cash Book, Trial Balance, Balance Sheet (kisi bhi mahine ki) aur Munafa aur taqseem hain. Koi bhi PDF ya Excel mein download karein.',
    go: { view: 'reports', label: 'Open reports' },
  },
];

export const PC_TEXT =
  `Download the Windows version from ${COMPANY.download}. To move your books between phone and PC, download a backup file on one (Settings, Backup & restore) and restore it on the other. The devices do not synchronise by themselves.`;
export const PC_TEXT_UR =
  `Windows version ${COMPANY.download} se download karein. Khatay phone aur PC ke darmiyan le jane ke liye aik par backup file download karein (Settings, Backup aur wapsi) aur doosre par wapas layein. Devices khud-ba-khud sync nahin hote.`;

export interface FaqItem {
  q: string;
  a: string;
  aUr: string;
}

export interface FaqGroup {
  label: string;
  items: readonly FaqItem[];
}

export const FAQ: readonly FaqGroup[] = [
  {
    label: 'Setting up',
    items: [
      {
        q: 'How do I add a new house?',
        a: 'Go to More, Start a new project (or Projects, + New project). Fill in the house, the partners and the seed fund, then tap Create project.',
        aUr: 'Mazeed mein Naya project shuru karein (ya Projects, + Naya project). Ghar, partners aur seed fund bharein, phir Project banayein dabayein.',
      },
      {
        q: 'Can I run several houses at once?',
        a: 'Yes. Each house is a separate project with its own partners and reports. Switch between them by tapping the project name at the top.',
        aUr: 'Ji haan. Har ghar alag project hai, apne partners aur reports ke saath. Oopar project ke naam ko daba kar badlein.',
      },
      {
        q: 'Can partners have different shares in different houses?',
        a: 'Yes. Shares are set for each project on its own.',
        aUr: 'Ji haan. Hissay har project ke liye alag tay hote hain.',
      },
      {
        q: 'How do I add a bank account or a JazzCash wallet?',
        a: 'Go to More, Banks & wallets, then Add bank account or Add mobile wallet. Pick from the list of Pakistani banks, or JazzCash, Easypaisa, NayaPay, SadaPay, UPaisa and others.',
        aUr: 'Mazeed mein Bank aur wallet, phir Bank account shamil karein ya Mobile wallet shamil karein. Pakistani bankon ki list se chunein, ya JazzCash, Easypaisa, NayaPay, SadaPay, UPaisa waghera.',
      },
      {
        q: 'Is there a voice guide for setting up?',
        a: 'Yes. Tap the ? button on any screen, or More, Voice setup guide. It asks one question at a time and reads it aloud in English or Roman Urdu.',
        aUr: 'Ji haan. Kisi bhi screen par ? button dabayein, ya Mazeed, Awaaz se setup guide. Yeh aik waqt mein aik sawal poochta hai aur English ya Roman Urdu mein parh kar sunata hai.',
      },
      {
        q: 'How do I change a partner’s share?',
        a: 'Go to Partners, Edit shares. The shares must still total 100%. Past costs are split again by the new shares in all reports.',
        aUr: 'Partners mein Hissay badlein. Hissay ab bhi kul 100% hone chahiye. Pichli laagat tamam reports mein naye hisson se dobara taqseem hoti hai.',
      },
    ],
  },
  {
    label: 'Entries & voice',
    items: [
      {
        q: 'Which languages can I speak in?',
        a: 'English, Roman Urdu and Urdu, mixed freely, such as "Sariya 1.2 lakh bank transfer". What was understood is always shown before you save.',
        aUr: 'English, Roman Urdu aur Urdu, jaise chahein mila kar, maslan "Sariya 1.2 lakh bank transfer". Jo samjha gaya woh mehfooz karne se pehle hamesha dikhaya jata hai.',
      },
      {
        q: 'How do I record a payment from a wallet or a particular bank?',
        a: 'Say the account name: "Plumber 40 hazar JazzCash", "Sariya 2 lakh Meezan". To move money between accounts, say "Meezan se JazzCash mein 50 hazar".',
        aUr: 'Account ka naam bolein: "Plumber 40 hazar JazzCash", "Sariya 2 lakh Meezan". Accounts ke darmiyan paisa muntaqil karne ke liye bolein "Meezan se JazzCash mein 50 hazar".',
      },
      {
        q: 'What if the app gets the category wrong?',
        a: 'Change it in the check-and-save card before you tap Save. Nothing is saved without your confirmation.',
        aUr: 'Mehfooz karein dabane se pehle check-and-save card mein badal dein. Aap ki tasdeeq ke baghair kuch mehfooz nahin hota.',
      },
      {
        q: 'How do I correct a wrong entry?',
        a: 'Go to Ledger, find the entry, tap Delete, then enter it again. Entries cannot be edited in place.',
        aUr: 'Khata mein entry dhoondein, Mita dein dabayein, phir dobara likhein. Entry ko wahin tabdeel nahin kiya ja sakta.',
      },
      {
        q: 'Why separate material and labour?',
        a: 'To see what each stage cost in materials against mistri and mazdoor wages, and to compare houses.',
        aUr: 'Taake har marhale ki saman ki laagat mistri aur mazdoor ki ujrat ke muqable mein dikhe, aur gharon ka muqabla ho sake.',
      },
    ],
  },
  {
    label: 'Accounts & taxes',
    items: [
      {
        q: 'How are costs shared between partners?',
        a: 'Every payment is split by share % as it happens. The Partner Statement shows each partner’s share of costs against what they paid in.',
        aUr: 'Har adaigi hote hi hisse ke % se taqseem hoti hai. Partner Statement har partner ka laagat mein hissa us ki jama raqam ke muqable mein dikhati hai.',
      },
      {
        q: 'What is the contingency amount?',
        a: 'Money held back after the sale for buyer claims, Rs 50,000 by default. Change it in Partners or Edit project. What is left can be paid out later.',
        aUr: 'Farokht ke baad khareedar ke claims ke liye roki gayi raqam, pehle se Rs 50,000. Ise Partners ya Project mein tabdeeli mein badlein. Jo bache woh baad mein ada ho sakta hai.',
      },
      {
        q: 'Does the app calculate 236K / 236C tax?',
        a: 'You record the amount actually paid. Rates change with each budget and depend on filer status, so confirm the amount with a tax adviser.',
        aUr: 'Aap asal mein ada ki gayi raqam likhte hain. Rates har budget ke saath badalte hain aur filer status par munhasir hain, is liye raqam tax adviser se tasdeeq karein.',
      },
      {
        q: 'Do the Trial Balance and Balance Sheet always balance?',
        a: 'Yes, as long as the shares total 100%: every entry is posted on both sides. If something looks wrong, check the Cash Book for a missing or duplicate entry.',
        aUr: 'Ji haan, jab tak hissay kul 100% hon: har entry dono taraf likhi jati hai. Agar kuch ghalat lage to Cash Book mein koi reh gayi ya dohri entry dekhein.',
      },
    ],
  },
  {
    label: 'Data & devices',
    items: [
      {
        q: 'Does it work without internet?',
        a: 'Yes, everything is saved on the device. Voice input may need internet on some phones and on Windows.',
        aUr: 'Ji haan, sab kuch device par mehfooz hota hai. Kuch phones aur Windows par awaaz se entry ke liye internet chahiye ho sakta hai.',
      },
      {
        q: 'What if I lose my phone?',
        a: 'The books are on the phone. Download a backup file regularly (Settings, Backup & restore), keep it on Google Drive or WhatsApp, and restore it on the new phone.',
        aUr: 'Khatay phone par hain. Baqaidagi se backup file download karein (Settings, Backup aur wapsi), Google Drive ya WhatsApp par rakhein, aur naye phone par wapas layein.',
      },
      {
        q: 'Can I use it on my computer?',
        a: `Yes. The Windows version comes from ${COMPANY.download}. Books move by backup file (Settings, Backup & restore).`,
        aUr: `Ji haan. Windows version ${COMPANY.download} se milta hai. Khatay backup file se muntaqil hote hain (Settings, Backup aur wapsi).`,
      },
    ],
  },
];
