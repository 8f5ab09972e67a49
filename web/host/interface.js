// The host interface of tiltstreak.wasm, in one table: what the module imports from its host
// (module "tiltstreak"), what it exports, the key codes and the steering modes, with signatures.
// Every side follows it or is checked against it: the page and the Node harness build their
// imports with hostImports() (imports.js) from this table's names; tests/wasm/interface.test.mjs
// compares it with the built module's own import and export sections, the keys of
// engine/input/Key.h and the steering modes of app/wasm/WasmExports.cpp, and fails on any
// difference. web/host-interface.md explains the rules behind the calls.
//
// Types are wasm's (i32, f32, f64); a ptr is an i32 byte offset into the exported memory, valid
// only during the call. Texts are UTF-8 with a byte length; ids are the module's, never 0.

export const imports = {
  // Log and app.
  // One log line: level 0 info, 1 error, 2 debug (only with --debug-log).
  log_line: { params: 'level: i32, text: ptr, length: i32' },
  // Opens a link outside the game; 1 when handed on, 0 when refused.
  link_open: { params: 'url: ptr, length: i32', result: 'i32' },
  // Seconds local time is ahead of UTC at that instant (UTC+2 gives 7200).
  utc_offset: { params: 'unixSeconds: f64', result: 'i32' },
  // A run started (1) or stopped, paused or ended (0): the page keeps the screen awake while 1.
  run_active_changed: { params: 'playing: i32' },
  // A short buzz at strength 0..1 for that many seconds, where the device can.
  vibrate: { params: 'strength: f32, seconds: f32' },
  // The player pressed Back where the game has nothing to go back to (its main menu): leave the
  // game as the platform does (a page goes back in its history, the app closes its screen).
  app_leave: { params: '' },
  // Hands a text to share on (the system's share sheet, or the clipboard); 1 when handed on. A
  // replay's link in it is its fragment alone ("#replay=..."): the page puts its own address
  // before it.
  share_text: { params: 'text: ptr, length: i32', result: 'i32' },

  // Storage that lasts (settings and the save file); every call takes effect at once.
  // Copies the value into out when it fits and returns its byte length; -1 when there is none.
  store_get: { params: 'key: ptr, keyLength: i32, out: ptr, capacity: i32', result: 'i32' },
  // 1 kept, 0 refused (full, private browsing).
  store_set: { params: 'key: ptr, keyLength: i32, value: ptr, valueLength: i32', result: 'i32' },
  store_delete: { params: 'key: ptr, keyLength: i32' },
  // Moves the value of one key to another that has none; 1 moved, 0 not (none there, refused).
  store_rename: { params: 'from: ptr, fromLength: i32, to: ptr, toLength: i32', result: 'i32' },

  // Rendering: textures as they are first needed, then one batch per frame.
  // A texture from straight RGBA bytes, rows from the top.
  render_texture: { params: 'id: i32, width: i32, height: i32, rgba: ptr' },
  // Nothing draws the texture again (after the frame that last used it).
  render_texture_free: { params: 'id: i32' },
  // Clear, then draw runs of triangles: vertices of 8 f32, i32 indices, draws of 3 i32.
  render_frame: {
    params: 'r: f32, g: f32, b: f32, a: f32, vertices: ptr, vertexCount: i32, indices: ptr, ' +
      'indexCount: i32, draws: ptr, drawCount: i32',
  },

  // Audio: clips of mono PCM, voices that play them, the master level and the reverb.
  // count f32 samples in -1..1 at sampleRate.
  audio_clip: { params: 'id: i32, samples: ptr, count: i32, sampleRate: i32' },
  audio_clip_free: { params: 'id: i32' },
  // Starts the clip on the voice from its beginning; loop and reverb are 0 or 1.
  audio_play: { params: 'voice: i32, clip: i32, gain: f32, pitch: f32, loop: i32, reverb: i32' },
  // Changes a voice while it plays, or before its next start.
  audio_set: { params: 'voice: i32, gain: f32, pitch: f32, loop: i32, reverb: i32' },
  audio_stop: { params: 'voice: i32' },
  // The level of the whole mix.
  audio_master: { params: 'gain: f32' },
};

export const exports = {
  // Life of a module: _initialize once, resize, start, then frame once per repaint.
  _initialize: { params: '' },
  // The output is width x height pixels; before start and on every change.
  resize: { params: 'width: i32, height: i32' },
  // Reads the WASI arguments; -1 when frames follow, otherwise the exit code of what ran.
  start: { params: '', result: 'i32' },
  // One frame at the host's clock; 1 while more frames are wanted, 0 once a run has ended.
  frame: { params: 'nowSeconds: f64', result: 'i32' },
  // The exit code of an ended run; -1 while it goes on.
  finish: { params: '', result: 'i32' },

  // Input.
  // The finger or mouse button at output pixels from the top-left.
  pointer: { params: 'x: f32, y: f32, down: i32' },
  // A key (keyCodes below) went down (1) or up (0).
  key: { params: 'code: i32, down: i32' },
  // The reaction to gravity ("up") in the screen's axes: x to its right edge, y to its top edge,
  // z out of it; any length. The module makes the attitude from it.
  gravity: { params: 'x: f32, y: f32, z: f32' },
  // The page lost (0) or regained (1) the screen; a run under way pauses on 0.
  focus: { params: 'focused: i32' },
  // How this device steers from the next scene on (steeringModes below).
  steering: { params: 'mode: i32' },

  // For texts the host passes in, and for tests and tools.
  alloc: { params: 'size: i32', result: 'ptr' },
  free: { params: 'bytes: ptr' },
  // Writes the output pixels (two f32, origin top-left) of the active object named so; 1 if found.
  find: { params: 'name: ptr, length: i32, out: ptr', result: 'i32' },
  // 1 while a run is played (countdown to death, not paused).
  run_active: { params: '', result: 'i32' },
  // The game manager's state: 0 playing, 1 paused, -1 none yet.
  game_state: { params: '', result: 'i32' },
  // Opens the replay of a link's text (what follows "#replay=", or the whole link) for the player
  // to watch: 1 when it plays; 0, with a log line, when it is damaged or was made by another
  // version of the game, which would play another run.
  watch: { params: 'link: ptr, length: i32', result: 'i32' },
};

// The key codes of `key`, in engine::Key's order.
export const keyCodes = ['Space', 'C', 'W', 'A', 'S', 'D', 'Up', 'Down', 'Left', 'Right', 'Escape', 'Back', 'Return', 'F11'];

// The modes of `steering`: by tilt, by keys (the development axes, as in the desktop window), by
// dragging a finger (no tilt sensor answers). Not stored; the player's own drag choice still wins.
export const steeringModes = { tilt: 0, keys: 1, drag: 2 };

/// The parameters of a table entry as [name, type] pairs.
export function parameters(entry) {
  return entry.params === '' ? [] : entry.params.split(',').map((p) => p.split(':').map((w) => w.trim()));
}
