// The module's imports (module "tiltstreak"), one function per entry of interface.js's table, for
// every host: the page (game.js) and the Node harness (web/node/host.mjs) differ only in the
// services they hand in. A new import is a line in interface.js, a function here and a service
// in each host; tests/wasm/interface.test.mjs fails until all three agree with the module.

const utf8 = new TextDecoder();
const encoder = new TextEncoder();

/// `memory()` gives the module's memory buffer (it is a new one after the memory grows). `host`:
///   log(level, text); openLink(url) -> bool; runActiveChanged(playing: bool);
///   vibrate(strength, seconds); leave();
///   storage: get(key) -> string or null/undefined, set(key, value) -> bool, delete(key);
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

    store_get: (keyPtr, keyLen, out, capacity) => {
      const value = storage.get(text(keyPtr, keyLen));
      if (value === null || value === undefined) return -1;
      const bytes = encoder.encode(value);
      if (bytes.length <= capacity) view(Uint8Array, out, bytes.length).set(bytes);
      return bytes.length;
    },
    store_set: (keyPtr, keyLen, valuePtr, valueLen) =>
      (storage.set(text(keyPtr, keyLen), text(valuePtr, valueLen)) ? 1 : 0),
    store_delete: (keyPtr, keyLen) => storage.delete(text(keyPtr, keyLen)),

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
