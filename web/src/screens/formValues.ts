// Small helpers every form of these screens shares.
import { toast } from '../shell/index.ts';

/** The value of a form field; empty when the field is not on the page. */
export function fieldValue(id: string): string {
  const el = document.getElementById(id) as HTMLInputElement | HTMLSelectElement | null;
  return el ? el.value : '';
}

/** The checked result, or null after showing the notice that refused it. */
export function acceptedOrNotice<T extends object>(result: T | { error: string }): T | null {
  if ('error' in result) {
    toast(result.error);
    return null;
  }
  return result;
}
