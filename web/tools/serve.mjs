// A small static file server for the web bundle: GET and HEAD of files under one folder, with the
// MIME types a browser insists on (application/wasm for streaming compilation, a manifest type
// for installing). Loopback only unless asked, since it serves whatever the folder holds.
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
  let info = null;
  if (file) {
    try {
      info = await stat(file);
    } catch {
      info = null;
    }
  }
  if (!info || !info.isFile()) {
    response.writeHead(404, { 'Content-Type': 'text/plain' });
    response.end('not found\n');
    return;
  }
  const type = mimeTypes[path.extname(file).toLowerCase()] || 'application/octet-stream';
  // Always revalidate: the service worker keeps the offline copy, and a rebuilt bundle must
  // reach a browser that already has the page open.
  response.writeHead(200, {
    'Content-Type': type,
    'Content-Length': info.size,
    'Cache-Control': 'no-cache',
    'Last-Modified': info.mtime.toUTCString(),
    // Cross-origin isolation: the bundle loads nothing from elsewhere, and an isolated page gets
    // a finer performance.now() (5 us instead of 100 us) for timing its frames.
    'Cross-Origin-Opener-Policy': 'same-origin',
    'Cross-Origin-Embedder-Policy': 'require-corp',
  });
  if (request.method === 'HEAD') {
    response.end();
    return;
  }
  const stream = createReadStream(file);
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
