// The module's imports (module "tiltstreak"), one function per entry of interface.js's table, for
// every host: the page (game.js) and the Node harness (web/node/host.mjs) differ only in the
// services they hand in. A new import is a line in interface.js, a function here and a service
// in each host; tests/wasm/interface.test.mjs fails until all three agree with the module.

const utf8 = new TextDecoder();
const encoder = new TextEncoder();

/// The bytes of `text` in UTF-8, counted without making them (a lone surrogate becomes U+FFFD).
export function utf8Length(text) {
  let bytes = 0;
  for (let i = 0; i < text.length; i++) {
    const unit = text.charCodeAt(i);
    if (unit < 0x80) bytes += 1;
    else if (unit < 0x800) bytes += 2;
    else if (unit >= 0xd800 && unit < 0xdc00 && i + 1 < text.length &&
      (text.charCodeAt(i + 1) & 0xfc00) === 0xdc00) {
      bytes += 4;
      i++;
    } else bytes += 3;
  }
  return bytes;
}

/// `memory()` gives the module's memory buffer (it is a new one after the memory grows). `host`:
///   log(level, text); openLink(url) -> bool; runActiveChanged(playing: bool);
///   vibrate(strength, seconds); leave(); share(text) -> bool;
///   storage: get(key) -> string or null/undefined, set(key, value) -> bool, delete(key),
///     rename(from, to) -> bool;
///   renderer: setTexture(id, width, height, rgba), freeTexture(id),
///     drawFrame([r, g, b, a], vertices: Float32Array, indices: Int32Array, draws: Int32Array);
///   audio: setClip(id, samples: Float32Array, sampleRate), freeClip(id),
///     play(voice, clip, gain, pitch, loop: bool, reverb: bool), set(voice, gain, pitch, loop, reverb),
///     stop(voice), setMaster(gain).
export function hostImports(memory, host) {
  const { storage, renderer, audio } = host;
  const view = (Type, ptr, count) => new Type(memory(), ptr, count);
  const text = (ptr, len) => utf8.decode(view(Uint8Array, ptr, len));
  return {
    log_line: (level, ptr, len) => host.log(level, text(ptr, len)),
    link_open: (ptr, len) => (host.openLink(text(ptr, len)) ? 1 : 0),
    utc_offset: (unixSeconds) => -new Date(unixSeconds * 1000).getTimezoneOffset() * 60,
    run_active_changed: (playing) => host.runActiveChanged(playing !== 0),
    vibrate: (strength, seconds) => host.vibrate(strength, seconds),
    app_leave: () => host.leave(),
    share_text: (ptr, len) => (host.share(text(ptr, len)) ? 1 : 0),

    store_get: (keyPtr, keyLen, out, capacity) => {
      const value = storage.get(text(keyPtr, keyLen));
      if (value === null || value === undefined) return -1;
      // Only the length of a value larger than the room: the module may refuse it unread, and
      // an encoded copy of a huge one would cost its size again.
      if (value.length <= capacity) {
        const { read, written } = encoder.encodeInto(value, view(Uint8Array, out, capacity));
        if (read === value.length) return written;
      }
      return utf8Length(value);
    },
    store_set: (keyPtr, keyLen, valuePtr, valueLen) =>
      (storage.set(text(keyPtr, keyLen), text(valuePtr, valueLen)) ? 1 : 0),
    store_delete: (keyPtr, keyLen) => storage.delete(text(keyPtr, keyLen)),
    store_rename: (fromPtr, fromLen, toPtr, toLen) =>
      (storage.rename(text(fromPtr, fromLen), text(toPtr, toLen)) ? 1 : 0),

    render_texture: (id, width, height, rgba) =>
      renderer.setTexture(id, width, height, view(Uint8Array, rgba, width * height * 4)),
    render_texture_free: (id) => renderer.freeTexture(id),
    render_frame: (r, g, b, a, vertices, vertexCount, indices, indexCount, draws, drawCount) =>
      renderer.drawFrame([r, g, b, a], view(Float32Array, vertices, vertexCount * 8),
        view(Int32Array, indices, indexCount), view(Int32Array, draws, drawCount * 3)),

    audio_clip: (id, samples, count, sampleRate) =>
      audio.setClip(id, view(Float32Array, samples, count), sampleRate),
    audio_clip_free: (id) => audio.freeClip(id),
    audio_play: (voice, clip, gain, pitch, loop, reverb) =>
      audio.play(voice, clip, gain, pitch, loop !== 0, reverb !== 0),
    audio_set: (voice, gain, pitch, loop, reverb) => audio.set(voice, gain, pitch, loop !== 0, reverb !== 0),
    audio_stop: (voice) => audio.stop(voice),
    audio_master: (gain) => audio.setMaster(gain),
  };
}
