// A project of n generated entries over three years, as plain script text for the
// page benchmarks to run inside the page (the TypeScript loader's helpers do not exist there).
// Defines `project(id, n)` where it is placed.
export const BENCH_PROJECT = `
const cats = ['plot', 'ptax', 'arch', 'grey', 'wood', 'tile', 'plumb', 'elec', 'paint', 'finish', 'comm', 'mkt', 'stax', 'admin'];
let seed = 7;
const rand = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648);
function project(id, n) {
  const entries = [];
  for (let i = 0; i < n; i++) {
    const month = Math.floor((i / Math.max(n, 1)) * 36);
    const date = \`\${2024 + Math.floor(month / 12)}-\${String((month % 12) + 1).padStart(2, '0')}-\${String(1 + Math.floor(rand() * 28)).padStart(2, '0')}\`;
    const r = rand();
    const base = { id: \`e\${i}\`, date, amount: 1000 + Math.floor(rand() * 500000), acct: rand() < 0.5 ? 'cash' : 'bank1', desc: \`Entry \${i}\` };
    if (r < 0.8) entries.push({ ...base, type: 'pay', cat: cats[Math.floor(rand() * cats.length)], sub: rand() < 0.5 ? 'mat' : 'lab' });
    else if (r < 0.88) entries.push({ ...base, type: 'capital', partner: rand() < 0.5 ? 'a' : 'b' });
    else if (r < 0.9) entries.push({ ...base, type: 'sale' });
    else if (r < 0.95) entries.push({ ...base, type: 'dist', partner: 'a' });
    else entries.push({ ...base, type: 'contra', acct: 'bank1', to: 'cash' });
  }
  return {
    id, name: \`Bench \${n}\`, location: 'Lahore', contingency: 50000,
    partners: [{ id: 'a', name: 'Partner A', share: 60 }, { id: 'b', name: 'Partner B', share: 40 }],
    accounts: [{ id: 'cash', kind: 'cash' }, { id: 'bank1', kind: 'bank', bank: 'Meezan Bank', branch: '', title: '', number: '1234' }],
    entries,
  };
}
`;
