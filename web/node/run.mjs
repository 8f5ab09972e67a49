#!/usr/bin/env node
// Runs tiltstreak.wasm under Node, headless: the desktop headless runner's options in, the same
// log and summary line out. The host functions are in host.mjs: the storage lives in memory, or
// in DIR/host-storage.json with --data-dir DIR; drawing and sound are dropped.
//
//   node web/node/run.mjs [--wasm FILE] [--bundle DIR] [desktop options...]
//   node web/node/run.mjs --scene 1 --bot hunter --frames 20000 --seed 7
//   node web/node/run.mjs --bench stress --n 1000 --frames 600
//
// --headless is implied unless --bench is given. The exit code is the module's.

import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { instantiate } from './host.mjs';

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

const options = parseArguments(process.argv.slice(2));
const { game } = await instantiate(options);
let code = game.start();
if (code < 0) {
  while (game.frame(performance.now() / 1000)) {}
  code = game.finish();
}
process.exitCode = code;
