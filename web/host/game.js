// Binds the game's wasm to the page: the host imports hand rendering, sound, storage and links
// to the page's modules, and the loop feeds input and time to the game once per animation frame.
// The import and export names follow the host-interface document beside this folder.
import { WasiShim } from './wasi.js';

// The game's key codes, in the engine's order of keys.
const keyCodes = ['Space', 'C', 'W', 'A', 'S', 'D', 'Up', 'Down', 'Left', 'Right', 'Escape', 'Back', 'Return', 'F11'];
/// Where the steering comes from, as the game numbers them.
export const steeringSource = { tilt: 0, keys: 1, drag: 2 };

const utf8 = new TextDecoder();
const encoder = new TextEncoder();

export class Game {
  /// `host` holds the page's modules: renderer, audio, storage, lifecycle.
  constructor(module, files, host) {
    this.module = module;
    this.host = host;
    this.shim = new WasiShim({ files, preopen: '/', onLine: (fd, text) => logLine(fd, text) });
    this.instance = null;
    this.frameCosts = new Float64Array(600);
    this.frames = 0;
  }

  memory() {
    return this.instance.exports.memory.buffer;
  }

  text(ptr, len) {
    return utf8.decode(new Uint8Array(this.memory(), ptr, len));
  }

  imports() {
    const { renderer, audio, storage, lifecycle } = this.host;
    const floats = (ptr, count) => new Float32Array(this.memory(), ptr, count);
    return {
      ...this.shim.imports,
      tiltstreak: {
        texture_create: (w, h, ptr) => renderer.createTexture(w, h, new Uint8Array(this.memory(), ptr, w * h * 4)),
        texture_destroy: (id) => renderer.destroyTexture(id),
        clear: (r, g, b, a) => renderer.clear(r, g, b, a),
        geometry: (texture, vertices, vertexCount, indices, indexCount) => renderer.drawGeometry(
          texture, floats(vertices, vertexCount * 8), new Uint32Array(this.memory(), indices, indexCount)),
        present: () => renderer.present(),

        clip_create: (ptr, count, rate) => audio.createClip(floats(ptr, count), 1, rate),
        clip_destroy: (id) => audio.destroyClip(id),
        voice_create: () => audio.createVoice(),
        voice_destroy: (voice) => audio.destroyVoice(voice),
        voice_set_clip: (voice, clip) => audio.setClip(voice, clip),
        voice_set_gain: (voice, gain) => audio.setGain(voice, gain),
        voice_set_pitch: (voice, pitch) => audio.setPitch(voice, pitch),
        voice_set_loop: (voice, loop) => audio.setLoop(voice, loop !== 0),
        voice_play: (voice) => audio.play(voice),
        voice_stop: (voice) => audio.stop(voice),
        voice_playing: (voice) => (audio.isPlaying(voice) ? 1 : 0),
        voice_set_send: (voice, slot) => audio.setSend(voice, slot),
        reverb_create: () => audio.createReverb(),
        reverb_destroy: (slot) => audio.destroyReverb(slot),
        listener_gain: (gain) => audio.setListenerGain(gain),

        store_get: (keyPtr, keyLen, buf, cap) => {
          const value = storage.get(this.text(keyPtr, keyLen));
          if (value === null) return -1;
          const bytes = encoder.encode(value);
          if (bytes.length <= cap) new Uint8Array(this.memory(), buf, bytes.length).set(bytes);
          return bytes.length;
        },
        store_set: (keyPtr, keyLen, valuePtr, valueLen) =>
          (storage.set(this.text(keyPtr, keyLen), this.text(valuePtr, valueLen)) ? 1 : 0),
        store_delete: (keyPtr, keyLen) => storage.delete(this.text(keyPtr, keyLen)),

        open_link: (ptr, len) => openLink(this.text(ptr, len)),
        run_active: (on) => lifecycle.keepAwake(on !== 0),
      },
    };
  }

  /// Instantiates the module and starts the game at the renderer's size.
  async start() {
    this.instance = await WebAssembly.instantiate(this.module, this.imports());
    this.shim.initialize(this.instance);
    const { renderer } = this.host;
    this.instance.exports.start(renderer.width, renderer.height);
    this.last = performance.now();
    const loop = (now) => {
      requestAnimationFrame(loop);
      this.frame(now);
    };
    requestAnimationFrame(loop);
  }

  frame(now) {
    const exports = this.instance.exports;
    const started = performance.now();
    exports.frame((now - this.last) / 1000);
    this.last = now;
    // The wasm frame with its WebGL calls, as the page pays for it.
    this.frameCosts[this.frames % this.frameCosts.length] = performance.now() - started;
    this.frames++;
  }

  resize(width, height) {
    this.instance?.exports.resize(width, height);
  }

  pointer(x, y, held) {
    this.instance?.exports.pointer(x, y, held ? 1 : 0);
  }

  key(name, down) {
    const code = keyCodes.indexOf(name);
    if (code >= 0) this.instance?.exports.key(code, down ? 1 : 0);
  }

  attitude({ x, y, z, w }) {
    this.instance?.exports.attitude(x, y, z, w);
  }

  focus(has) {
    this.instance?.exports.focus(has ? 1 : 0);
  }

  steering(source) {
    this.instance?.exports.steering(source);
  }

  /// Milliseconds a frame cost over the last (up to) 600 frames: { count, mean, p50, p99, max }.
  frameStats() {
    const count = Math.min(this.frames, this.frameCosts.length);
    const costs = Array.from(this.frameCosts.subarray(0, count)).sort((a, b) => a - b);
    const at = (q) => costs[Math.min(count - 1, Math.floor(q * count))];
    return {
      count,
      mean: costs.reduce((sum, c) => sum + c, 0) / Math.max(1, count),
      p50: at(0.5),
      p99: at(0.99),
      max: costs[count - 1],
    };
  }
}

// The game's log: its error lines as console errors, the rest as plain lines.
function logLine(fd, text) {
  if (text.startsWith('ERROR')) console.error(text);
  else console.log(text);
}

/// Opens the rate and privacy pages in a new tab; only web addresses, so a stored or translated
/// text can never run script in the page. A relative one is a page of the bundle.
export function openLink(url) {
  let parsed;
  try {
    if (url.trim() === '') throw new Error('empty');
    parsed = new URL(url, globalThis.location?.href);
  } catch {
    console.warn(`not a link: ${url}`);
    return;
  }
  if (parsed.protocol !== 'https:' && parsed.protocol !== 'http:') {
    console.warn(`only web links open: ${url}`);
    return;
  }
  window.open(parsed.href, '_blank', 'noopener,noreferrer');
}
