// Binds the game's wasm to the page: the host imports hand rendering, sound, storage and links
// to the page's modules, and the loop feeds input and time to the game once per animation frame.
// The imports and exports are those of the table in interface.js.
import { app } from './app-bridge.js';
import { FrameLoop } from './frame-loop.js';
import { hostImports } from './imports.js';
import { keyCodes, steeringModes } from './interface.js';
import { WasiShim } from './wasi.js';

/// Where the steering comes from, as the game numbers them.
export const steeringSource = steeringModes;
/// How many of the latest frames `frameStats` summarises.
export const measuredFrames = 600;

const encoder = new TextEncoder();

/// The text the game shares, its replay's fragment made a link to `page` (a page address
/// without a fragment). With no page the fragment stays bare, which another copy of the game
/// still opens.
export function sharedText(text, page) {
  return page ? text.replace('#replay=', `${page}#replay=`) : text;
}

/// Shares a text from the game: a replay's fragment in it becomes a link to this page. The
/// system's share sheet where there is one, the clipboard otherwise. In the app the page's own
/// address is private to the phone, so the link is left bare and the app's share sheet takes it.
function shareText(text) {
  if (app) return app.share(sharedText(text, null));
  const full = sharedText(text, location.href.split('#')[0]);
  if (navigator.share) {
    navigator.share({ text: full }).catch(() => {});
    return true;
  }
  if (navigator.clipboard) {
    navigator.clipboard.writeText(full).catch(() => {});
    return true;
  }
  return false;
}

export class Game {
  /// `files` maps the bundle's paths inside the game's folder to their bytes; `host` holds the
  /// page's modules (renderer, audio, storage, lifecycle) and `bundled(path)`, the page address
  /// of a bundled file or null. `onFailure(error)` hears of a game that stopped.
  constructor(module, files, host, { args = [], onFailure = () => {} } = {}) {
    this.module = module;
    this.host = host;
    this.onFailure = onFailure;
    this.shim = new WasiShim({ args: ['tiltstreak', ...args], files, preopen: '/', onLine: consoleLine });
    this.instance = null;
    this.frameCosts = new Float64Array(measuredFrames);
    // The part of each frame spent handing its batch to WebGL.
    this.submitCosts = new Float64Array(measuredFrames);
    this.submitCost = 0;
    this.frames = 0;
    this.stopped = false;
  }

  memory() {
    return this.instance.exports.memory.buffer;
  }

  imports() {
    const { renderer, audio, storage, lifecycle, bundled } = this.host;
    return {
      ...this.shim.imports,
      tiltstreak: hostImports(() => this.memory(), {
        log: gameLine,
        openLink: (url) => openLink(url, bundled),
        runActiveChanged: (playing) => lifecycle.keepAwake(playing),
        vibrate,
        leave: () => this.host.leave?.(),
        share: (text) => shareText(text),
        storage,
        // The part of each frame spent handing its batch to WebGL is measured here.
        renderer: {
          setTexture: (id, width, height, rgba) => renderer.setTexture(id, width, height, rgba),
          freeTexture: (id) => renderer.freeTexture(id),
          drawFrame: (clear, vertices, indices, draws) => {
            const started = performance.now();
            if (renderer.drawFrame(clear, vertices, indices, draws)) this.drew = true;
            this.submitCost += performance.now() - started;
          },
        },
        audio,
      }),
    };
  }

  /// Instantiates the module, starts the game at the renderer's size and runs its frames.
  async start() {
    this.instance = await WebAssembly.instantiate(this.module, this.imports());
    this.shim.initialize(this.instance);
    const exports = this.instance.exports;
    const { renderer } = this.host;
    exports.resize(renderer.width, renderer.height);
    const code = exports.start();
    this.shim.flush();
    if (code >= 0) throw new Error(`the game ended as it started (exit code ${code})`);
    this.loop = new FrameLoop((now) => {
      if (this.stopped) return null;
      this.drew = false;
      this.frame(now);
      if (this.stopped) return null;
      return !this.drew && exports.run_active() !== 1;
    });
    this.loop.start();
  }

  frame(now) {
    const started = performance.now();
    this.submitCost = 0;
    try {
      this.instance.exports.frame(now / 1000);
    } catch (error) {
      // A trap leaves the module's state undefined: stop rather than run on in it.
      this.stopped = true;
      this.onFailure(error);
      return;
    }
    // The wasm frame with its WebGL calls, as the page pays for it.
    this.frameCosts[this.frames % measuredFrames] = performance.now() - started;
    this.submitCosts[this.frames % measuredFrames] = this.submitCost;
    this.frames++;
  }

  /// Runs no more frames: another tab of the game has taken over.
  stop() {
    this.stopped = true;
  }

  /// One frame now, outside the animation frames.
  step() {
    if (this.instance && !this.stopped) this.frame(performance.now());
  }

  resize(width, height) {
    this.instance?.exports.resize(width, height);
    this.loop?.wake();
  }

