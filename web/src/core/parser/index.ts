// The entry sentence parser and the readers it shares with the project wizard
// and the voice-guided setup.
export { parseCommand } from './parse.ts';
export type { DraftEntry } from './draft.ts';
export { parseAmount } from './amount.ts';
export type { AmountReading } from './amount.ts';
export { detectAccounts } from './accounts-detect.ts';
export { URDU_MAP, KW, LABOUR } from './tables.ts';
export { parseMoney } from './money.ts';
export { parsePartners } from './partners.ts';
export type { PartnerDraft } from './partners.ts';
export { bestMatch } from './best-match.ts';
