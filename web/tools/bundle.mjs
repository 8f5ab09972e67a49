// Puts the web bundle together in one folder: the page and its modules, the icons, the game's
// wasm and the read-only files it opens, plus bundle.json listing them with their sizes (for
// the progress bar and the service worker) and a version taken from their contents. A phone on a
// slow line downloads all of it before the first tap, so its compressed size has a ceiling.
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

import { drawIcon } from './icon.mjs';

const hostDir = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'host');
/// The most the whole bundle may weigh, compressed file by file with gzip as a server sends it.
export const gzipLimitBytes = 3_000_000;

function filesUnder(dir, prefix = '') {
  const found = [];
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    const rel = prefix ? `${prefix}/${entry.name}` : entry.name;
    if (entry.isDirectory()) found.push(...filesUnder(path.join(dir, entry.name), rel));
    else if (entry.isFile()) found.push(rel);
  }
  return found.sort();
}

// Mount paths live inside the game's folder: no leading slash, no way out of it. "." puts a
// folder's files at the top of the game's folder.
function checkMount(mount, isFolder) {
  if (mount === '.' && isFolder) return;
  const parts = mount.split('/');
  if (mount.startsWith('/') || parts.some((p) => p === '' || p === '.' || p === '..')) {
    throw new Error(`"${mount}" is not a plain relative path`);
  }
}

/// Builds the bundle in `out`. `data` lists `{ source, mount }`: a file, or a folder whose
/// files all go under `mount`. Returns bundle.json's content plus `gzipBytes`, the size of the
/// whole bundle compressed file by file, and `largest`, its heaviest files by that measure.
export function buildBundle({ out, wasm, data = [] }) {
  if (existsSync(out)) {
    if (readdirSync(out).length > 0 && !existsSync(path.join(out, 'bundle.json'))) {
      throw new Error(`${out} is not empty and holds no bundle; not clearing it`);
    }
    rmSync(out, { recursive: true, force: true });
  }
  mkdirSync(out, { recursive: true });
  const written = new Map();
  const put = (rel, bytes) => {
    mkdirSync(path.dirname(path.join(out, rel)), { recursive: true });
    writeFileSync(path.join(out, rel), bytes);
    written.set(rel, bytes);
  };

  const shell = [];
  for (const rel of filesUnder(hostDir)) {
    if (rel === 'sw.js') continue;
    put(rel, readFileSync(path.join(hostDir, rel)));
    shell.push(rel);
  }
  for (const size of [192, 512]) {
    put(`icons/icon-${size}.png`, drawIcon(size));
    shell.push(`icons/icon-${size}.png`);
  }

  const wasmBytes = readFileSync(wasm);
  put('tiltstreak.wasm', wasmBytes);

  const files = [];
  for (const { source, mount } of data) {
    const isFolder = statSync(source).isDirectory();
    checkMount(mount, isFolder);
    const entries = isFolder
      ? filesUnder(source).map((rel) => ({ from: path.join(source, rel), to: mount === '.' ? rel : `${mount}/${rel}` }))
      : [{ from: source, to: mount }];
    for (const { from, to } of entries) {
      const bytes = readFileSync(from);
      put(`files/${to}`, bytes);
      files.push({ path: `files/${to}`, mount: to, size: bytes.length });
    }
  }

  const hash = createHash('sha256');
  for (const [rel, bytes] of [...written].sort(([a], [b]) => a.localeCompare(b))) {
    hash.update(`${rel}\0${bytes.length}\0`);
    hash.update(bytes);
  }
  const version = hash.digest('hex').slice(0, 16);
  const list = {
    version,
    wasm: { path: 'tiltstreak.wasm', size: wasmBytes.length },
    files,
    shell,
  };
  put('bundle.json', JSON.stringify(list, null, 1) + '\n');
  const worker = readFileSync(path.join(hostDir, 'sw.js'), 'utf8').replace('@BUNDLE_VERSION@', version);
  put('sw.js', worker);

  let rawBytes = 0;
  let gzipBytes = 0;
  const weights = [];
  for (const [rel, bytes] of written) {
    const zipped = gzipSync(bytes, { level: 9 }).length;
    rawBytes += bytes.length;
    gzipBytes += zipped;
    weights.push({ path: rel, gzipBytes: zipped });
  }
  const largest = weights.sort((a, b) => b.gzipBytes - a.gzipBytes).slice(0, 4);
  return { ...list, fileCount: written.size, rawBytes, gzipBytes, largest };
}

const usage = `usage: bundle.mjs --out DIR --wasm FILE [--data SOURCE=MOUNT]...
  --out DIR            the bundle folder (made anew; refused if it holds something else)
  --wasm FILE          the game's module
  --data SOURCE=MOUNT  a file or folder the game opens, at MOUNT inside its folder (a folder
                       at "." puts its files at the top)
Fails when the bundle weighs more than ${gzipLimitBytes / 1e6} MB with gzip.`;

function parseArgs(argv) {
  const options = { out: null, wasm: null, data: [] };
  for (let i = 0; i < argv.length; i++) {
    const value = argv[i + 1];
    if (argv[i] === '--out' && value) options.out = argv[++i];
    else if (argv[i] === '--wasm' && value) options.wasm = argv[++i];
    else if (argv[i] === '--data' && value && value.includes('=')) {
      const [source, mount] = argv[++i].split(/=(.*)/s);
      options.data.push({ source, mount });
    } else throw new Error(`unexpected argument "${argv[i]}"`);
  }
  if (!options.out || !options.wasm) throw new Error('--out and --wasm are needed');
  return options;
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) {
  try {
    const result = buildBundle(parseArgs(process.argv.slice(2)));
    const mb = (bytes) => (bytes / 1e6).toFixed(2);
    const heaviest = result.largest.map((file) => `${file.path} ${mb(file.gzipBytes)}`).join(', ');
    console.log(`bundle ${result.version}: ${result.fileCount} files, ` +
      `${mb(result.rawBytes)} MB, ${mb(result.gzipBytes)} MB with gzip ` +
      `(limit ${mb(gzipLimitBytes)}; heaviest: ${heaviest})`);
    if (result.gzipBytes > gzipLimitBytes) {
      console.error(`bundle: ${mb(result.gzipBytes)} MB with gzip is over the ${mb(gzipLimitBytes)} MB limit`);
      process.exit(1);
    }
  } catch (error) {
    console.error(`bundle: ${error.message}\n${usage}`);
    process.exit(1);
  }
}
