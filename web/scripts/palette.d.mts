/** The style sheet with each dark-theme rule followed by its system-preference twin. */
export function withSystemDark(css: string): string;
