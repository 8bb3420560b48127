import { describe, it, beforeEach, afterEach, mock } from 'node:test';
import assert from 'node:assert/strict';
import { buildSample } from '../../../src/core/index.ts';
import * as store from '../../../src/host/storage.ts';
import * as bridge from '../../../src/host/bridge.ts';
import { startListening } from '../../../src/host/speech.ts';

/** Browser storage that can be made to refuse writes, as a full store does. */
class MemoryStorage {
  items = new Map<string, string>();
  full = false;
  getItem(key: string): string | null {
    return this.items.get(key) ?? null;
  }
  setItem(key: string, value: string): void {
    if (this.full) throw new Error('QuotaExceededError');
    this.items.set(key, value);
  }
  removeItem(key: string): void {
    this.items.delete(key);
  }
}

interface Command {
  cmd: string;
  [key: string]: unknown;
}

const host = {
  sent: [] as Command[],
  postMessage(text: string) {
    this.sent.push(JSON.parse(text) as Command);
  },
};

const g = globalThis as Record<string, unknown>;
let storage: MemoryStorage;

interface UiCalls {
  view: string;
  sheet: boolean;
  calls: string[];
  toasts: [string, number | undefined][];
}

function fakeUi(ui: UiCalls): bridge.BridgeUi {
  return {
    view: () => ui.view,
    sheetOpen: () => ui.sheet,
    closeSheet: () => void ui.calls.push('closeSheet'),
    go: (v) => void ui.calls.push(`go:${v}`),
    render: () => void ui.calls.push('render'),
    booksReplaced: () => void ui.calls.push('booksReplaced'),
    toast: (m, ms) => void ui.toasts.push([m, ms]),
  };
}

function docText(rev: number, name: string): string {
  const doc = buildSample();
  (doc.projects[0] as { name: string }).name = name;
  return JSON.stringify({ ...doc, rev });
}

function startAndroid(stored: string | null): UiCalls {
  storage = new MemoryStorage();
  if (stored !== null) storage.items.set(store.KEY, stored);
  g.localStorage = storage;
  g.location = { hostname: 'appassets.androidplatform.net', port: '', hash: '' };
  g.KavoraHost = host;
  host.sent = [];
  const ui: UiCalls = { view: 'home', sheet: false, calls: [], toasts: [] };
  bridge.connectBridgeUi(fakeUi(ui));
  store.startStorage();
  bridge.installBridge();
  bridge.scheduleRestoreCheck();
  return ui;
}

const commands = (name: string) => host.sent.filter((c) => c.cmd === name);

