// The static server: the types a browser insists on, and nothing served from outside its folder.
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { parseArgs } from '../../web/tools/serve.mjs';
import { serve, tempDir } from './fixtures.mjs';

let site;
let port;

// Sends `target` as written: fetch() would tidy "/../" away before it left.
function get(target, method = 'GET') {
  return new Promise((resolve, reject) => {
    const req = request({ host: '127.0.0.1', port, path: target, method }, (res) => {
      let body = '';
      res.on('data', (chunk) => (body += chunk));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body }));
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
