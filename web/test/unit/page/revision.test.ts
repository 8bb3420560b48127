import { describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { hostCopyWins, revOf, stampRevision } from '../../../src/host/revision.ts';
import { detectHost } from '../../../src/host/detect.ts';

describe('revisions', () => {
  it('reads an absent or unusable revision as 0', () => {
    for (const doc of [{}, { rev: '7' }, { rev: NaN }, { rev: Infinity }, null, 'text']) assert.equal(revOf(doc), 0);
    assert.equal(revOf({ rev: 12 }), 12);
  });

  it('stamps one more than before and keeps every other key', () => {
    const doc: Record<string, unknown> = { v: 1, extra: { keep: true } };
    assert.equal(stampRevision(doc), 1);
    assert.equal(stampRevision(doc), 2);
    assert.deepEqual(doc, { v: 1, extra: { keep: true }, rev: 2 });
  });

  const cases: [string, unknown, unknown, boolean][] = [
    ['no host copy', { rev: 3 }, null, false],
    ['no own copy', null, { rev: 0 }, true],
    ['host newer', { rev: 3 }, { rev: 4 }, true],
    ['tie keeps the own copy', { rev: 4 }, { rev: 4 }, false],
    ['host older', { rev: 5 }, { rev: 4 }, false],
    ['both unstamped', {}, {}, false],
    ['own unstamped, host stamped', {}, { rev: 1 }, true],
  ];
  for (const [name, own, host, wins] of cases) {
    it(`host copy wins: ${name}`, () => assert.equal(hostCopyWins(own, host), wins));
  }
});

describe('host detection', () => {
  const cases: [boolean, string, string, string][] = [
    [true, '127.0.0.1', '47321', 'android'],
    [false, '127.0.0.1', '47321', 'win'],
    [false, 'localhost', '47321', 'web'],
    [false, '127.0.0.1', '', 'web'],
    [false, '127.0.0.1', '8080', 'web'],
    [false, 'example.org', '', 'web'],
  ];
  for (const [hasBridge, hostname, port, host] of cases) {
    it(`${hasBridge ? 'bridge, ' : ''}${hostname}:${port} is ${host}`, () => {
      assert.equal(detectHost({ hasBridge, hostname, port }), host);
    });
  }
});
