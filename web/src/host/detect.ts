// Which host the page runs in, decided once at start.

export type Host = 'win' | 'android' | 'web';

export const LAUNCHER_HOSTNAME = '127.0.0.1';
export const LAUNCHER_PORT = '47321';

export interface HostSigns {
  hasBridge: boolean;
  hostname: string;
  port: string;
}

export function detectHost(signs: HostSigns): Host {
  if (signs.hasBridge) return 'android';
  if (signs.hostname === LAUNCHER_HOSTNAME && signs.port === LAUNCHER_PORT) return 'win';
  return 'web';
}
