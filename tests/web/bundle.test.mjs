// The bundler: content-named files that a list maps back to the game's paths, precompressed
// copies that decode to the files, fonts cut down to what the game can meet, and the ceiling on
// what a first visit transfers.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { copyFileSync, existsSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';

import { buildBundle } from '../../web/tools/bundle.mjs';
import { fontSubsets, subsetCodePoints } from '../../web/tools/fonts.mjs';
import { tempDir } from './fixtures.mjs';

const bundler = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../web/tools/bundle.mjs');
const dejaVu = '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf';

function gameFiles(root, text) {
  const files = path.join(root, 'files');
  mkdirSync(path.join(files, 'Assets/Resources/Languages'), { recursive: true });
  mkdirSync(path.join(files, 'Assets/Privacy'), { recursive: true });
  mkdirSync(path.join(files, 'fonts'), { recursive: true });
  writeFileSync(path.join(files, 'Assets/Resources/Languages/English.txt'), text);
  writeFileSync(path.join(files, 'Assets/Privacy/privacy.html'), '<p>privacy</p>'.repeat(50));
  copyFileSync(dejaVu, path.join(files, 'fonts/DejaVuSans.ttf'));
  return files;
}

// The code points a font maps, read by fonttools.
function fontCodes(file) {
  const cmap = execFileSync('ttx', ['-q', '-t', 'cmap', '-o', '-', file], { encoding: 'utf8' });
  return new Set([...cmap.matchAll(/<map code="(0x[0-9a-f]+)"/g)].map((m) => Number(m[1])));
}

// The code points a font maps, and whether its box glyph has an outline.
function fontFacts(file) {
  const codes = fontCodes(file);
  const glyf = execFileSync('ttx', ['-q', '-t', 'glyf', '-o', '-', file], { encoding: 'utf8', maxBuffer: 1 << 28 });
  const box = glyf.match(/<TTGlyph name="\.notdef"[^]*?<\/TTGlyph>|<TTGlyph name="\.notdef"[^>]*\/>/)[0];
  return { codes, boxOutlined: box.includes('<contour>') };
}

test('the wasm and the game\'s files carry their content hash, the list maps them back, the page preloads its modules', () => {
  const root = tempDir('bundle-names');
  const wasm = path.join(root, 'game.wasm');
  writeFileSync(wasm, Buffer.alloc(50000, 7));
  const out = path.join(root, 'bundle');
  const list = buildBundle({ out, wasm, data: [{ source: gameFiles(root, 'a=1\n'), mount: '.' }] });
  assert.match(list.wasm.path, /^tiltstreak\.[0-9a-f]{16}\.wasm$/);
  const byMount = Object.fromEntries(list.files.map((file) => [file.mount, file.path]));
  assert.match(byMount['Assets/Resources/Languages/English.txt'],
    /^files\/Assets\/Resources\/Languages\/English\.[0-9a-f]{16}\.txt$/);
  assert.match(byMount['fonts/DejaVuSans.ttf'], /^files\/fonts\/DejaVuSans\.[0-9a-f]{16}\.ttf$/);
  // A page a player may open keeps its address.
  assert.equal(byMount['Assets/Privacy/privacy.html'], 'files/Assets/Privacy/privacy.html');
  for (const file of [list.wasm, ...list.files]) {
    assert.equal(readFileSync(path.join(out, file.path)).length, file.size, file.path);
  }
  assert.deepEqual(JSON.parse(readFileSync(path.join(out, 'bundle.json'), 'utf8')).wasm, list.wasm);
  // The page names every module it will import, so that they all come with its first request.
  const html = readFileSync(path.join(out, 'index.html'), 'utf8');
  const preloaded = [...html.matchAll(/<link rel="modulepreload" href="([^"]+)">/g)].map((m) => m[1]);
  const modules = list.shell.filter((rel) => rel.endsWith('.js') && rel !== 'main.js');
  assert.ok(modules.length > 5);
  assert.deepEqual(preloaded, modules);
  assert.ok(html.indexOf('modulepreload') < html.indexOf('src="main.js"'));

  // Another content, another name; the same content, the same name.
  const again = buildBundle({ out: path.join(root, 'again'), wasm, data: [{ source: gameFiles(path.join(root, 'b'), 'a=2\n'), mount: '.' }] });
  assert.equal(again.wasm.path, list.wasm.path);
  const text = (bundle) => bundle.files.find((file) => file.mount.endsWith('English.txt')).path;
  assert.notEqual(text(again), text(list));
});

