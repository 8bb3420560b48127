// Page variables of the shell: live while the page is open, never saved.

export interface PageState {
  /** The view on show. */
  VIEW: string;
  /** The report chosen on the reports screen. */
  RPT: string;
  /** The month (YYYY-MM) chosen for dated reports. */
  RPT_MONTH: string | null;
}

export const PAGE: PageState = { VIEW: 'home', RPT: 'cash', RPT_MONTH: null };

export interface Destroyable {
  destroy(): void;
}

/** Every chart the current view made; `render` destroys them before redrawing. */
export const charts: Destroyable[] = [];
