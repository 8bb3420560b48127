// The dark palette is written once, under `:root[data-theme="dark"]`. A media query
// cannot share a rule with an attribute selector, so the build adds, after every
// such rule, the same rule for a system that prefers dark and a page that did not
// ask for light. The two can therefore never drift apart.

const DARK_RULE = /^:root\[data-theme="dark"\]([^{]*)\{([^}]*)\}\n?/gm;

/** The style sheet with each dark-theme rule followed by its system-preference twin. */
export function withSystemDark(css) {
  let found = 0;
  const out = css.replace(DARK_RULE, (rule, rest, body) => {
    found++;
    const twin = `:root:not([data-theme="light"])${rest}{${body}}`;
    return `${rule.endsWith('\n') ? rule : `${rule}\n`}@media (prefers-color-scheme: dark) {\n${twin}\n}\n`;
  });
  if (found === 0) throw new Error('the style sheet has no :root[data-theme="dark"] rule');
  return out;
}
