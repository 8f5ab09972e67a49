// A small static file server for the web bundle: GET and HEAD of files under one folder, with the
// MIME types a browser insists on (application/wasm for streaming compilation, a manifest type
// for installing). It sends a file's precompressed copy (NAME.br, NAME.gz) to a browser that
// takes that encoding, lets browsers keep files with a content hash in their name for good and
// revalidate the rest, and answers a revalidation of an unchanged file with 304. Loopback only
// unless asked, since it serves whatever the folder holds.
import { createReadStream } from 'node:fs';
import { readFile, stat } from 'node:fs/promises';
import { createServer as createHttpServer } from 'node:http';
import { createServer as createHttpsServer } from 'node:https';
import { networkInterfaces } from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

export const mimeTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.wasm': 'application/wasm',
  '.txt': 'text/plain; charset=utf-8',
  '.ttf': 'font/ttf',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
};

/// The encodings of the copies the bundler leaves beside a file, best first.
export const precompressed = [{ encoding: 'br', suffix: '.br' }, { encoding: 'gzip', suffix: '.gz' }];

/// Whether `name` carries a content hash (NAME.0123456789abcdef.EXT): such a file never changes.
export function isContentNamed(name) {
  return /\.[0-9a-f]{16}\.[^./]+$/.test(name);
}

/// The encodings an Accept-Encoding header allows, as a set (q=0 refuses one).
export function acceptedEncodings(header = '') {
  const accepted = new Set();
  for (const part of header.split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) accepted.add(name);
  }
  return accepted;
}

async function fileInfo(file) {
  try {
    const info = await stat(file);
    return info.isFile() ? info : null;
  } catch {
    return null;
  }
}

// Maps a request path to a file inside `root`, or null when it would leave it or is malformed.
export function resolveInside(root, requestPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(requestPath);
  } catch {
    return null;
  }
  if (decoded.includes('\0') || decoded.includes('\\')) return null;
  if (decoded.endsWith('/')) decoded += 'index.html';
  const full = path.resolve(root, '.' + path.posix.normalize('/' + decoded));
  const rel = path.relative(root, full);
  if (rel === '' || rel.startsWith('..') || path.isAbsolute(rel)) return null;
  return full;
}

async function respond(root, request, response) {
  response.setHeader('X-Content-Type-Options', 'nosniff');
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { Allow: 'GET, HEAD', 'Content-Type': 'text/plain' });
    response.end('method not allowed\n');
    return;
  }
  const url = new URL(request.url, 'http://local');
  const file = resolveInside(root, url.pathname);
  const plain = file ? await fileInfo(file) : null;
  if (!plain) {
    response.writeHead(404, { 'Content-Type': 'text/plain' });
    response.end('not found\n');
    return;
  }
  const type = mimeTypes[path.extname(file).toLowerCase()] || 'application/octet-stream';
  const accepted = acceptedEncodings(request.headers['accept-encoding']);
  let sent = { path: file, info: plain, encoding: null };
  let variants = false;
  for (const { encoding, suffix } of precompressed) {
    const info = await fileInfo(file + suffix);
    if (!info) continue;
    variants = true;
    if (!sent.encoding && accepted.has(encoding)) sent = { path: file + suffix, info, encoding };
  }
  const { info } = sent;
  const etag = `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}${sent.encoding ? `-${sent.encoding}` : ''}"`;
  const headers = {
    'Content-Type': type,
    // A content-named file never changes. Everything else is revalidated: the page, its list and
    // the service worker must reach a browser that already has the page open.
    'Cache-Control': isContentNamed(path.basename(file)) ? 'public, max-age=31536000, immutable' : 'no-cache',
    ETag: etag,
    'Last-Modified': info.mtime.toUTCString(),
    // Cross-origin isolation: the bundle loads nothing from elsewhere, and an isolated page gets
    // a finer performance.now() (5 us instead of 100 us) for timing its frames.
    'Cross-Origin-Opener-Policy': 'same-origin',
    'Cross-Origin-Embedder-Policy': 'require-corp',
  };
  if (variants) headers.Vary = 'Accept-Encoding';
  if (sent.encoding) headers['Content-Encoding'] = sent.encoding;
  const match = request.headers['if-none-match'];
  const since = Date.parse(request.headers['if-modified-since'] ?? '');
  const unchanged = match !== undefined
    ? match.split(',').some((tag) => tag.trim().replace(/^W\//, '') === etag)
    : Number.isFinite(since) && Math.floor(info.mtimeMs / 1000) <= Math.floor(since / 1000);
  if (unchanged) {
    response.writeHead(304, headers);
    response.end();
    return;
  }
  response.writeHead(200, { ...headers, 'Content-Length': info.size });
  if (request.method === 'HEAD') {
    response.end();
    return;
  }
  const stream = createReadStream(sent.path);
  stream.on('error', () => response.destroy());
  stream.pipe(response);
}

/// Starts serving `dir`; resolves with the listening server (port 0 picks a free port).
export async function startServer({ dir, host = '127.0.0.1', port = 8080, tls = null }) {
  const root = path.resolve(dir);
  const handler = (request, response) => {
    respond(root, request, response).catch(() => {
      if (!response.headersSent) response.writeHead(500);
      response.end();
    });
  };
  const server = tls
    ? createHttpsServer({ cert: await readFile(tls.cert), key: await readFile(tls.key) }, handler)
    : createHttpServer(handler);
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, resolve);
  });
  return server;
}

