// The headless part of tiltstreak.wasm's host interface (web/host-interface.md) for Node: the log,
// the lasting key/value storage, links and the time zone. Drawing and sound are counted and
// dropped, so tests can see what the module asked for.

import { readFileSync, writeFileSync, renameSync, mkdirSync, existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { WASI } from 'node:wasi';

// The storage: kept in memory and, with a data folder, written through to one JSON file there
// after every change, so a later run sees what an earlier one stored.
export class Storage {
  constructor(dataDir) {
    this.file = dataDir ? join(dataDir, 'host-storage.json') : null;
    this.entries = new Map();
    if (this.file && existsSync(this.file))
      this.entries = new Map(Object.entries(JSON.parse(readFileSync(this.file, 'utf8'))));
  }
  get(key) { return this.entries.get(key); }
  set(key, value) { this.entries.set(key, value); this.save(); }
  delete(key) { this.entries.delete(key); this.save(); }
  save() {
    if (!this.file) return;
    mkdirSync(dirname(this.file), { recursive: true });
    const next = this.file + '.new';
    writeFileSync(next, JSON.stringify(Object.fromEntries(this.entries)));
    renameSync(next, this.file);
  }
}

// What the module asked of the display and the speakers.
export function emptyCounts() {
  return {
    textures: 0, frames: 0, lastFrame: null, clips: 0, plays: 0, stops: 0, runActive: [],
    // Batches that break the interface's rules (an index past the vertices, an unknown texture).
    problems: [],
  };
}

function imports(memory, storage, counts, log) {
  const utf8 = new TextDecoder();
  const encoder = new TextEncoder();
  const text = (pointer, length) => utf8.decode(new Uint8Array(memory(), pointer, length));
  const textures = new Set();
  return {
    log_line: (level, pointer, length) => log(level, text(pointer, length)),
    link_open: (pointer, length) => {
      log(0, `link: ${text(pointer, length)}`);
      return 1;
    },
    utc_offset: (unixSeconds) => -new Date(unixSeconds * 1000).getTimezoneOffset() * 60,
    run_active: (playing) => counts.runActive.push(playing),
    vibrate: () => {},
    store_get: (keyPointer, keyLength, out, capacity) => {
      const value = storage.get(text(keyPointer, keyLength));
      if (value === undefined) return -1;
      const bytes = encoder.encode(value);
      if (bytes.length <= capacity) new Uint8Array(memory(), out, bytes.length).set(bytes);
      return bytes.length;
    },
    store_set: (keyPointer, keyLength, valuePointer, valueLength) => {
      storage.set(text(keyPointer, keyLength), text(valuePointer, valueLength));
      return 1;
    },
    store_delete: (keyPointer, keyLength) => storage.delete(text(keyPointer, keyLength)),
    render_texture: (id) => { counts.textures += 1; textures.add(id); },
    render_texture_free: (id) => textures.delete(id),
    render_frame: (r, g, b, a, vertices, vertexCount, indices, indexCount, draws, drawCount) => {
      counts.frames += 1;
      counts.lastFrame = { clear: [r, g, b, a], vertexCount, indexCount, drawCount };
      const index = new Int32Array(memory(), indices, indexCount);
      const run = new Int32Array(memory(), draws, drawCount * 3);
      let covered = 0;
      for (let d = 0; d < drawCount; ++d) {
        const [texture, first, count] = run.subarray(d * 3, d * 3 + 3);
        if (texture !== 0 && !textures.has(texture)) counts.problems.push(`unknown texture ${texture}`);
        if (first !== covered || count % 3 !== 0) counts.problems.push(`draw ${d}: ${first} +${count}`);
        covered = first + count;
      }
      if (covered !== indexCount) counts.problems.push(`draws cover ${covered} of ${indexCount}`);
      if (index.some((i) => i < 0 || i >= vertexCount)) counts.problems.push('index out of range');
    },
    audio_clip: () => { counts.clips += 1; },
    audio_clip_free: () => {},
    audio_play: () => { counts.plays += 1; },
    audio_set: () => {},
    audio_stop: () => { counts.stops += 1; },
    audio_master: () => {},
  };
}

function printToStderr(level, line) {
  process.stderr.write(['', 'error: ', 'debug: '][level] + line + '\n');
}

// Instantiates the module at `wasm` with `args` (the desktop program's words), the bundle folder
// preopened as "/" and the data folder `dataDir` (or none) for the storage; runs _initialize.
export async function instantiate({ wasm, bundle, args, dataDir = null, log = printToStderr }) {
  const wasi = new WASI({
    version: 'preview1',
    args: ['tiltstreak', ...args],
    env: {},
    preopens: { '/': bundle },
    returnOnExit: true,
  });
  const storage = new Storage(dataDir);
  const counts = emptyCounts();
  let instance = null;
  const module = await WebAssembly.compile(readFileSync(wasm));
  instance = await WebAssembly.instantiate(module, {
    wasi_snapshot_preview1: wasi.wasiImport,
    tiltstreak: imports(() => instance.exports.memory.buffer, storage, counts, log),
  });
  wasi.initialize(instance);
  return { game: instance.exports, memory: () => instance.exports.memory.buffer, storage, counts };
}
