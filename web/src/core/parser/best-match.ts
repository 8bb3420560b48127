// Picks the option a spoken or typed answer names, such as a city or a bank.

/** The option with every bracketed part, and the blanks before it, removed. */
function withoutBrackets(option: string): string {
  let out = '';
  let at = 0;
  while (at < option.length) {
    const close = option[at] === '(' ? option.indexOf(')', at) : -1;
    if (close === -1) {
      out += option[at];
      at++;
    } else {
      out = out.trimEnd();
      at = close + 1;
    }
  }
  return out;
}

/**
 * The first option that equals the text, else is contained in it (brackets
 * aside), else begins with it, else contains it — each test over all options
 * before the next. Letter case is ignored; empty text matches nothing.
 */
export function bestMatch(text: string, options: readonly string[]): string | null {
  const wanted = String(text ?? '').toLowerCase().trim();
  if (wanted === '') return null;
  const lower = options.map((option) => option.toLowerCase());
  const tests: ((option: string, index: number) => boolean)[] = [
    (option) => option === wanted,
    (_option, index) => {
      const core = withoutBrackets(lower[index]);
      // An option that is all brackets would be "contained" in every answer.
      return core !== '' && wanted.includes(core);
    },
    (option) => option.startsWith(wanted),
    (option) => option.includes(wanted),
  ];
  for (const test of tests) {
    const index = lower.findIndex(test);
    if (index !== -1) return options[index];
  }
  return null;
}
