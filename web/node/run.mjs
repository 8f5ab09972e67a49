#!/usr/bin/env node
// Runs tiltstreak.wasm under Node, headless: the desktop headless runner's options in, the same
// log and summary line out. The host functions are in host.mjs: the storage lives in memory, or
// in DIR/host-storage.json with --data-dir DIR; drawing and sound are dropped.
//
//   node web/node/run.mjs [--wasm FILE] [--bundle DIR] [desktop options...]
//   node web/node/run.mjs --scene 1 --bot hunter --frames 20000 --seed 7
//   node web/node/run.mjs --bench stress --n 1000 --frames 600
//   node web/node/run.mjs replay FILE|LINK
//
// --headless is implied unless --bench is given. The exit code is the module's. --help (-h) prints
// the harness's own options, then the module's usage; --version prints the module's version.

import { existsSync, readFileSync, statSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { HostError, instantiate } from './host.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const usage = `usage: node web/node/run.mjs [--wasm FILE] [--bundle DIR] [the game's options...]
  --wasm FILE   the module to run (default build-wasm/tiltstreak.wasm)
  --bundle DIR  the folder preopened as "/" (default: "bundle" beside the module)
the game's options:
`;

function parseArguments(argv) {
  const options = { wasm: join(root, 'build-wasm/tiltstreak.wasm'), bundle: null, args: [] };
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--wasm' && i + 1 < argv.length) options.wasm = argv[++i];
    else if (argv[i] === '--bundle' && i + 1 < argv.length) options.bundle = argv[++i];
    else options.args.push(argv[i]);
  }
  options.bundle ??= join(dirname(options.wasm), 'bundle');
  options.help = options.args.includes('--help') || options.args.includes('-h');
  if (!options.args.includes('--bench') && !options.args.includes('--headless'))
    options.args.unshift('--headless');
  // The module takes a replay as its link text: a file's bytes are handed over in that form.
  const replay = options.args.indexOf('replay');
  const file = replay >= 0 ? options.args[replay + 1] : undefined;
  if (file !== undefined && existsSync(file) && statSync(file).isFile()) {
    const bytes = readFileSync(file);
    options.args[replay + 1] = bytes.subarray(0, 3).toString('latin1') === 'TSR'
      ? bytes.toString('base64url')
      : bytes.toString('utf8').trim();
  }
  const dataDir = options.args.indexOf('--data-dir');
  options.dataDir = dataDir >= 0 ? options.args[dataDir + 1] : null;
  return options;
}

const options = parseArguments(process.argv.slice(2));
// The module answers --help with the game's usage; the harness's own options come first.
if (options.help) process.stdout.write(usage);
let game;
try {
  ({ game } = await instantiate(options));
} catch (error) {
  if (!(error instanceof HostError)) throw error;
  // As the desktop program ends on a data folder it cannot use.
  process.stderr.write(`tiltstreak: ${error.message}\n`);
  process.exit(2);
}
let code = game.start();
if (code < 0) {
  while (game.frame(performance.now() / 1000)) {}
  code = game.finish();
}
process.exitCode = code;
