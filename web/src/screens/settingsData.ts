// What the settings screen decides, as plain data: the backup file, whether a file
// may replace the books, and the sample houses taken out or put back.
import type { Books, Project } from '../core/index.ts';
import { adoptBackup, buildSample, uid } from '../core/index.ts';

export function backupFileName(today: string): string {
  return `DovrelKavora_backup_${today}.json`;
}

/** A file that passed every check, waiting for the user's consent. */
export interface RestorePlan {
  books: Books;
  /** Projects in the file. */
  inFile: number;
  /** Projects on the device now. */
  now: number;
}

/**
 * The file's document and the counts the consent sheet shows, or nothing when the
 * file is not a books document. The checks are the start-up load's own, `v` 1 included,
 * so a restored file can never be one the next start would throw away.
 */
export function planRestore(text: string, current: Books): RestorePlan | null {
  const books = adoptBackup(text);
  if (!books) return null;
  return { books, inFile: books.projects.length, now: current.projects.length };
}

/** The sample houses built afresh, each with an id no project of `books` holds. */
export function freshSampleProjects(books: Books): Project[] {
  const taken = new Set(books.projects.map((p) => p.id));
  return buildSample().projects.map((p) => {
    let id = p.id;
    while (taken.has(id)) id = `p${uid()}`;
    taken.add(id);
    return { ...p, id };
  });
}

/** The document an erase leaves: fresh sample books whose welcome has not been seen. */
export function erasedBooks(): Books {
  return { ...buildSample(), welcomed: false };
}
