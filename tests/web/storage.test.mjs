// The page's storage over a localStorage that fills up or is blocked: what is stored still reads,
// a refused write lasts in memory, and the player hears of the first trouble once.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { BrowserStorage, storageProblem } from '../../web/host/storage.js';

// A localStorage holding at most `room` characters of keys and values; `blocked` refuses reads too.
function fakeStorage(room, { blocked = false } = {}) {
  const items = new Map();
  const used = () => [...items].reduce((sum, [k, v]) => sum + k.length + v.length, 0);
  const quota = () => Object.assign(new Error('full'), { name: 'QuotaExceededError' });
  return {
    items,
    get length() { return items.size; },
    key: (i) => [...items.keys()][i] ?? null,
    getItem(key) {
      if (blocked) throw Object.assign(new Error('blocked'), { name: 'SecurityError' });
      return items.get(key) ?? null;
    },
    setItem(key, value) {
      if (blocked) throw Object.assign(new Error('blocked'), { name: 'SecurityError' });
      const after = used() - (items.has(key) ? key.length + items.get(key).length : 0) + key.length + value.length;
      if (after > room) throw quota();
      items.set(key, String(value));
    },
    removeItem(key) { items.delete(key); },
  };
}

test('full from the start: the stored coins read, changes stay in memory, said once', () => {
  const backing = fakeStorage(40);
  backing.items.set('tiltstreak:settings:gCoin', 'i:200');
  const heard = [];
  const storage = new BrowserStorage('tiltstreak:', backing, { onProblem: (kind) => heard.push(kind) });
  assert.equal(storage.get('settings:gCoin'), 'i:200');
  assert.equal(storage.set('settings:gCoin', 'i:180'), false);
  assert.equal(storage.get('settings:gCoin'), 'i:180');
  assert.equal(backing.items.get('tiltstreak:settings:gCoin'), 'i:200');
  storage.set('settings:Mint', 'i:1');
  assert.deepEqual(heard, [storageProblem.full]);
  assert.deepEqual(storage.keys().sort(), ['settings:Mint', 'settings:gCoin']);
});

test('full while playing: a refused write lasts in memory and is said once; a move needs room too', () => {
  const backing = fakeStorage(200);
  const heard = [];
  const storage = new BrowserStorage('tiltstreak:', backing, { onProblem: (kind) => heard.push(kind) });
  assert.equal(storage.set('file:save', 'x'.repeat(100)), true);
  assert.equal(storage.set('settings:long', 'y'.repeat(100)), false);
  assert.equal(storage.get('settings:long'), 'y'.repeat(100));
  assert.equal(storage.set('settings:other', 'z'.repeat(100)), false);
  assert.deepEqual(heard, [storageProblem.refused]);
  // No room for a second copy: the value stays where it was.
  assert.equal(storage.rename('file:save', 'file:save.unreadable-1'), false);
  assert.equal(storage.get('file:save'), 'x'.repeat(100));
  assert.equal(storage.get('file:save.unreadable-1'), null);
  backing.items.clear();
  assert.equal(storage.set('file:save', 'x'.repeat(50)), true);
  assert.equal(storage.rename('file:save', 'file:save.unreadable-1'), true);
  assert.equal(storage.get('file:save'), null);
  assert.equal(storage.get('file:save.unreadable-1'), 'x'.repeat(50));
});

test('blocked: nothing reads or is kept, the game plays on from memory, said once', () => {
  const heard = [];
  const storage = new BrowserStorage('tiltstreak:', fakeStorage(1000, { blocked: true }),
    { onProblem: (kind) => heard.push(kind) });
  assert.equal(storage.get('settings:gCoin'), null);
  assert.equal(storage.set('settings:gCoin', 'i:5'), false);
  assert.equal(storage.get('settings:gCoin'), 'i:5');
  assert.deepEqual(heard, [storageProblem.blocked]);
});

test('a closed storage writes nothing more', () => {
  const backing = fakeStorage(1000);
  const storage = new BrowserStorage('tiltstreak:', backing);
  storage.set('settings:gCoin', 'i:55');
  storage.close();
  assert.equal(storage.set('settings:gCoin', 'i:25'), false);
  storage.delete('settings:gCoin');
  assert.equal(backing.items.get('tiltstreak:settings:gCoin'), 'i:55');
});
