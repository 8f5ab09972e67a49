// Puts the web bundle together in one folder: the page and its modules, the icons, the game's
// wasm and the read-only files it opens (the fonts cut down to what the game draws), plus
// bundle.json listing them with their sizes (for the progress bar and the service worker) and a
// version taken from their contents. The wasm and the game's files carry a hash of their content
// in their names, so a server may let browsers keep them for good; beside every file that
// compresses sits its brotli (NAME.br) and gzip (NAME.gz) copy for a server to send as they are.
// A phone on a slow line downloads all of it before the first tap, so what it transfers has a
// ceiling.
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { brotliCompressSync, constants as zlib, gzipSync } from 'node:zlib';

import { fontSubsets, languagesMount, subsetCodePoints, subsetFont } from './fonts.mjs';
import { drawIcon } from './icon.mjs';

const hostDir = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'host');
/// The most a first visit may transfer: every file of the bundle once, as a browser that takes
/// brotli receives it.
export const transferLimitBytes = 1_000_000;

/// `name.ext` as `name.HASH.ext`, HASH the first 16 hex digits of the content's SHA-256. Pages
/// a player may open on their own (.html) keep their names.
export function contentName(rel, bytes) {
  const ext = path.posix.extname(rel);
  if (ext === '.html') return rel;
  const hash = createHash('sha256').update(bytes).digest('hex').slice(0, 16);
  return `${rel.slice(0, rel.length - ext.length)}.${hash}${ext}`;
}

// The page's modules named up front: the browser fetches them with main.js instead of finding
// them one import level at a time, a round trip for each level on a phone's line.
function withModulePreloads(html, hostFiles) {
  const entry = '<script type="module" src="main.js"></script>';
  const text = html.toString('utf8');
  if (!text.includes(entry)) throw new Error('index.html has no main.js module script');
  const links = hostFiles.filter((rel) => rel.endsWith('.js') && rel !== 'main.js')
    .map((rel) => `<link rel="modulepreload" href="${rel}">\n  `).join('');
  return Buffer.from(text.replace(entry, `${links}${entry}`));
}

// Already compressed formats gain nothing from a second pass.
const storedAsIs = new Set(['.png']);

