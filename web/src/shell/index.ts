// What screens use from the shell, under one roof. (Start-up lives in start.ts.)
export { AFTER, registerView, hasView } from './views.ts';
export { render, renderTop, go, beforeRender } from './render.ts';
export { NAV, MORE, MORE_IDS, renderNav } from './nav.ts';
export { sheet, closeSheet, sheetOpen, projectSheet } from './sheet.ts';
export { toast, TOAST_MS } from './toast.ts';
export { showNotice, clearNotice, noticeShown } from './notice.ts';
export { onClick, onAct, runAct, type ClickHandler, type GroupId } from './clicks.ts';
export { PAGE, charts, type Destroyable } from './state.ts';
export { svg, icon, houseMark, ICONS, MARK_COPPER } from './icons.ts';
export { COMPANY, APP_VERSION } from './company.ts';
export { twoTap } from './twotap.ts';
export { toastUndo, keepBooks, UNDO_MS } from './undo.ts';
export { listenOnce, listening, stopListeningNow, type StopListening } from './listen.ts';
export { extendHandle } from './start.ts';
