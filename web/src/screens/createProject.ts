// Turning the new-project draft into a project in the books: shared by the form
// wizard and the voice-guided setup.
import { S, save } from '../host/storage.ts';
import { say } from '../host/voice.ts';
import { go, toast } from '../shell/index.ts';
import { draftToProject, getNP, resetNP } from './projectDraft.ts';

/** How long after the add-entry screen opens the ready notice comes, and how long it stays. */
export const READY_DELAY_MS = 300;
export const READY_MS = 5000;

export function readyPrompt(name: string): { en: string; ur: string } {
  return {
    en: `${name} is ready. Now record your first payment. Tap the mic and say, for example: Plot payment 85 lakh bank.`,
    ur: `${name} tayyar hai. Ab pehla kharcha likhein. Mic dabayein aur bolein, maslan: Plot payment pachasi lakh bank.`,
  };
}

const CREATED: (() => void)[] = [];

/** Hears of every project created from the draft (the guided setup goes back to its first step). */
export function onProjectCreated(fn: () => void): void {
  CREATED.push(fn);
}

/**
 * Checks the draft and writes the project it describes. Gives whether a project was
 * made; a refused draft has shown its notice and left the books and the draft alone.
 */
export function createProject(): boolean {
  const draft = getNP();
  if (!draft) return false;
  const built = draftToProject(draft, { projectIds: S.projects.map((p) => p.id) });
  if ('error' in built) {
    toast(built.error, 3600);
    return false;
  }
  const { project } = built;
  S.projects.push(project);
  S.activeId = project.id;
  save();
  resetNP();
  for (const fn of CREATED) fn();
  go('add');
  const prompt = readyPrompt(project.name);
  setTimeout(() => {
    toast(S.uiLang === 'ur' ? prompt.ur : prompt.en, READY_MS);
    say(prompt.en, prompt.ur);
  }, READY_DELAY_MS);
  return true;
}
