// The books core: everything the page, the exports and outside checks need, under one roof.
export * from './types.ts';
export * from './format.ts';
export * from './books.ts';
export * from './accounts.ts';
export * from './places.ts';
export * from './engine.ts';
export * from './sample.ts';
export * from './document.ts';
export * from './reportState.ts';
export * from './reports.ts';
export * from './parser/index.ts';
export * from './readers.ts';
export * from './undo.ts';
export * from './journal.ts';
