// The static server: the types a browser insists on, precompressed copies and caching, and
// nothing served from outside its folder.
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { gunzipSync, gzipSync } from 'node:zlib';

import { parseArgs } from '../../web/tools/serve.mjs';
import { serve, tempDir } from './fixtures.mjs';

let site;
let port;

// Sends `target` as written: fetch() would tidy "/../" away before it left.
function get(target, method = 'GET', headers = {}) {
  return new Promise((resolve, reject) => {
    const req = request({ host: '127.0.0.1', port, path: target, method, headers }, (res) => {
      const chunks = [];
      res.on('data', (chunk) => chunks.push(chunk));
      res.on('end', () => {
        const bytes = Buffer.concat(chunks);
        resolve({ status: res.statusCode, headers: res.headers, body: bytes.toString('latin1'), bytes });
      });
    });
    req.on('error', reject);
    req.end();
  });
}

before(async () => {
  const root = tempDir('serve');
  const dir = path.join(root, 'site');
  mkdirSync(path.join(dir, 'files', 'Languages'), { recursive: true });
  writeFileSync(path.join(root, 'secret.txt'), 'outside');
  for (const name of ['index.html', 'main.js', 'style.css', 'bundle.json', 'manifest.webmanifest',
    'tiltstreak.wasm', 'font.ttf', 'icon.png', 'files/Languages/English.txt', 'notes.unknown']) {
    writeFileSync(path.join(dir, name), `content of ${name}`);
  }
  // Copies as the bundler leaves them (their content marks which one was sent).
  writeFileSync(path.join(dir, 'main.js.br'), 'brotli copy');
  writeFileSync(path.join(dir, 'main.js.gz'), 'gzip copy');
  writeFileSync(path.join(dir, 'tiltstreak.0123456789abcdef.wasm'), 'named by content');
  writeFileSync(path.join(dir, 'tiltstreak.0123456789abcdef.wasm.gz'), gzipSync('named by content'));
  site = await serve(dir);
  port = site.server.address().port;
});

after(() => site.server.close());

test('files are served with the type their extension asks for', async () => {
  const cases = [
    ['/', 'text/html; charset=utf-8', 'content of index.html'],
    ['/main.js', 'text/javascript; charset=utf-8'],
    ['/style.css', 'text/css; charset=utf-8'],
    ['/bundle.json', 'application/json; charset=utf-8'],
    ['/manifest.webmanifest', 'application/manifest+json; charset=utf-8'],
    ['/tiltstreak.wasm', 'application/wasm'],
    ['/font.ttf', 'font/ttf'],
    ['/icon.png', 'image/png'],
    ['/files/Languages/English.txt?v=2', 'text/plain; charset=utf-8'],
    ['/files/Languages/%45nglish.txt', 'text/plain; charset=utf-8'],
    ['/notes.unknown', 'application/octet-stream'],
  ];
  for (const [target, type, body] of cases) {
    const response = await get(target);
    assert.equal(response.status, 200, target);
    assert.equal(response.headers['content-type'], type, target);
    assert.equal(response.headers['x-content-type-options'], 'nosniff', target);
    if (body) assert.equal(response.body, body, target);
  }
});

