// The Urdu-script twins of the Roman Urdu prompts. Roman Urdu read by an English voice
// sounds poor, so where the device has an Urdu voice it reads the twin instead.
import { PROMPTS } from './prompts.ts';

/** Exact Roman Urdu text of a prompt → its Urdu-script twin. */
export const UR_SCRIPT: ReadonlyMap<string, string> = new Map(PROMPTS.map((p) => [p.ur, p.script]));

const READY_MARK = ' tayyar hai. Ab pehla kharcha likhein.';
const READY_TWIN = ' تیار ہے۔ اب پہلا خرچہ لکھیں۔ مائیک دبائیں اور بولیں، مثلاً: پلاٹ پیمنٹ پچاسی لاکھ بینک۔';

/**
 * The twin of a Roman Urdu text: the table's, else for the project-ready prompt the
 * project's name as it stands followed by the rest in Urdu script, else null.
 */
export function urScript(ur: string): string | null {
  const twin = UR_SCRIPT.get(ur);
  if (twin !== undefined) return twin;
  const at = ur.indexOf(READY_MARK);
  return at === -1 ? null : ur.slice(0, at) + READY_TWIN;
}