describe('Android start-up and the restore step', () => {
  beforeEach(() => mock.timers.enable({ apis: ['setTimeout'] }));
  afterEach(() => mock.timers.reset());

  it('sends "restoreCheck" 50 ms after start and nothing to the host before the answer', () => {
    startAndroid(null);
    assert.equal(store.HOST, 'android');
    mock.timers.tick(49);
    assert.deepEqual(host.sent, []);
    mock.timers.tick(1);
    assert.deepEqual(host.sent, [{ cmd: 'restoreCheck' }]);
    store.save();
    store.save();
    mock.timers.tick(5000);
    assert.deepEqual(commands('state'), [], 'no state before the restore');
    assert.ok(storage.getItem(store.KEY), 'changes still reach browser storage');
  });

  it('takes the host copy when storage was empty, stores it as received, then hands back S', () => {
    const ui = startAndroid(null);
    const text = docText(2, 'From the host');
    bridge.handleHostMessage(JSON.stringify({ type: 'restore', data: text }));
    assert.equal(store.S.projects[0]?.name, 'From the host');
    assert.equal(storage.getItem(store.KEY), text);
    assert.deepEqual(ui.calls, ['booksReplaced']);
    mock.timers.tick(799);
    assert.deepEqual(commands('state'), []);
    mock.timers.tick(1);
    const state = commands('state');
    assert.equal(state.length, 1);
    assert.equal(JSON.parse(String(state[0]?.data)).projects[0].name, 'From the host');
  });

  const stored: [string, number, number, string][] = [
    ['ignores an older host copy', 5, 3, 'Own'],
    ['keeps the own copy on a tie', 4, 4, 'Own'],
    ['takes a host copy with a higher revision', 4, 5, 'Host'],
  ];
  for (const [name, ownRev, hostRev, expected] of stored) {
    it(`with a document in storage: ${name}`, () => {
      startAndroid(docText(ownRev, 'Own'));
      bridge.handleHostMessage({ type: 'restore', data: docText(hostRev, 'Host') });
      assert.equal(store.S.projects[0]?.name, expected);
      mock.timers.tick(800);
      const state = commands('state');
      assert.equal(state.length, 1);
      assert.equal(JSON.parse(String(state[0]?.data)).projects[0].name, expected);
    });
  }

  it('takes the host copy when the stored text was not a books document', () => {
    startAndroid('{"v":2,"projects":[]}');
    bridge.handleHostMessage({ type: 'restore', data: docText(1, 'Host') });
    assert.equal(store.S.projects[0]?.name, 'Host');
  });

  it('ignores empty or unreadable host data but starts handing over', () => {
    for (const data of ['', undefined, 'not json', '{"v":1}']) {
      startAndroid(null);
      bridge.handleHostMessage({ type: 'restore', data });
      assert.equal(store.S.projects[0]?.name, 'House 14, Jinnah Town');
      mock.timers.tick(800);
      assert.equal(commands('state').length, 1, String(data));
    }
  });

  it('lets a stale host copy lose after the page saved its own changes', () => {
    startAndroid(docText(3, 'Own'));
    store.save();
    store.save();
    assert.equal(store.S.rev, 5);
    bridge.handleHostMessage({ type: 'restore', data: docText(4, 'Host') });
    assert.equal(store.S.projects[0]?.name, 'Own');
  });
});

describe('saving', () => {
  it('stamps the revision and removes the stale copy when storage refuses the write', () => {
    startAndroid(docText(7, 'Own'));
    store.save();
    assert.equal(JSON.parse(storage.getItem(store.KEY) ?? '{}').rev, 8);
    storage.full = true;
    store.save();
    assert.equal(storage.getItem(store.KEY), null);
    assert.equal(store.S.rev, 9, 'the document lives on in memory');
  });
});

describe('replacing the whole document', () => {
  it('never moves the revision backwards, so the replacement wins at the next start', () => {
    startAndroid(docText(40, 'Own'));
    const restored = JSON.parse(docText(3, 'Restored from a backup file'));
    store.replaceBooks(restored);
    store.save();
    assert.equal(store.S.rev, 41);
    assert.equal(JSON.parse(storage.getItem(store.KEY) ?? '{}').projects[0].name, 'Restored from a backup file');
  });
});

