// The wasm module as the browser page drives it, with Node standing in for the page: the game for
// a player, one frame per call, input pushed through the exports, drawing and sound counted.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { instantiate } from '../../web/node/host.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const wasm = resolve(root, process.env.TILTSTREAK_WASM ?? 'build-wasm/tiltstreak.wasm');

async function page() {
  const dataDir = mkdtempSync(join(tmpdir(), 'tiltstreak-page-'));
  const lines = [];
  const host = await instantiate({
    wasm, bundle: join(dirname(wasm), 'bundle'), args: [], dataDir,
    log: (level, line) => lines.push({ level, line }),
  });
  let now = 1000;
  const frames = (n) => {
    for (let i = 0; i < n; ++i) assert.equal(host.game.frame((now += 1 / 60)), 1);
  };
  const find = (name) => {
    const bytes = new TextEncoder().encode(name);
    const at = host.game.alloc(bytes.length + 8);
    new Uint8Array(host.memory(), at, bytes.length).set(bytes);
    const out = at + ((bytes.length + 3) & ~3);
    const found = host.game.find(at, bytes.length, out);
    const [x, y] = new Float32Array(host.memory(), out, 2);
    host.game.free(at);
    return found ? { x, y } : null;
  };
  const tap = (at) => {
    host.game.pointer(at.x, at.y, 1);
    frames(1);
    host.game.pointer(at.x, at.y, 0);
    frames(1);
  };
  const close = () => rmSync(dataDir, { recursive: true, force: true });
  return { ...host, lines, frames, find, tap, close };
}

test('the menu draws through the host, plays its music and starts a run from the play button', async () => {
  const p = await page();
  try {
    p.game.resize(540, 960);
    assert.equal(p.game.start(), -1);
    p.frames(60);
    assert.equal(p.counts.frames, 60);
    assert.ok(p.counts.textures > 10, `${p.counts.textures} textures`);
    assert.ok(p.counts.lastFrame.drawCount > 0 && p.counts.lastFrame.indexCount > 300,
      JSON.stringify(p.counts.lastFrame));
    assert.ok(p.counts.clips > 0 && p.counts.plays > 0, 'the menu music plays');
    assert.deepEqual(p.lines.filter((l) => l.level === 1), [], 'no error lines');
    assert.deepEqual(p.counts.problems, []);

    const play = p.find('PlayButton');
    assert.ok(play && play.x > 0 && play.x < 540 && play.y > 0 && play.y < 960, JSON.stringify(play));
    p.tap(play);
    p.frames(240);
    assert.ok(p.find('Player'), 'the run has its player');
    assert.equal(p.game.run_active(), 1);
    assert.equal(p.counts.runActive.at(-1), 1, 'the host was told a run began');
    assert.deepEqual(p.counts.problems, []);

    // Leaving the page pauses the run, and the host hears that it stopped.
    p.game.focus(0);
    p.frames(2);
    assert.equal(p.game.game_state(), 1);
    assert.equal(p.counts.runActive.at(-1), 0);
    assert.ok([...p.storage.entries.keys()].some((k) => k.startsWith('settings:')));
  } finally {
    p.close();
  }
});

test('a resize reaches the picture and the pointer', async () => {
  const p = await page();
  try {
    p.game.resize(540, 960);
    p.game.start();
    p.frames(5);
    const before = p.find('PlayButton');
    p.game.resize(1080, 1920);
    p.frames(5);
    const after = p.find('PlayButton');
    assert.ok(Math.abs(after.x - 2 * before.x) < 2 && Math.abs(after.y - 2 * before.y) < 2,
      `${JSON.stringify(before)} then ${JSON.stringify(after)}`);
  } finally {
    p.close();
  }
});
