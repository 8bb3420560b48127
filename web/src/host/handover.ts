// The delayed hand-over of the books to the host: a burst of saves reaches the
// host once, with the last document, a fixed delay after the last save.

export const HANDOVER_DELAY_MS = 800;

export interface Timers {
  set(fn: () => void, ms: number): unknown;
  clear(handle: unknown): void;
}

export const realTimers: Timers = {
  set: (fn, ms) => setTimeout(fn, ms),
  clear: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
};

export interface Handover {
  /** Replaces any waiting hand-over with one that carries this text. */
  push(json: string): void;
  /** The text waiting to go, or null. */
  pending(): string | null;
}

export function createHandover(send: (json: string) => void, timers: Timers = realTimers, delay = HANDOVER_DELAY_MS): Handover {
  let handle: unknown = null;
  let waiting: string | null = null;
  return {
    push(json) {
      if (handle !== null) timers.clear(handle);
      waiting = json;
      handle = timers.set(() => {
        handle = null;
        waiting = null;
        send(json);
      }, delay);
    },
    pending: () => waiting,
  };
}
