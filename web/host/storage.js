// The game's persistent state in the browser: the settings store and the save file as text
// entries in localStorage under one prefix, each written through at once, as the desktop commits
// each change before the call returns. localStorage is synchronous, so a write that returned is
// in the browser's store; it is also what every browser offers, private windows included.
// Where the browser refuses to write (storage full, or blocked for the site), what it holds is
// still read, the game plays on a copy in memory over it, and the player is told once, on screen
// through `onProblem`, that the latest progress will not be kept.

/// The kinds of trouble `onProblem` hears of.
export const storageProblem = {
  // Nothing can be written from the start, though what is stored reads.
  full: 'full',
  // Nothing can be read or written.
  blocked: 'blocked',
  // A write was refused while playing.
  refused: 'refused',
};

export class BrowserStorage {
  /// `onProblem(kind)` hears of the first trouble (a `storageProblem`), once.
  constructor(prefix = 'tiltstreak:', backing = globalThis.localStorage, { onProblem = () => {} } = {}) {
    this.prefix = prefix;
    this.onProblem = onProblem;
    this.backing = null;
    // Entries kept in memory over the backing: written while it refused them (null: deleted).
    this.memory = null;
    this.reported = new Set();
    // A game that lost its place to another tab writes nothing more.
    this.closed = false;
    const probe = `${prefix}probe`;
    try {
      backing.setItem(probe, '1');
      backing.removeItem(probe);
      this.backing = backing;
    } catch (error) {
      this.memory = new Map();
      if (readable(backing, probe)) {
        // Full: what is stored still reads, and shows the player's coins.
        this.backing = backing;
        this.report(storageProblem.full, `the browser's storage takes no writes (${error?.name ?? error}); ` +
          'playing on a copy in memory, and nothing changed will be kept');
      } else {
        this.report(storageProblem.blocked, `this browser keeps no storage for the game (${error?.name ?? error}); ` +
          'coins and settings last until the page closes');
      }
    }
  }

  /// Asks the browser not to clear the game's storage when space runs low (granted silently by
  /// some browsers, asked of the player by others).
  static askToPersist() {
    navigator.storage?.persist?.().catch(() => {});
  }

  report(kind, line) {
    if (this.reported.has(kind)) return;
    console.error(line);
    const first = this.reported.size === 0;
    this.reported.add(kind);
    if (first) this.onProblem(kind);
  }

  /// The text stored under `key`, or null.
  get(key) {
    if (this.memory?.has(key)) return this.memory.get(key);
    if (!this.backing) return null;
    try {
      return this.backing.getItem(this.prefix + key);
    } catch {
      return null;
    }
  }

  /// Stores `value` (text) under `key`; false when the browser refused it (the value then lasts
  /// in memory until the page closes).
  set(key, value) {
    if (this.closed) return false;
    if (this.backing && !this.reported.has(storageProblem.full)) {
      try {
        this.backing.setItem(this.prefix + key, value);
        this.memory?.delete(key);
        return true;
      } catch (error) {
        this.report(storageProblem.refused, `the browser refused to store "${key}" (${error?.name ?? error}); ` +
          'the latest changes will not be kept');
      }
    }
    this.memory ??= new Map();
    this.memory.set(key, value);
    return false;
  }

  delete(key) {
    if (this.closed) return;
    if (this.backing && !this.reported.has(storageProblem.full)) {
      try {
        this.backing.removeItem(this.prefix + key);
        this.memory?.delete(key);
        return;
      } catch {
        // Kept as deleted in memory, below.
      }
    }
    this.memory ??= new Map();
    this.memory.set(key, null);
  }

  /// Moves the value under `from` to `to`; false when there is none, or the browser refused.
  rename(from, to) {
    const value = this.get(from);
    if (value === null || this.closed) return false;
    if (!this.set(to, value)) {
      this.memory?.delete(to);
      return false;
    }
    this.delete(from);
    return true;
  }

  /// Every key the game has stored, without the prefix.
  keys() {
    const found = new Set();
    if (this.backing) {
      try {
        for (let i = 0; i < this.backing.length; i++) {
          const name = this.backing.key(i);
          if (name?.startsWith(this.prefix)) found.add(name.slice(this.prefix.length));
        }
      } catch {
        // What memory holds is all there is.
      }
    }
    for (const [key, value] of this.memory ?? []) {
      if (value === null) found.delete(key);
      else found.add(key);
    }
    return [...found];
  }

  /// Stops every later write: another tab of the game has taken over.
  close() {
    this.closed = true;
  }
}

function readable(backing, key) {
  try {
    backing.getItem(key);
    return true;
  } catch {
    return false;
  }
}
