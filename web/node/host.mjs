// The headless part of tiltstreak.wasm's host interface (web/host/interface.js) for Node: the log,
// the lasting key/value storage, links and the time zone, through the page's own import table
// (web/host/imports.js). Drawing and sound are counted and dropped, so tests can see what the
// module asked for.

import {
  closeSync, lstatSync, mkdirSync, openSync, readFileSync, renameSync, statSync, writeSync,
} from 'node:fs';
import { join } from 'node:path';
import { WASI } from 'node:wasi';

import { hostImports } from '../host/imports.js';

/// A data folder or storage file the harness cannot start with; the message follows
/// "tiltstreak: " on a line of its own.
export class HostError extends Error {}

// Bytes; far past what the game stores (its largest entry, the save file, stops at 1 MiB), and
// below the longest string Node can read a file into.
const maxStorageFile = 256 << 20;

function statOrNull(path, stat = statSync) {
  try {
    return stat(path);
  } catch (error) {
    if (error.code === 'ENOENT') return null;
    throw new HostError(`${path} cannot be read: ${error.message}`);
  }
}

// The entries of the storage file at `file`; none when there is no file. A file that is not what
// the harness writes is left as it is: the game must not start over it and replace it.
function readEntries(file) {
  const found = statOrNull(file, lstatSync);
  if (found === null) return new Map();
  if (!found.isFile()) throw new HostError(`${file} is not a regular file`);
  if (found.size > maxStorageFile) throw new HostError(`${file} is larger than ${maxStorageFile} bytes`);
  let parsed;
  try {
    parsed = JSON.parse(readFileSync(file, 'utf8'));
  } catch (error) {
    throw new HostError(`${file} is not valid JSON (${error.message}); it was left as it is`);
  }
  if (parsed === null || typeof parsed !== 'object' || Array.isArray(parsed) ||
      Object.values(parsed).some((value) => typeof value !== 'string')) {
    throw new HostError(`${file} holds no stored entries (an object of texts); it was left as it is`);
  }
  return new Map(Object.entries(parsed));
}

// The storage: kept in memory and, with a data folder, written through to one JSON file there
// after every change, so a later run sees what an earlier one stored. A folder where the file
// cannot be written keeps the run's changes in memory, said once.
export class Storage {
  constructor(dataDir, log = () => {}) {
    this.file = dataDir ? join(dataDir, 'host-storage.json') : null;
    this.log = log;
    this.writable = true;
    this.entries = new Map();
    this.fragments = new Map();
    if (!this.file) return;
    const folder = statOrNull(dataDir);
    if (folder !== null && !folder.isDirectory()) throw new HostError(`--data-dir ${dataDir} is not a folder`);
    if (folder === null) {
      try {
        mkdirSync(dataDir, { recursive: true });
      } catch (error) {
        throw new HostError(`--data-dir ${dataDir} cannot be made: ${error.message}`);
      }
    }
    this.entries = readEntries(this.file);
  }
  get(key) { return this.entries.get(key); }
  set(key, value) {
    this.entries.set(key, value);
    this.fragments.delete(key);
    return this.save();
  }
  delete(key) {
    this.entries.delete(key);
    this.fragments.delete(key);
    this.save();
  }
  rename(from, to) {
    if (!this.entries.has(from) || this.entries.has(to)) return false;
    this.entries.set(to, this.entries.get(from));
    this.entries.delete(from);
    this.fragments.delete(from);
    return this.save();
  }
  // Each entry's JSON is made once and written piece by piece: a large entry (a save file the
  // game refused) would otherwise be copied again at every change of a setting.
  save() {
    if (!this.file || !this.writable) return !this.file;
    const next = this.file + '.new';
    let fd = null;
    try {
      fd = openSync(next, 'w');
      let first = true;
      writeSync(fd, '{');
      for (const [key, value] of this.entries) {
        if (!this.fragments.has(key)) this.fragments.set(key, `${JSON.stringify(key)}:${JSON.stringify(value)}`);
        writeSync(fd, first ? this.fragments.get(key) : `,${this.fragments.get(key)}`);
        first = false;
      }
      writeSync(fd, '}');
      closeSync(fd);
      fd = null;
      renameSync(next, this.file);
      return true;
    } catch (error) {
      if (fd !== null) closeSync(fd);
      this.writable = false;
      this.log(1, `host storage ${this.file} cannot be written (${error.code ?? error.message}); ` +
        'changes last until the run ends');
      return false;
    }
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
    share: (text) => {
      log(0, `share ${text}`);
      return true;
    },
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
  const storage = new Storage(dataDir, log);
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
