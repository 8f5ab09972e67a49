// The frame the canvas shows, kept to tell whether the next one draws anything new. A still
// menu hands over the same batch frame after frame; not drawing it again leaves the canvas
// showing it and spares the WebGL calls and the compositing of an unchanged picture.

// Grows `store` to hold `count` words and copies `words` into it.
function keep(store, words) {
  const held = store.length >= words.length ? store : new Uint32Array(Math.max(words.length, store.length * 2));
  held.set(words);
  return held;
}

function equalWords(held, count, words) {
  if (count !== words.length) return false;
  for (let i = 0; i < count; i++) {
    if (held[i] !== words[i]) return false;
  }
  return true;
}

// The 32-bit words of a typed array, compared bit for bit (a float NaN equals itself).
const wordsOf = (array) => new Uint32Array(array.buffer, array.byteOffset, array.length);

export class ShownFrame {
  constructor() {
    this.clear = null;
    this.parts = [0, 1, 2].map(() => ({ store: new Uint32Array(0), count: 0 }));
  }

  /// True when `clear`, `vertices`, `indices` and `draws` are those of the frame shown;
  /// otherwise they become the frame shown.
  same(clear, vertices, indices, draws) {
    const arrays = [vertices, indices, draws].map(wordsOf);
    const unchanged = this.clear !== null && clear.every((c, i) => c === this.clear[i]) &&
      this.parts.every((part, i) => equalWords(part.store, part.count, arrays[i]));
    if (unchanged) return true;
    this.clear = [...clear];
    this.parts.forEach((part, i) => {
      part.store = keep(part.store, arrays[i]);
      part.count = arrays[i].length;
    });
    return false;
  }

  /// The canvas no longer shows it (resized, a texture changed, the context came back).
  forget() {
    this.clear = null;
  }
}
