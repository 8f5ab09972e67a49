// The wasm build under the Node harness against the desktop build: for the same options both must
// print the same log and summary (only the wall-clock figures differ), so the physics, the random
// source and the stored values agree across the two. Run by scripts/test:
//   TILTSTREAK_BINARY=build/tiltstreak TILTSTREAK_WASM=build-wasm/tiltstreak.wasm \
//     node --test tests/wasm/

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const binary = resolve(root, process.env.TILTSTREAK_BINARY ?? 'build/tiltstreak');
const wasm = resolve(root, process.env.TILTSTREAK_WASM ?? 'build-wasm/tiltstreak.wasm');
const harness = join(root, 'web/node/run.mjs');

function run(command, args) {
  const result = spawnSync(command, args, { encoding: 'utf8', cwd: root });
  // Wall-clock figures are the only words that may differ between two runs.
  const output = (result.stdout + result.stderr)
    .replace(/\b(wall|fps|ms_\w+|peak_rss)=\S+/g, '$1=_')
    .split('\n')
    .filter((line) => !line.includes('ExperimentalWarning') && !line.includes('--trace-warnings'))
    .join('\n');
  return { code: result.status, output };
}

function withDataFolders(body) {
  const desktop = mkdtempSync(join(tmpdir(), 'tiltstreak-native-'));
  const portable = mkdtempSync(join(tmpdir(), 'tiltstreak-wasm-'));
  try {
    return body(desktop, portable);
  } finally {
    rmSync(desktop, { recursive: true, force: true });
    rmSync(portable, { recursive: true, force: true });
  }
}

// Runs `args` in both builds, each with a data folder of its own kept across `rounds` runs.
function bothBuilds(args, rounds = 1) {
  return withDataFolders((desktop, portable) => {
    const runs = [];
    for (let i = 0; i < rounds; ++i) {
      const native = run(binary, ['--headless', ...args, '--data-dir', desktop]);
      const module = run(process.execPath, [harness, '--wasm', wasm, ...args, '--data-dir', portable]);
      runs.push({ native, module });
    }
    return runs;
  });
}

function summary(output) {
  const line = output.split('\n').find((l) => l.startsWith('summary: '));
  assert.ok(line, `no summary line in:\n${output}`);
  return Object.fromEntries(line.slice(9).split(' ').map((word) => word.split('=')));
}

test('a run prints the same log and summary in both builds, and the hunter outscores the idle bot', () => {
  const scores = {};
  for (const bot of ['idle', 'hunter']) {
    const [{ native, module }] = bothBuilds(['--scene', '1', '--bot', bot, '--frames', '20000', '--seed', '7']);
    assert.equal(native.code, 0, native.output);
    assert.equal(module.code, 0, module.output);
    assert.equal(module.output, native.output, `${bot}: the wasm run went another way`);
    scores[bot] = Number(summary(module.output).score);
  }
  assert.ok(scores.hunter > scores.idle, `hunter ${scores.hunter} vs idle ${scores.idle}`);
});

test('the menu scene runs the same in both builds', () => {
  const [{ native, module }] = bothBuilds(['--scene', '0', '--frames', '900', '--seed', '3']);
  assert.equal(module.code, 0, module.output);
  assert.equal(module.output, native.output);
  assert.equal(summary(module.output).scene, '0');
});

