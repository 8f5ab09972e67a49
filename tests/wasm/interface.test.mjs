// The host interface's one table (web/host/interface.js) against every side: the built module's
// own import and export sections (names and signatures), the import functions the page and the
// Node harness share (web/host/imports.js), engine::Key's order, the steering modes of the
// wasm exports, and the host author's guide. Any difference fails here. Run by scripts/test:
//   TILTSTREAK_WASM=build-wasm/tiltstreak.wasm node --test tests/wasm/

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { hostImports } from '../../web/host/imports.js';
import * as table from '../../web/host/interface.js';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const wasm = resolve(root, process.env.TILTSTREAK_WASM ?? 'build-wasm/tiltstreak.wasm');
const source = (path) => readFileSync(join(root, path), 'utf8');

// The function signatures of a module's imports and exports, read from its binary: the type (1),
// import (2), function (3) and export (7) sections.
function signatures(bytes) {
  let at = 8;
  const u32 = () => {
    let value = 0;
    for (let shift = 0; ; shift += 7) {
      const byte = bytes[at++];
      value += (byte & 0x7f) * 2 ** shift;
      if (byte < 0x80) return value;
    }
  };
  const name = () => {
    const length = u32();
    const text = new TextDecoder().decode(bytes.subarray(at, at + length));
    at += length;
    return text;
  };
  const valueType = { 0x7f: 'i32', 0x7e: 'i64', 0x7d: 'f32', 0x7c: 'f64' };
  const types = [];
  const imported = [];
  const declared = [];
  const exported = new Map();
  while (at < bytes.length) {
    const id = bytes[at++];
    const size = u32();
    const end = at + size;
    if (id === 1) {
      for (let n = u32(); n > 0; --n) {
        assert.equal(bytes[at++], 0x60);
        const params = Array.from({ length: u32() }, () => valueType[bytes[at++]]);
        const results = Array.from({ length: u32() }, () => valueType[bytes[at++]]);
        types.push({ params, results });
      }
    } else if (id === 2) {
      for (let n = u32(); n > 0; --n) {
        const module = name();
        const field = name();
        const kind = bytes[at++];
        assert.equal(kind, 0, `import ${module}.${field} is a function`);
        imported.push({ module, field, type: types[u32()] });
      }
    } else if (id === 3) {
      for (let n = u32(); n > 0; --n) declared.push(types[u32()]);
    } else if (id === 7) {
      for (let n = u32(); n > 0; --n) {
        const field = name();
        const kind = bytes[at++];
        const index = u32();
        if (kind === 0) exported.set(field, index < imported.length ? imported[index].type : declared[index - imported.length]);
        else exported.set(field, kind);
      }
    }
    at = end;
  }
  return { imported, exported };
}

// A table entry as the wasm signature it stands for.
function wasmType(entry) {
  const wasmOf = (type) => (type === 'ptr' ? 'i32' : type);
  return {
    params: table.parameters(entry).map(([, type]) => wasmOf(type)),
    results: entry.result ? [wasmOf(entry.result)] : [],
  };
}

const module = signatures(readFileSync(wasm));

test('the module imports exactly the table\'s functions, with its signatures', () => {
  const own = module.imported.filter((i) => i.module === 'tiltstreak');
  assert.deepEqual(new Set(own.map((i) => i.field)), new Set(Object.keys(table.imports)));
  for (const { field, type } of own) assert.deepEqual(type, wasmType(table.imports[field]), field);
  // Nothing else but WASI.
  assert.deepEqual(new Set(module.imported.map((i) => i.module)), new Set(['tiltstreak', 'wasi_snapshot_preview1']));
});

test('the module exports exactly the table\'s functions, with its signatures, and its memory', () => {
  const functions = [...module.exported].filter(([, type]) => typeof type === 'object');
  assert.deepEqual(new Set(functions.map(([name]) => name)), new Set(Object.keys(table.exports)));
  for (const [name, type] of functions) assert.deepEqual(type, wasmType(table.exports[name]), name);
  assert.equal(module.exported.get('memory'), 2, 'the memory is exported');
  // A name both ways would read as one thing in the hosts' code.
  for (const name of Object.keys(table.imports)) assert.ok(!(name in table.exports), `${name} is imported and exported`);
});

test('the page and the Node harness build one import function per table entry, taking its parameters', () => {
  const built = hostImports(() => new ArrayBuffer(0), {});
  assert.deepEqual(Object.keys(built), Object.keys(table.imports));
  for (const [name, entry] of Object.entries(table.imports))
    assert.equal(built[name].length, table.parameters(entry).length, name);
  // The Node harness and the page take the shared builder, not copies of it.
  // Their services may share a plain name (vibrate); the two-word names are the imports' own.
  for (const host of ['web/node/host.mjs', 'web/host/game.js']) {
    const text = source(host);
    assert.match(text, /hostImports\(/, host);
    for (const name of Object.keys(table.imports).filter((n) => n.includes('_'))) assert.doesNotMatch(text, new RegExp(`\\b${name}:`), `${host} has its own ${name}`);
  }
});

test('the key codes are engine::Key\'s order and the steering modes the exports\' own', () => {
  const keys = source('engine/input/Key.h').match(/enum class Key \{([^}]*)\}/)[1];
  const names = [...keys.matchAll(/^\s*(\w+),/gm)].map((m) => m[1]);
  assert.deepEqual(names.slice(0, names.indexOf('Count')), table.keyCodes);

  const modes = source('app/wasm/WasmExports.cpp').match(/enum class SteeringMode : int32_t \{([^}]*)\}/)[1];
  const own = Object.fromEntries([...modes.matchAll(/(\w+) = (\d+)/g)].map((m) => [m[1].toLowerCase(), Number(m[2])]));
  assert.deepEqual(own, table.steeringModes);
});

test('the host author\'s guide explains every import and export', () => {
  const guide = source('web/host-interface.md');
  for (const name of [...Object.keys(table.imports), ...Object.keys(table.exports)])
    assert.match(guide, new RegExp(`\`${name}\``), name);
});
