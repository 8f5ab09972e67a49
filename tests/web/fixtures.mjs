// Test fixtures for the browser host: the probe module built from C with the wasm toolchain,
// a bundle around it, and a server for a bundle.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { buildBundle } from '../../web/tools/bundle.mjs';
import { startServer } from '../../web/tools/serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));

export function tempDir(name) {
  return mkdtempSync(path.join(tmpdir(), `tiltstreak-${name}-`));
}

/// Compiles fixtures/probe.c for wasm32-wasi; returns the module's path.
export function buildProbe() {
  const out = path.join(tempDir('probe'), 'probe.wasm');
  const compiler = process.env.TILTSTREAK_WASM_CC ?? 'clang-19';
  execFileSync(compiler, ['--target=wasm32-wasi', '--sysroot=/usr', '-O2', '-o', out,
    path.join(here, 'fixtures', 'probe.c')], { stdio: 'inherit' });
  return out;
}

export const probeFiles = {
  'Languages/English.txt': 'a=1\nb=2\n',
  'Languages/Deutsch.txt': 'a=eins\n',
};

/// A bundle around the probe with `probeFiles` as its data; returns its folder.
export function buildProbeBundle() {
  const root = tempDir('probe-bundle');
  const data = path.join(root, 'data');
  mkdirSync(path.join(data, 'Languages'), { recursive: true });
  for (const [name, text] of Object.entries(probeFiles)) writeFileSync(path.join(data, name), text);
  const out = path.join(root, 'bundle');
  buildBundle({ out, wasm: buildProbe(), data: [{ source: path.join(data, 'Languages'), mount: 'Languages' }] });
  return out;
}

/// Serves `dir` on a free loopback port; resolves with `{ server, url }`.
export async function serve(dir) {
  const server = await startServer({ dir, port: 0 });
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}
