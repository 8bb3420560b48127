// The view table. Each screen registers itself with its after-render hook; the
// shell knows screens only through this table.

export type Screen = () => string;

const SCREENS = new Map<string, Screen>();

/** After-render hooks by view id: bind forms, lists and charts once the markup is in. */
export const AFTER: Record<string, () => void> = {};

export const HOME_VIEW = 'home';

export function registerView(id: string, screen: Screen, after?: () => void): void {
  SCREENS.set(id, screen);
  if (after) AFTER[id] = after;
}

export function hasView(id: string): boolean {
  return SCREENS.has(id);
}

/** The markup and hook for a view; an unknown id shows home and runs no hook. */
export function viewFor(id: string): { html: string; after?: () => void } {
  const screen = SCREENS.get(id);
  if (screen) return { html: screen(), after: AFTER[id] };
  const home = SCREENS.get(HOME_VIEW);
  return { html: home ? home() : '' };
}
