// What the user is told when the books cannot be kept where they should be.
import { connectSaveEvents, type SaveEvent } from '../host/storage.ts';
import { addRU } from '../i18n/dictionary.ts';
import { clearNotice, showNotice } from './notice.ts';
import { toast } from './toast.ts';

export const BROWSER_FULL = "This browser's storage is full: new changes are not kept here. Download a backup.";
export const DISK_FAILED = 'Could not save to disk. Your books are kept in this window; retrying.';
export const DISK_BACK = 'Saved to disk again.';

addRU({
  [BROWSER_FULL]: 'Is browser ki storage bhar gayi hai: nayi tabdeeliyan yahan mehfooz nahin hoti. Backup download karein.',
  [DISK_FAILED]: 'Disk par mehfooz nahin ho saka. Aap ke khaate isi window mein mehfooz hain; dobara koshish jari hai.',
  [DISK_BACK]: 'Disk par dobara mehfooz ho gaya.',
  Dismiss: 'Band karein',
});

function tell(event: SaveEvent): void {
  if (event === 'browserFull') showNotice(event, BROWSER_FULL);
  else if (event === 'diskFailed') showNotice(event, DISK_FAILED);
  else {
    clearNotice('diskFailed');
    toast(DISK_BACK);
  }
}

export function connectSaveNotices(): void {
  connectSaveEvents(tell);
}
