// Revision stamps decide which stored copy of the books is newer. Browser storage
// is written lazily and can fail or be left behind (power cut, full store, another
// browser's older copy), so "browser storage wins" alone could let an old copy
// overwrite newer books on disk or in the Android host.

/** The document's revision; absent or unusable counts as 0. */
export function revOf(doc: unknown): number {
  if (!doc || typeof doc !== 'object') return 0;
  const rev = (doc as { rev?: unknown }).rev;
  return typeof rev === 'number' && Number.isFinite(rev) ? rev : 0;
}

/** Moves the revision on by one; called by every save. */
export function stampRevision(doc: object): number {
  const next = revOf(doc) + 1;
  (doc as { rev?: unknown }).rev = next;
  return next;
}

/**
 * Whether the host's copy should replace the page's own. The page's copy keeps
 * its place on a tie; a refused or missing page copy gives way to any usable
 * host copy.
 */
export function hostCopyWins(own: unknown | null, host: unknown | null): boolean {
  if (!host) return false;
  if (!own) return true;
  return revOf(host) > revOf(own);
}
