// Reading a stored books document: the same checks serve the start-up load and
// the restore of a backup file, so neither can let in a document the other refuses.
import type { Books, Project } from './types.ts';
import { normalize } from './books.ts';
import { buildSample } from './sample.ts';

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/**
 * Whether a project can be brought to the current form and summed up without
 * failing: an object with a list of entry objects, a list of partners when it
 * has any, and accounts that are absent or a list of account objects.
 */
function isUsableProject(p: unknown): p is Project {
  if (!isRecord(p)) return false;
  if (!Array.isArray(p.entries) || !p.entries.every(isRecord)) return false;
  if (p.partners !== undefined && !(Array.isArray(p.partners) && p.partners.every(isRecord))) return false;
  if (p.accounts !== undefined && !(Array.isArray(p.accounts) && p.accounts.every(isRecord))) return false;
  return true;
}

/**
 * Parses and checks a stored document and brings its projects to the current
 * form. Gives nothing when the text is missing, is not JSON, is not an object,
 * has a `v` other than 1, or holds no usable list of projects.
 */
export function readDocument(text: string | null | undefined): Books | null {
  if (typeof text !== 'string' || text === '') return null;
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    return null;
  }
  if (!isRecord(value) || value.v !== 1) return null;
  const projects = value.projects;
  if (!Array.isArray(projects) || projects.length === 0 || !projects.every(isUsableProject)) return null;
  for (const p of projects) {
    // A project without partners has nobody to share with; an empty list keeps the engine whole.
    if (p.partners === undefined) p.partners = [];
    normalize(p);
  }
  return value as unknown as Books;
}

/** The settings every start-up fills in when a document lacks them. */
export function applyStartDefaults(books: Books): Books {
  if (books.voiceGuide === undefined) books.voiceGuide = true;
  if (!books.guideLang) books.guideLang = 'en';
  if (!books.uiLang) books.uiLang = books.guideLang;
  return books;
}

/**
 * The document the page opens with: the stored one when it is acceptable,
 * otherwise fresh sample books; either way with the start-up defaults.
 */
export function acceptDocument(text: string | null | undefined): Books {
  return applyStartDefaults(readDocument(text) ?? buildSample());
}

/**
 * A backup file's document ready to replace the books in use, or nothing when the
 * file is not a books document. The open project falls back to the first one.
 */
export function adoptBackup(text: string | null | undefined): Books | null {
  const books = readDocument(text);
  if (!books) return null;
  const projects = books.projects;
  if (!projects.some((p) => p.id === books.activeId)) books.activeId = (projects[0] as Project).id;
  return books;
}
