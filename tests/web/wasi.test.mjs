// The WASI shim against real libc calls: a C program built for wasm32-wasi uses arguments,
// environment, clocks, random bytes, the bundled files and the console through it.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

import { WasiShim } from '../../web/host/wasi.js';
import { buildProbe, probeFiles } from './fixtures.mjs';

test('a libc program reads the bundled files, cannot change or leave them, and logs by line', async () => {
  const encoder = new TextEncoder();
  const files = Object.fromEntries(Object.entries(probeFiles).map(([k, v]) => [k, encoder.encode(v)]));
  const lines = [];
  const shim = new WasiShim({
    args: ['probe', 'hello'],
    env: { PROBE_HOME: '/data' },
    files,
    onLine: (fd, text) => lines.push(`${fd}:${text}`),
  });
  const { instance } = await WebAssembly.instantiate(readFileSync(buildProbe()), shim.imports);
  const status = shim.start(instance);

  assert.equal(status, 3, 'the exit status comes back from proc_exit');
  const expected = [
    '1:args 2 hello',
    '1:env /data',
    '1:realtime-year-ok 1',
    '1:random-nonzero 1',
    '1:line a=1',
    '1:line b=2',
    '1:size 8',
    '1:stat 0 8',
    '1:missing 1',
    '1:escape 1',
    '1:write-refused 1 1',
    '1:entry Deutsch.txt',
    '1:entry English.txt',
    // Output with no final newline still arrives when the program ends.
    '1:unfinished',
  ];
  assert.deepEqual(lines.filter((l) => l.startsWith('1:')), expected);
  // Two writes that make one line arrive as one line.
  assert.deepEqual(lines.filter((l) => l.startsWith('2:')), ['2:to stderr in two parts']);
});
