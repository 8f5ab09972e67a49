// The headless part of tiltstreak.wasm's host interface (web/host/interface.js) for Node: the log,
// the lasting key/value storage, links and the time zone, through the page's own import table
// (web/host/imports.js). Drawing and sound are counted and dropped, so tests can see what the
// module asked for.

import { readFileSync, writeFileSync, renameSync, mkdirSync, existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { WASI } from 'node:wasi';

import { hostImports } from '../host/imports.js';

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
  set(key, value) { this.entries.set(key, value); this.save(); return true; }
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

// The services of a host without a display or speakers.
function headlessHost(storage, counts, log) {
  const textures = new Set();
  return {
    log,
    openLink: (url) => {
      log(0, `link: ${url}`);
      return true;
    },
    runActiveChanged: (playing) => counts.runActive.push(playing ? 1 : 0),
    vibrate: () => {},
    leave: () => log(0, 'leave'),
    storage,
    renderer: {
      setTexture: (id) => { counts.textures += 1; textures.add(id); },
      freeTexture: (id) => textures.delete(id),
      drawFrame: (clear, vertices, index, run) => {
        const vertexCount = vertices.length / 8;
        const indexCount = index.length;
        const drawCount = run.length / 3;
        counts.frames += 1;
        counts.lastFrame = { clear, vertexCount, indexCount, drawCount };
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
    },
    audio: {
      setClip: () => { counts.clips += 1; },
      freeClip: () => {},
      play: () => { counts.plays += 1; },
      set: () => {},
      stop: () => { counts.stops += 1; },
      setMaster: () => {},
    },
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
    tiltstreak: hostImports(() => instance.exports.memory.buffer, headlessHost(storage, counts, log)),
  });
  wasi.initialize(instance);
  return { game: instance.exports, memory: () => instance.exports.memory.buffer, storage, counts };
}