test('a precompressed copy goes to a browser that takes its encoding, the plain file to others', async () => {
  const cases = [
    ['gzip, deflate, br', 'br', 'brotli copy'],
    ['br;q=1.0, gzip;q=0.8', 'br', 'brotli copy'],
    ['gzip', 'gzip', 'gzip copy'],
    ['br;q=0, gzip', 'gzip', 'gzip copy'],
    ['identity', undefined, 'content of main.js'],
    [undefined, undefined, 'content of main.js'],
  ];
  for (const [accept, encoding, body] of cases) {
    const response = await get('/main.js', 'GET', accept ? { 'Accept-Encoding': accept } : {});
    assert.equal(response.status, 200, accept);
    assert.equal(response.headers['content-encoding'], encoding, accept);
    assert.equal(response.headers['content-type'], 'text/javascript; charset=utf-8', accept);
    assert.equal(response.headers['content-length'], String(body.length), accept);
    assert.equal(response.headers.vary, 'Accept-Encoding', accept);
    assert.equal(response.body, body, accept);
  }
  const wasm = await get('/tiltstreak.0123456789abcdef.wasm', 'GET', { 'Accept-Encoding': 'gzip, br' });
  assert.equal(wasm.headers['content-encoding'], 'gzip');
  assert.equal(wasm.headers['content-type'], 'application/wasm');
  assert.equal(gunzipSync(wasm.bytes).toString(), 'named by content');
  // A file with no copies varies by nothing.
  assert.equal((await get('/style.css', 'GET', { 'Accept-Encoding': 'br' })).headers.vary, undefined);
});

test('content-named files are kept for good, the rest revalidated, and an unchanged file answers 304', async () => {
  const named = await get('/tiltstreak.0123456789abcdef.wasm');
  assert.equal(named.headers['cache-control'], 'public, max-age=31536000, immutable');
  for (const target of ['/', '/main.js', '/bundle.json', '/files/Languages/English.txt']) {
    assert.equal((await get(target)).headers['cache-control'], 'no-cache', target);
  }
  const first = await get('/main.js', 'GET', { 'Accept-Encoding': 'br' });
  const { etag } = first.headers;
  const cases = [
    [{ 'If-None-Match': etag, 'Accept-Encoding': 'br' }, 304],
    [{ 'If-None-Match': `"other", W/${etag}`, 'Accept-Encoding': 'br' }, 304],
    // The gzip copy is another representation, with a tag of its own.
    [{ 'If-None-Match': etag, 'Accept-Encoding': 'gzip' }, 200],
    [{ 'If-None-Match': '"other"', 'Accept-Encoding': 'br' }, 200],
    [{ 'If-Modified-Since': first.headers['last-modified'], 'Accept-Encoding': 'br' }, 304],
    [{ 'If-Modified-Since': new Date(0).toUTCString(), 'Accept-Encoding': 'br' }, 200],
  ];
  for (const [headers, status] of cases) {
    const response = await get('/main.js', 'GET', headers);
    assert.equal(response.status, status, JSON.stringify(headers));
    if (status === 304) {
      assert.equal(response.body, '');
      assert.equal(response.headers.etag, etag);
    }
  }
});

test('nothing outside the folder, nothing absent, and only GET and HEAD', async () => {
  for (const target of ['/../secret.txt', '/%2e%2e/secret.txt', '/files/..%2f..%2fsecret.txt',
    '/..%5csecret.txt', '/main.js%00.png', '/%E0%A4%A', '/files', '/missing.js']) {
    const response = await get(target);
    assert.equal(response.status, 404, target);
    assert.ok(!response.body.includes('outside'), target);
  }
  const posted = await get('/main.js', 'POST');
  assert.equal(posted.status, 405);
  assert.equal(posted.headers.allow, 'GET, HEAD');
  const head = await get('/main.js', 'HEAD');
  assert.equal(head.status, 200);
  assert.equal(head.headers['content-length'], String('content of main.js'.length));
  assert.equal(head.body, '');
});

test('options: loopback unless asked, a checked port, one folder', () => {
  assert.deepEqual(parseArgs(['out']), { dir: 'out', host: '127.0.0.1', port: 8080, tls: null });
  assert.equal(parseArgs(['out', '--lan', '--port', '0']).host, '0.0.0.0');
  assert.deepEqual(parseArgs(['out', '--tls', 'c.pem', 'k.pem']).tls, { cert: 'c.pem', key: 'k.pem' });
  for (const bad of [[], ['out', '--port', 'x'], ['out', '--port', '70000'], ['a', 'b'], ['out', '--tls', 'c'], ['--nope']]) {
    assert.throws(() => parseArgs(bad), undefined, bad.join(' '));
  }
});