function compressed(rel, bytes) {
  if (storedAsIs.has(path.posix.extname(rel))) return {};
  const br = brotliCompressSync(bytes, {
    params: {
      [zlib.BROTLI_PARAM_QUALITY]: zlib.BROTLI_MAX_QUALITY,
      [zlib.BROTLI_PARAM_LGWIN]: zlib.BROTLI_MAX_WINDOW_BITS,
      [zlib.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  });
  const gz = gzipSync(bytes, { level: 9 });
  // A copy that saves almost nothing is not worth a server's choosing.
  const worth = (copy) => copy.length < bytes.length * 0.95;
  return { br: worth(br) ? br : null, gz: worth(gz) ? gz : null };
}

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
/// files all go under `mount`. `copies: false` leaves out the compressed copies (a bundle packed
/// into an app is read from its package, which compresses on its own). Returns bundle.json's content plus `transferBytes`, what a first
/// visit transfers (every file once, brotli where it has a copy), `gzipBytes` the same with gzip,
/// and `largest`, its heaviest files by the first measure.
export function buildBundle({ out, wasm, data = [], copies = true }) {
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
  const hostFiles = filesUnder(hostDir).filter((rel) => rel !== 'sw.js');
  for (const rel of hostFiles) {
    const bytes = readFileSync(path.join(hostDir, rel));
    put(rel, rel === 'index.html' ? withModulePreloads(bytes, hostFiles) : bytes);
    shell.push(rel);
  }
  for (const size of [192, 512]) {
    put(`icons/icon-${size}.png`, drawIcon(size));
    shell.push(`icons/icon-${size}.png`);
  }

  const wasmBytes = readFileSync(wasm);
  const wasmPath = contentName('tiltstreak.wasm', wasmBytes);
  put(wasmPath, wasmBytes);

  const sources = [];
  for (const { source, mount } of data) {
    const isFolder = statSync(source).isDirectory();
    checkMount(mount, isFolder);
    const entries = isFolder
      ? filesUnder(source).map((rel) => ({ from: path.join(source, rel), to: mount === '.' ? rel : `${mount}/${rel}` }))
      : [{ from: source, to: mount }];
    for (const { from, to } of entries) sources.push({ mount: to, bytes: readFileSync(from) });
  }
  const languages = new Map(sources.filter(({ mount }) => mount.startsWith(languagesMount))
    .map(({ mount, bytes }) => [mount.slice(languagesMount.length), bytes]));
  const files = [];
  const bundleFile = (mount, bytes) => {
    const rel = contentName(`files/${mount}`, bytes);
    put(rel, bytes);
    files.push({ path: rel, mount, size: bytes.length });
  };
  for (const { mount, bytes: original } of sources) {
    // A collection is bundled only as the faces cut from it.
    if (fontSubsets.some((font) => font.from === mount)) continue;
    const subset = fontSubsets.find((font) => font.mount === mount);
    bundleFile(mount, subset ? subsetFont(original, subsetCodePoints(subset, languages)) : original);
  }
  for (const subset of fontSubsets.filter((font) => font.from)) {
    const collection = sources.find(({ mount }) => mount === subset.from);
    if (!collection) continue;
    bundleFile(subset.mount, subsetFont(collection.bytes, subsetCodePoints(subset, languages),
      { fontNumber: subset.fontNumber, layout: subset.layout }));
  }

  const hash = createHash('sha256');
  for (const [rel, bytes] of [...written].sort(([a], [b]) => a.localeCompare(b))) {
    hash.update(`${rel}\0${bytes.length}\0`);
    hash.update(bytes);
  }
  const version = hash.digest('hex').slice(0, 16);
  const list = {
    version,
    wasm: { path: wasmPath, size: wasmBytes.length },
    files,
    shell,
  };
  put('bundle.json', JSON.stringify(list, null, 1) + '\n');
  const worker = readFileSync(path.join(hostDir, 'sw.js'), 'utf8').replace('@BUNDLE_VERSION@', version);
  put('sw.js', worker);

  let rawBytes = 0;
  let transferBytes = 0;
  let gzipBytes = 0;
  const weights = [];
  for (const [rel, bytes] of [...written]) {
    const { br, gz } = compressed(rel, bytes);
    if (br && copies) put(`${rel}.br`, br);
    if (gz && copies) put(`${rel}.gz`, gz);
    const sent = (br ?? bytes).length;
    rawBytes += bytes.length;
    transferBytes += sent;
    gzipBytes += (gz ?? bytes).length;
    weights.push({ path: rel, transferBytes: sent });
  }
  const largest = weights.sort((a, b) => b.transferBytes - a.transferBytes).slice(0, 4);
  return { ...list, fileCount: weights.length, rawBytes, transferBytes, gzipBytes, largest };
}

const usage = `usage: bundle.mjs --out DIR --wasm FILE [--data SOURCE=MOUNT]... [--no-copies]
  --out DIR            the bundle folder (made anew; refused if it holds something else)
  --wasm FILE          the game's module
  --data SOURCE=MOUNT  a file or folder the game opens, at MOUNT inside its folder (a folder
                       at "." puts its files at the top)
  --no-copies          no brotli and gzip copies beside the files (for packing into an app)
Fails when a first visit would transfer more than ${transferLimitBytes / 1e6} MB (with brotli).`;

function parseArgs(argv) {
  const options = { out: null, wasm: null, data: [], copies: true };
  for (let i = 0; i < argv.length; i++) {
    const value = argv[i + 1];
    if (argv[i] === '--no-copies') options.copies = false;
    else if (argv[i] === '--out' && value) options.out = argv[++i];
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
    const heaviest = result.largest.map((file) => `${file.path} ${mb(file.transferBytes)}`).join(', ');
    console.log(`bundle ${result.version}: ${result.fileCount} files, ${mb(result.rawBytes)} MB; ` +
      `a first visit transfers ${mb(result.transferBytes)} MB with brotli (limit ` +
      `${mb(transferLimitBytes)}), ${mb(result.gzipBytes)} MB with gzip; heaviest: ${heaviest}`);
    if (result.transferBytes > transferLimitBytes) {
      console.error(`bundle: a first visit would transfer ${mb(result.transferBytes)} MB, over the ` +
        `${mb(transferLimitBytes)} MB limit`);
      process.exit(1);
    }
  } catch (error) {
    console.error(`bundle: ${error.message}\n${usage}`);
    process.exit(1);
  }
}
