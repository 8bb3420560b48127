// Bringing the books to disk on Windows. A refused or lost hand-over (a full disk,
// a body too large, the launcher gone) is told to the user once, tried again with
// the next change and at every ping, and its end is told once more.
// One POST at a time: a retry of an older document can never land after a newer one.

export type DiskStatus = 'failed' | 'back';

export interface DiskSync {
  /** Hands a document to disk (after the delay of the hand-over). */
  send(json: string): void;
  /** Tries the newest document again while the last attempt failed. */
  retry(): void;
  /** Whether the last attempt failed. */
  failing(): boolean;
}

/**
 * `post` resolves to whether the launcher kept the document; a rejection counts as
 * a failure. `report` hears the first failure of a streak and the first success after it.
 */
export function createDiskSync(post: (json: string) => Promise<boolean>, report: (status: DiskStatus) => void): DiskSync {
  let latest: string | null = null;
  let inFlight = false;
  let queued = false;
  let failing = false;

  function settle(ok: boolean): void {
    inFlight = false;
    if (ok && failing) {
      failing = false;
      report('back');
    } else if (!ok && !failing) {
      failing = true;
      report('failed');
    }
    if (queued && latest !== null) {
      queued = false;
      start(latest);
    }
  }

  function start(json: string): void {
    inFlight = true;
    post(json).then(
      (ok) => settle(ok),
      () => settle(false),
    );
  }

  return {
    send(json) {
      latest = json;
      if (inFlight) queued = true;
      else start(json);
    },
    retry() {
      if (failing && !inFlight && latest !== null) start(latest);
    },
    failing: () => failing,
  };
}
