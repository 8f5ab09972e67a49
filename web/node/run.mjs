#!/usr/bin/env node
// Runs tiltstreak.wasm under Node, headless: the desktop headless runner's options in, the same
// summary line out. It implements the headless part of the host interface (web/host-interface.md):
// the log, the key/value storage (in memory, or in DIR/host-storage.json with --data-dir DIR),
// links (printed), the time zone; drawing and sound are taken and dropped.
//
//   node web/node/run.mjs [--wasm FILE] [--bundle DIR] [desktop options...]
//   node web/node/run.mjs --scene 1 --bot hunter --frames 20000 --seed 7
//   node web/node/run.mjs --bench stress --n 1000 --frames 600
//
// --headless is implied unless --bench is given. The exit code is the module's.

import { readFileSync, writeFileSync, renameSync, mkdirSync, existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { WASI } from 'node:wasi';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');

function parseArguments(argv) {
  const options = { wasm: join(root, 'build-wasm/tiltstreak.wasm'), bundle: null, args: [] };
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--wasm' && i + 1 < argv.length) options.wasm = argv[++i];
    else if (argv[i] === '--bundle' && i + 1 < argv.length) options.bundle = argv[++i];
    else options.args.push(argv[i]);
  }
  options.bundle ??= join(dirname(options.wasm), 'bundle');
  if (!options.args.includes('--bench') && !options.args.includes('--headless'))
    options.args.unshift('--headless');
  const dataDir = options.args.indexOf('--data-dir');
  options.dataDir = dataDir >= 0 ? options.args[dataDir + 1] : null;
  return options;
}

// The lasting key/value storage: kept in memory and, with a data folder, written through to one
// JSON file there after every change, so a second run sees what the first stored.
class Storage {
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

function hostImports(memory, storage) {
  const utf8 = new TextDecoder();
  const encoder = new TextEncoder();
  const text = (pointer, length) => utf8.decode(new Uint8Array(memory(), pointer, length));
  const ignore = () => {};
  return {
    log_line: (level, pointer, length) =>
      process.stderr.write(['', 'error: ', 'debug: '][level] + text(pointer, length) + '\n'),
    link_open: (pointer, length) => {
      process.stderr.write(`link: ${text(pointer, length)}\n`);
      return 1;
    },
    utc_offset: (unixSeconds) => -new Date(unixSeconds * 1000).getTimezoneOffset() * 60,
    run_active: ignore,
    vibrate: ignore,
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
    render_texture: ignore,
    render_texture_free: ignore,
    render_frame: ignore,
    audio_clip: ignore,
    audio_clip_free: ignore,
    audio_play: ignore,
    audio_set: ignore,
    audio_stop: ignore,
    audio_master: ignore,
  };
}

const options = parseArguments(process.argv.slice(2));
const wasi = new WASI({
  version: 'preview1',
  args: ['tiltstreak', ...options.args],
  env: {},
  // The bundle of fonts and language files, read-only for the module.
  preopens: { '/': options.bundle },
  returnOnExit: true,
});
const storage = new Storage(options.dataDir);
let instance;
const module = await WebAssembly.compile(readFileSync(options.wasm));
instance = await WebAssembly.instantiate(module, {
  wasi_snapshot_preview1: wasi.wasiImport,
  tiltstreak: hostImports(() => instance.exports.memory.buffer, storage),
});
wasi.initialize(instance);
const game = instance.exports;
let code = game.start();
if (code < 0) {
  while (game.frame(performance.now() / 1000)) {}
  code = game.finish();
}
process.exitCode = code;
