// The game's persistent state in the browser: the settings store and the save file as text
// entries in localStorage under one prefix, each written through at once, as the desktop commits
// each change before the call returns. localStorage is synchronous, so a write that returned is
// in the browser's store; it is also what every browser offers, private windows included.
// Where it is refused (storage blocked for the site), the game plays on a memory copy and says
// once that nothing will be kept.

export class BrowserStorage {
  constructor(prefix = 'tiltstreak:', backing = globalThis.localStorage) {
    this.prefix = prefix;
    this.memory = null;
    this.warnedFull = false;
    try {
      const probe = `${prefix}probe`;
      backing.setItem(probe, '1');
      backing.removeItem(probe);
      this.backing = backing;
    } catch (error) {
      console.warn(`this browser keeps no storage for the game (${error?.name ?? error}); ` +
        'coins and settings last until the page closes');
      this.backing = null;
      this.memory = new Map();
    }
  }

  /// Asks the browser not to clear the game's storage when space runs low (granted silently by
  /// some browsers, asked of the player by others).
  static askToPersist() {
    navigator.storage?.persist?.().catch(() => {});
  }

  /// The text stored under `key`, or null.
  get(key) {
    if (this.memory) return this.memory.get(key) ?? null;
    try {
      return this.backing.getItem(this.prefix + key);
    } catch {
      return null;
    }
  }

  /// Stores `value` (text) under `key`; false when the browser refused it (storage full).
  set(key, value) {
    if (this.memory) {
      this.memory.set(key, value);
      return true;
    }
    try {
      this.backing.setItem(this.prefix + key, value);
      return true;
    } catch (error) {
      if (!this.warnedFull) {
        this.warnedFull = true;
        console.error(`the browser refused to store "${key}" (${error?.name ?? error}); ` +
          'recent changes may not be kept');
      }
      return false;
    }
  }

  delete(key) {
    if (this.memory) this.memory.delete(key);
    else this.backing.removeItem(this.prefix + key);
  }

  /// Every key the game has stored, without the prefix.
  keys() {
    if (this.memory) return [...this.memory.keys()];
    const found = [];
    for (let i = 0; i < this.backing.length; i++) {
      const name = this.backing.key(i);
      if (name?.startsWith(this.prefix)) found.push(name.slice(this.prefix.length));
    }
    return found;
  }
}