test('every compressible file has brotli and gzip copies that decode to it; pictures and packed bundles have none', () => {
  const root = tempDir('bundle-copies');
  const wasm = path.join(root, 'game.wasm');
  writeFileSync(wasm, Buffer.from('wasm module '.repeat(5000)));
  const out = path.join(root, 'bundle');
  const text = Array.from({ length: 40 }, (_, i) => `key${i}=the text of line ${i}\n`).join('');
  const list = buildBundle({ out, wasm, data: [{ source: gameFiles(root, text), mount: '.' }] });
  for (const rel of ['index.html', 'main.js', 'sw.js', 'bundle.json', list.wasm.path, ...list.files.map((f) => f.path)]) {
    const plain = readFileSync(path.join(out, rel));
    assert.deepEqual(brotliDecompressSync(readFileSync(path.join(out, `${rel}.br`))), plain, rel);
    assert.deepEqual(gunzipSync(readFileSync(path.join(out, `${rel}.gz`))), plain, rel);
  }
  assert.ok(!existsSync(path.join(out, 'icons/icon-192.png.br')));
  // A bundle packed into an app goes without them.
  const packed = path.join(root, 'packed');
  buildBundle({ out: packed, wasm, data: [{ source: gameFiles(root, text), mount: '.' }], copies: false });
  assert.ok(!existsSync(path.join(packed, `${list.wasm.path}.br`)) && !existsSync(path.join(packed, 'main.js.gz')));
  assert.ok(list.transferBytes < list.gzipBytes && list.gzipBytes < list.rawBytes, JSON.stringify(list));
});

test('a font keeps whole blocks of the scripts a name is typed in and the texts\' characters, and a box for the rest', () => {
  const root = tempDir('bundle-font');
  const wasm = path.join(root, 'game.wasm');
  writeFileSync(wasm, Buffer.alloc(100));
  const out = path.join(root, 'bundle');
  // U+2605 (a star) and U+2663 (a club) lie outside every kept block: only the text brings them.
  const list = buildBundle({ out, wasm, data: [{ source: gameFiles(root, 'title=★ Streak\n'), mount: '.' }] });
  const font = list.files.find((file) => file.mount === 'fonts/DejaVuSans.ttf');
  assert.ok(font.size < readFileSync(dejaVu).length / 3, `${font.size} bytes`);
  const { codes, boxOutlined } = fontFacts(path.join(out, font.path));
  const cases = [
    ['A', true], ['ß', true], ['ő', true], ['ǆ', true], ['ẞ', true], ['Ж', true], ['ѣ', true],
    ['λ', true], ['ἀ', true], ['€', true], ['…', true], ['★', true],
    ['♣', false], ['Ա', false], ['א', false],
  ];
  for (const [character, kept] of cases) {
    assert.equal(codes.has(character.codePointAt(0)), kept, `${character} U+${character.codePointAt(0).toString(16)}`);
  }
  assert.ok(boxOutlined, 'the missing-glyph box keeps its outline');
});