function lanAddresses() {
  const found = [];
  for (const entries of Object.values(networkInterfaces())) {
    for (const entry of entries || []) {
      if (entry.family === 'IPv4' && !entry.internal) found.push(entry.address);
    }
  }
  return found;
}

const usage = `usage: serve.mjs DIR [--port N] [--lan] [--tls CERT KEY]
  DIR          the folder to serve (the web bundle)
  --port N     port to listen on (default 8080; 0 picks a free one)
  --lan        listen on every interface, so a phone on the same network can open the page
  --tls C K    serve HTTPS with the certificate file C and its key file K`;

export function parseArgs(argv) {
  const options = { dir: null, host: '127.0.0.1', port: 8080, tls: null };
  for (let i = 0; i < argv.length; i++) {
    const arg = argv[i];
    if (arg === '--port') {
      const port = Number(argv[++i]);
      if (!Number.isInteger(port) || port < 0 || port > 65535) {
        throw new Error(`--port needs a number from 0 to 65535, not "${argv[i] ?? ''}"`);
      }
      options.port = port;
    } else if (arg === '--lan') {
      options.host = '0.0.0.0';
    } else if (arg === '--tls') {
      if (i + 2 >= argv.length) throw new Error('--tls needs a certificate file and a key file');
      options.tls = { cert: argv[++i], key: argv[++i] };
    } else if (arg === '--help' || arg === '-h') {
      options.help = true;
    } else if (arg.startsWith('-') || options.dir !== null) {
      throw new Error(`unknown argument "${arg}"`);
    } else {
      options.dir = arg;
    }
  }
  if (!options.help && options.dir === null) throw new Error('no folder to serve');
  return options;
}

async function main() {
  let options;
  try {
    options = parseArgs(process.argv.slice(2));
  } catch (error) {
    console.error(`serve: ${error.message}\n${usage}`);
    process.exit(2);
  }
  if (options.help) {
    console.log(usage);
    return;
  }
  let server;
  try {
    server = await startServer(options);
  } catch (error) {
    console.error(`serve: cannot listen on ${options.host}:${options.port}: ${error.message}`);
    process.exit(1);
  }
  const scheme = options.tls ? 'https' : 'http';
  const { port } = server.address();
  console.log(`serving ${path.resolve(options.dir)} on ${scheme}://127.0.0.1:${port}/`);
  if (options.host === '0.0.0.0') {
    for (const address of lanAddresses()) console.log(`  on the network: ${scheme}://${address}:${port}/`);
  }
  console.log('Ctrl+C stops it');
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) main();