  pointer(x, y, held) {
    this.instance?.exports.pointer(x, y, held ? 1 : 0);
    this.loop?.wake();
  }

  key(name, down) {
    const code = keyCodes.indexOf(name);
    if (code >= 0) this.instance?.exports.key(code, down ? 1 : 0);
    this.loop?.wake();
  }

  /// `up`: the reaction to gravity in the screen's axes (see input.js).
  gravity([x, y, z]) {
    this.instance?.exports.gravity(x, y, z);
  }

  focus(has) {
    this.instance?.exports.focus(has ? 1 : 0);
    this.loop?.wake();
  }

  steering(source) {
    this.instance?.exports.steering(source);
    this.loop?.wake();
  }

  // Hands `text` to the module in memory of its own, `extra` bytes more after it, for the
  // length of `use(buffer, length)`.
  withText(text, extra, use) {
    const exports = this.instance.exports;
    const bytes = encoder.encode(text);
    const buffer = exports.alloc(bytes.length + extra);
    try {
      new Uint8Array(this.memory(), buffer, bytes.length).set(bytes);
      return use(buffer, bytes.length);
    } finally {
      exports.free(buffer);
    }
  }

  /// Opens the replay of a link (its text after "#replay=", or the whole link) for the player to
  /// watch; false when the game refuses it (damaged, or made by another version).
  watch(link) {
    return this.withText(link, 0, (buffer, length) => this.instance.exports.watch(buffer, length) === 1);
  }

  /// Where the active object `name` is, in page (CSS) pixels, or null: for tests and tools.
  find(name) {
    return this.withText(name, 8, (buffer, length) => {
      const out = buffer + Math.ceil(length / 4) * 4;
      if (this.instance.exports.find(buffer, length, out) !== 1) return null;
      const [x, y] = new Float32Array(this.memory(), out, 2);
      return this.host.renderer.toPage(x, y);
    });
  }

  /// The game manager's state (0 playing, 1 paused, -1 none yet) and whether a run is played.
  state() {
    const exports = this.instance.exports;
    return { gameState: exports.game_state(), runActive: exports.run_active() === 1 };
  }

  /// Milliseconds a frame cost over the latest (up to) `measuredFrames` frames, in all and in
  /// its WebGL submit: { total, count, mean, p50, p99, max, submit: { mean, p50, p99, max } };
  /// `total` counts the frames run so far.
  frameStats() {
    const count = Math.min(this.frames, measuredFrames);
    const summary = (values) => {
      const sorted = Array.from(values.subarray(0, count)).sort((a, b) => a - b);
      const at = (q) => sorted[Math.min(count - 1, Math.floor(q * count))];
      return {
        mean: sorted.reduce((sum, c) => sum + c, 0) / Math.max(1, count),
        p50: at(0.5),
        p99: at(0.99),
        max: sorted[count - 1],
      };
    };
    return { total: this.frames, count, ...summary(this.frameCosts), submit: summary(this.submitCosts) };
  }
}

// The game's log: errors as console errors, debug lines (--debug-log only) as debug lines.
// A player's console shows what went wrong; the game's info lines (states, shop items, counts)
// are at the debug level, with its debug lines.
function gameLine(level, text) {
  if (level === 1) console.error(text);
  else console.debug(text);
}

// What the module writes to its standard streams (usage texts, a C library's complaints).
function consoleLine(fd, text) {
  if (fd === 2) console.warn(text);
  else console.debug(text);
}

function vibrate(strength, seconds) {
  // A phone's vibrator has one strength; a weak buzz is better left out than given in full.
  if (strength < 0.1) return;
  const milliseconds = Math.round(Math.min(seconds, 1) * 1000);
  if (app) {
    app.vibrate(milliseconds);
    return;
  }
  if (typeof navigator.vibrate !== 'function') return;
  try {
    navigator.vibrate(milliseconds);
  } catch {
    // some browsers allow it only after a tap
  }
}

/// Opens a link of the game in a new tab and says whether the browser took it. Only web
/// addresses leave the page, so a stored or translated text can never run script in it; a
/// file:// link names a file of the bundle (the privacy page), which `bundled(path)` turns into
/// its page address.
export function openLink(url, bundled = () => null) {
  let parsed;
  try {
    if (url.trim() === '') throw new Error('empty');
    parsed = new URL(url, globalThis.location?.href);
  } catch {
    console.warn(`not a link: ${url}`);
    return false;
  }
  if (app) return app.openLink(parsed, bundled);
  let address = null;
  if (parsed.protocol === 'https:' || parsed.protocol === 'http:') {
    address = parsed.href;
  } else if (parsed.protocol === 'file:' && parsed.host === '') {
    address = bundled(decodeURIComponent(parsed.pathname).replace(/^\/+/, ''));
  }
  if (!address) {
    console.warn(`only web links and the game's own pages open: ${url}`);
    return false;
  }
  // Without "noopener" the browser says whether it opened the tab; the tab then gets no way
  // back into the game.
  const opened = window.open(address, '_blank');
  if (!opened) return false;
  opened.opener = null;
  return true;
}