describe('host messages', () => {
  it('reports speech to the latest listening, errors with a default code, always ending', () => {
    startAndroid(null);
    const heard: string[] = [];
    bridge.handleHostMessage({ type: 'speech', text: 'lost', final: true });
    startListening('ur-PK', {
      partial: (t) => heard.push(`partial:${t}`),
      final: (t) => heard.push(`final:${t}`),
      error: (c) => heard.push(`error:${c}`),
      end: () => heard.push('end'),
    });
    assert.deepEqual(commands('listen'), [{ cmd: 'listen', lang: 'ur-PK' }]);
    bridge.handleHostMessage('{"type":"speech","text":"cement 200"}');
    bridge.handleHostMessage({ type: 'speech', text: 'cement 200 bori', final: true });
    bridge.handleHostMessage({ type: 'speechEnd' });
    bridge.handleHostMessage({ type: 'speechError' });
    bridge.handleHostMessage({ type: 'speechError', error: 'network' });
    bridge.handleHostMessage({ type: 'somethingElse' });
    assert.deepEqual(heard, [
      'partial:cement 200', 'final:cement 200 bori', 'end', 'error:error', 'end', 'error:network', 'end',
    ]);
  });

  it('keeps the voice list and redraws only the settings view', () => {
    const ui = startAndroid(null);
    bridge.handleHostMessage({ type: 'voices', list: [{ name: 'ur-pk-x', locale: 'ur-PK', natural: true }] });
    assert.equal(bridge.HOST_VOICES?.length, 1);
    assert.deepEqual(ui.calls, []);
    ui.view = 'settings';
    bridge.handleHostMessage({ type: 'voices' });
    assert.deepEqual(bridge.HOST_VOICES, []);
    assert.deepEqual(ui.calls, ['render']);
  });

  it('tells the user whether the host saved a file', () => {
    const ui = startAndroid(null);
    bridge.handleHostMessage({ type: 'saved', ok: true, name: 'DovrelKavora_Cash Book_2026-09-30.pdf' });
    bridge.handleHostMessage({ type: 'saved', ok: false, name: 'x.pdf' });
    assert.deepEqual(ui.toasts, [
      ['Saved: DovrelKavora_Cash Book_2026-09-30.pdf', 3600],
      ['Could not save the file.', 3600],
    ]);
  });

  it('runs what waits on a saved file only when the host saved that file', () => {
    startAndroid(null);
    const done: string[] = [];
    bridge.awaitSaved('b.json', () => done.push('b'));
    bridge.handleHostMessage({ type: 'saved', ok: true, name: 'other.json' });
    bridge.handleHostMessage({ type: 'saved', ok: false, name: 'b.json' });
    bridge.handleHostMessage({ type: 'saved', ok: true, name: 'b.json' });
    assert.equal(done.length, 0, 'a failed save ends the wait');
    bridge.awaitSaved('b.json', () => done.push('b'));
    bridge.handleHostMessage({ type: 'saved', ok: true, name: 'b.json' });
    bridge.handleHostMessage({ type: 'saved', ok: true, name: 'b.json' });
    assert.deepEqual(done, ['b']);
  });

  it('lets a message that is not JSON fail back to the host', () => {
    startAndroid(null);
    assert.throws(() => bridge.handleHostMessage('{not json'));
  });

  it('sends save and copy commands to the host', async () => {
    startAndroid(null);
    bridge.saveFileB64('a.pdf', 'application/pdf', 'QUJD');
    await bridge.copyText('hello');
    assert.deepEqual(host.sent.slice(-2), [
      { cmd: 'save', name: 'a.pdf', mime: 'application/pdf', b64: 'QUJD' },
      { cmd: 'copy', text: 'hello' },
    ]);
  });
});

describe('the back button', () => {
  const cases: [string, string, boolean, boolean, string[]][] = [
    ['a sheet open closes it', 'entries', true, true, ['closeSheet']],
    ['another view goes home', 'reports', false, true, ['go:home']],
    ['home with no sheet lets the host leave', 'home', false, false, []],
  ];
  for (const [name, view, sheet, result, calls] of cases) {
    it(name, () => {
      const ui: UiCalls = { view, sheet, calls: [], toasts: [] };
      bridge.connectBridgeUi(fakeUi(ui));
      assert.equal(bridge.back(), result);
      assert.deepEqual(ui.calls, calls);
    });
  }

  it('answers false when something fails', () => {
    bridge.connectBridgeUi({ ...fakeUi({ view: 'x', sheet: false, calls: [], toasts: [] }), go: () => { throw new Error('boom'); } });
    assert.equal(bridge.back(), false);
  });
});

describe('small helpers', () => {
  it('encodes UTF-8 text as base64', () => {
    assert.equal(bridge.b64utf8('Rs 1,000 — اردو'), Buffer.from('Rs 1,000 — اردو', 'utf8').toString('base64'));
  });

  it('hostPost answers false without a host object', async () => {
    const { hostPost } = await import('../../../src/host/post.ts');
    delete g.KavoraHost;
    assert.equal(hostPost({ cmd: 'copy', text: 'x' }), false);
  });
});
