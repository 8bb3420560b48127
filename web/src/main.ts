// The page script: storage first, then the screens register, then the shell draws.
import './i18n/dictionary.ts';
import { startStorage } from './host/storage.ts';
import './screens/home.ts';
import './screens/reports.ts';
import './screens/ledger.ts';
import './screens/partners.ts';
import './screens/add.ts';
import { startShell } from './shell/start.ts';

startStorage();
startShell();