test('what a run stores is there for the next run, in both builds', () => {
  // The session bot buys, equips, saves its character record and plays runs; before each frame
  // that follows a change it prints what is stored ("state <frame> <values>").
  const rounds = bothBuilds(['--scene', '1', '--bot', 'session', '--frames', '9000', '--seed', '11'], 2);
  for (const { native, module } of rounds) {
    assert.equal(module.code, 0, module.output);
    assert.equal(module.output, native.output);
  }
  const stored = (output) =>
    output.split('\n').filter((line) => line.startsWith('state ')).map((line) => line.replace(/^state \d+ /, ''));
  const first = stored(rounds[0].module.output);
  const second = stored(rounds[1].module.output);
  assert.match(first.at(-1), /save=\{.*"Name":"session"/);
  assert.equal(second[0], first.at(-1), 'the second run starts from what the first stored');
});

test('--debug-log writes the same debug lines in both builds', () => {
  const [{ native, module }] = bothBuilds(['--scene', '1', '--bot', 'hunter', '--frames', '600', '--seed', '7', '--debug-log']);
  assert.equal(module.code, 0, module.output);
  assert.match(native.output, /^debug: /m);
  assert.equal(module.output, native.output);
});

test('the stress scene spawns and collides the same in both builds', () => {
  const args = ['--bench', 'stress', '--n', '300', '--frames', '300', '--seed', '4'];
  const native = run(binary, args);
  const module = run(process.execPath, [harness, '--wasm', wasm, ...args]);
  assert.equal(module.code, 0, module.output);
  assert.match(module.output, /spawned=\d+ contacts=\d+/);
  assert.equal(module.output, native.output);
});

test('bad options are refused as on the desktop', () => {
  const module = run(process.execPath, [harness, '--wasm', wasm, '--frames', 'many']);
  const native = run(binary, ['--headless', '--frames', 'many']);
  assert.equal(module.code, 2);
  assert.equal(native.code, 2);
  assert.match(module.output, /--frames takes a whole number/);
});

test('--help, -h and --version answer on stdout and succeed, as on the desktop', () => {
  for (const flag of ['--help', '-h', '--version']) {
    const module = spawnSync(process.execPath, [harness, '--wasm', wasm, flag], { encoding: 'utf8', cwd: root });
    const native = spawnSync(binary, [flag], { encoding: 'utf8', cwd: root });
    assert.equal(module.status, 0, `${flag}: ${module.stderr}`);
    assert.equal(native.status, 0, flag);
    assert.doesNotMatch(module.stdout + module.stderr, /unknown/, flag);
    // The harness names its own options before the game's usage.
    if (flag === '--version') assert.equal(module.stdout, native.stdout);
    else assert.ok(module.stdout.startsWith('usage: node web/node/run.mjs') && module.stdout.endsWith(native.stdout), module.stdout);
  }
});

// A replay holds a whole run: played again in either build it comes to the same log, summary and
// score. Some are recorded here by the bots, one was recorded by hand in the window (with the
// mouse tilting the phone, a pause and the tutorial's boxes closed with Space); a change to the
// game's play or version asks for it to be recorded again (README: "Replays").
test('replays play to the same summary and claimed score in both builds', () => {
  const folder = mkdtempSync(join(tmpdir(), 'tiltstreak-replays-'));
  try {
    const replays = [join(root, 'tests/fixtures/replays/window-by-hand.txt')];
    for (const [bot, frames] of [['idle', '4000'], ['hunter', '9000'], ['session', '9000']]) {
      const file = join(folder, `${bot}.tsr`);
      const recorded = run(binary, ['--headless', '--scene', '1', '--bot', bot, '--frames', frames,
        '--seed', '5', '--data-dir', join(folder, bot), '--record', file]);
      assert.equal(recorded.code, 0, recorded.output);
      replays.push(file);
    }
    for (const file of replays) {
      const native = run(binary, ['replay', file]);
      const module = run(process.execPath, [harness, '--wasm', wasm, 'replay', file]);
      assert.equal(native.code, 0, native.output);
      assert.match(native.output, /^replay: score \d+ as claimed$/m);
      assert.equal(module.output, native.output, `${file}: the wasm replay went another way`);
    }
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

test('a data folder or a storage file the harness cannot use ends with one line and exit 2', () => {
  withDataFolders((folder) => {
    const file = join(folder, 'a-file');
    writeFileSync(file, 'x');
    const fifo = join(folder, 'a-fifo');
    spawnSync('mkfifo', [fifo]);
    const storageWith = (name, make) => {
      const dir = join(folder, name);
      mkdirSync(dir);
      make(join(dir, 'host-storage.json'));
      return dir;
    };
    const cases = [
      [file, /is not a folder/],
      [fifo, /is not a folder/],
      [storageWith('invalid', (f) => writeFileSync(f, '{"settings:gCoin": "i:5"')), /host-storage.json/],
      [storageWith('null', (f) => writeFileSync(f, 'null')), /host-storage.json/],
      [storageWith('empty', (f) => writeFileSync(f, '')), /host-storage.json/],
      [storageWith('folder', (f) => mkdirSync(f)), /host-storage.json/],
      [storageWith('numbers', (f) => writeFileSync(f, '{"settings:gCoin": 5}')), /host-storage.json/],
    ];
    for (const [dataDir, says] of cases) {
      const module = run(process.execPath, [harness, '--wasm', wasm, '--frames', '10', '--data-dir', dataDir]);
      assert.equal(module.code, 2, `${dataDir}: ${module.output}`);
      assert.match(module.output, says, dataDir);
      const lines = module.output.split('\n').filter((line) => line.trim() !== '');
      assert.equal(lines.length, 1, `${dataDir}: ${module.output}`);
      assert.doesNotMatch(module.output, /\n\s+at /, `a stack trace: ${module.output}`);
    }
    // Damaged storage is left as it was, for the player to look at.
    assert.equal(readFileSync(join(folder, 'invalid', 'host-storage.json'), 'utf8'), '{"settings:gCoin": "i:5"');
  });
});

test('a folder the storage cannot be written in keeps the run going, and says so once', () => {
  const module = run(process.execPath, [harness, '--wasm', wasm, '--scene', '1', '--bot', 'hunter',
    '--frames', '600', '--data-dir', '/proc/self']);
  assert.equal(module.code, 0, module.output);
  assert.match(module.output, /^summary: /m);
  assert.equal(module.output.split('\n').filter((line) => line.includes('cannot be written')).length, 1, module.output);
  assert.doesNotMatch(module.output, /\n\s+at /, `a stack trace: ${module.output}`);
});

test('a save entry far larger than any record is refused without being copied into the module', () => {
  withDataFolders((folder) => {
    const huge = `{"G":5,"x":"${'y'.repeat(200 << 20)}"}`;
    writeFileSync(join(folder, 'host-storage.json'), JSON.stringify({ [`file:${folder}/Saves/data.txt`]: huge }));
    const result = spawnSync('/usr/bin/time', ['-f', 'peak_kib=%M', process.execPath, harness, '--wasm', wasm,
      '--scene', '1', '--bot', 'session', '--frames', '10', '--data-dir', folder], { encoding: 'utf8', cwd: root, maxBuffer: 1 << 24 });
    assert.equal(result.status, 0, result.stderr);
    assert.match(result.stderr, /larger than/);
    const peak = Number(/peak_kib=(\d+)/.exec(result.stderr)[1]);
    // The file's text and its parse, not a copy of the entry per step of the way.
    assert.ok(peak < 1400 * 1024, `peak ${Math.round(peak / 1024)} MiB`);
  });
});