// A mark the game's own code writes into a label (no language file carries it) must survive the
// cut, or it draws as a box.
test('the Latin fonts keep every mark the game\'s code draws as a label\'s text', () => {
  const game = path.resolve(path.dirname(bundler), '../../game');
  const drawn = new Set();
  const sources = readdirSync(game, { recursive: true }).filter((file) => /\.(cpp|h)$/.test(file));
  for (const file of sources) {
    const source = readFileSync(path.join(game, file), 'utf8');
    for (const [, literal] of source.matchAll(/\.text = "((?:\\u[0-9A-Fa-f]{4})+)"/g)) {
      for (const [, hex] of literal.matchAll(/\\u([0-9A-Fa-f]{4})/g)) drawn.add(parseInt(hex, 16));
    }
  }
  assert.ok(drawn.size > 0, 'the scan finds the marks');
  for (const subset of fontSubsets.filter((entry) => entry.mount.includes('DejaVu'))) {
    const kept = new Set(subsetCodePoints(subset, new Map()));
    for (const code of drawn) assert.ok(kept.has(code), `${subset.mount} keeps U+${code.toString(16)}`);
  }
});

test('the Chinese and Japanese faces are cut from their collection to their language\'s texts and every language\'s own name', () => {
  const root = tempDir('bundle-cjk');
  const wasm = path.join(root, 'game.wasm');
  writeFileSync(wasm, Buffer.alloc(100));
  const files = gameFiles(root, 'language_name=English\n');
  const languages = path.join(files, 'Assets/Resources/Languages');
  writeFileSync(path.join(languages, 'Nihongo.txt'), 'language_name=日本語\nplay=プレイ\n');
  writeFileSync(path.join(languages, 'Zhongwen.txt'), 'language_name=简体中文\nplay=开始\n');
  copyFileSync('/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc', path.join(files, 'fonts/NotoSansCJK-Regular.ttc'));
  const out = path.join(root, 'bundle');
  const list = buildBundle({ out, wasm, data: [{ source: files, mount: '.' }] });
  const mounts = list.files.map((file) => file.mount);
  assert.ok(!mounts.some((mount) => mount.endsWith('.ttc')), 'the collection stays out of the bundle');
  // No bold collection among the files: no bold faces.
  assert.ok(!mounts.some((mount) => mount.includes('CJKJP-Bold')), mounts.join(', '));
  const codesOf = (mount) => {
    const font = list.files.find((file) => file.mount === mount);
    assert.ok(font && font.size < 30000, `${mount}: ${font?.size} bytes`);
    return new Set([...fontCodes(path.join(out, font.path))].map((code) => String.fromCodePoint(code)));
  };
  const japanese = codesOf('fonts/NotoSansCJKJP-Regular.otf');
  const chinese = codesOf('fonts/NotoSansCJKSC-Regular.otf');
  for (const character of '日本語プレイ简体中文') assert.ok(japanese.has(character), `Japanese face lacks ${character}`);
  for (const character of '日本語简体中文开始') assert.ok(chinese.has(character), `Chinese face lacks ${character}`);
  for (const character of '开始') assert.ok(!japanese.has(character), `Japanese face holds ${character}`);
  for (const character of 'プAa=') assert.ok(!chinese.has(character), `Chinese face holds ${character}`);
});

test('the bundler refuses a bundle whose first visit would transfer over its limit', () => {
  const root = tempDir('bundle-limit');
  const wasm = path.join(root, 'game.wasm');
  // Random bytes do not compress: 1.1 MB stays 1.1 MB.
  writeFileSync(wasm, randomBytes(1_100_000));
  const run = spawnSync(process.execPath, [bundler, '--out', path.join(root, 'bundle'), '--wasm', wasm], { encoding: 'utf8' });
  assert.equal(run.status, 1, run.stdout + run.stderr);
  assert.match(run.stderr, /transfer 1\.1\d MB, over the 1\.00 MB limit/);
  writeFileSync(wasm, randomBytes(600_000));
  const small = spawnSync(process.execPath, [bundler, '--out', path.join(root, 'bundle'), '--wasm', wasm], { encoding: 'utf8' });
  assert.equal(small.status, 0, small.stdout + small.stderr);
});
