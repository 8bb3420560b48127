// The one way a command reaches the Android host application.

interface HostObject {
  postMessage(text: string): void;
}

function hostObject(): HostObject | undefined {
  return (globalThis as { KavoraHost?: HostObject }).KavoraHost;
}

export function hasHostObject(): boolean {
  return !!hostObject();
}

/** Sends one command as JSON text; false when there is no host object or it fails. */
export function hostPost(command: Record<string, unknown>): boolean {
  try {
    const host = hostObject();
    if (!host) return false;
    host.postMessage(JSON.stringify(command));
    return true;
  } catch {
    return false;
  }
}
