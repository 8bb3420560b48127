// The page script: storage first, then the screens register, then the shell draws.
import './i18n/dictionary.ts';
import './i18n/moreEntries.ts';
import { startStorage } from './host/storage.ts';
import './screens/home.ts';
import './screens/voiceCard.ts';
import { setUrduTwins, startVoices } from './host/voice.ts';
import { urScript } from './i18n/urduScript.ts';
import './screens/accounts.ts';
import './screens/profile.ts';
import './screens/projects.ts';
import './screens/newProject.ts';
import './screens/reports.ts';
import './screens/settings.ts';
import './screens/help.ts';
import './screens/ledger.ts';
import './screens/partners.ts';
import './screens/add.ts';
import './screens/setup.ts';
import './screens/assistant.ts';
import { scheduleWelcome } from './screens/welcome.ts';
import { startShell } from './shell/start.ts';

startStorage();
setUrduTwins(urScript);
startVoices();
startShell();
scheduleWelcome();
