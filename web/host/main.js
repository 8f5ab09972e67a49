// The page's flow: load the bundle behind a progress bar, wait for the start tap (browsers give
// sound, and on some phones the motion sensors, only inside a gesture), then run the game.
import { app } from './app-bridge.js';
import { AudioOutput } from './audio.js';
import { Game, steeringSource } from './game.js';
import { BackButton, PointerAndKeys, TiltSensor } from './input.js';
import { Lifecycle } from './lifecycle.js';
import { fetchBundleList, loadBundle } from './loader.js';
import { Renderer } from './renderer.js';
import { BrowserStorage } from './storage.js';
import { WasiShim } from './wasi.js';

// How long the start waits for a motion sensor before it steers another way.
const sensorWaitMs = 1500;

const screens = {
  loader: document.getElementById('loader'),
  start: document.getElementById('start'),
  failure: document.getElementById('failure'),
};

function show(name) {
  for (const [key, element] of Object.entries(screens)) element.hidden = key !== name;
}

function setProgress(fraction) {
  const percent = Math.round(fraction * 100);
  screens.loader.querySelector('.progress-fill').style.width = `${percent}%`;
  screens.loader.querySelector('.progress').setAttribute('aria-valuenow', String(percent));
  screens.loader.querySelector('.progress-text').textContent = `Loading… ${percent}%`;
}

function fail(message) {
  screens.failure.querySelector('.failure-text').textContent = message;
  show('failure');
}

function registerServiceWorker() {
  // Service workers need a secure context (https, or localhost); elsewhere the game still
  // plays, it only cannot open offline. The app has every file with it.
  if (app || !('serviceWorker' in navigator) || !window.isSecureContext) return;
  navigator.serviceWorker.register('sw.js').catch((error) => {
    console.warn(`offline copy unavailable: ${error.message}`);
  });
}

function waitForStartTap() {
  show('start');
  const button = document.getElementById('start-button');
  return new Promise((resolve) => {
    button.addEventListener('click', (event) => resolve(event), { once: true });
  });
}

function notice(text) {
  const element = document.getElementById('notice');
  element.textContent = text;
  element.hidden = false;
  setTimeout(() => {
    element.hidden = true;
  }, 6000);
}

// A module with a `_start` and no frame call is a plain program: it runs once to its end.
async function runProgram(bundle) {
  const shim = new WasiShim({ files: bundle.files, preopen: '/' });
  const instance = await WebAssembly.instantiate(bundle.module, shim.imports);
  screens.start.hidden = true;
  const status = shim.start(instance);
  if (status !== 0) console.info(`the module ended with status ${status}`);
}

// The game's command line from the page address: `?seed=N` plays the same rhythms every visit.
function gameArguments() {
  const seed = new URLSearchParams(location.search).get('seed');
  return seed !== null && /^\d{1,9}$/.test(seed) ? ['--seed', seed] : [];
}

// The graphics and sound contexts take a while to make (a tenth of a second each on a slow
// machine), so they are made while the bundle downloads and are ready for the start tap. The
// sound context starts suspended until the tap wakes it, as browsers require; a failure waits
// for the tap to be shown.
function prepareOutputs() {
  try {
    const audio = new AudioOutput();
    audio.start();
    return { renderer: new Renderer(document.getElementById('game')), audio };
  } catch (error) {
    return { error };
  }
}

// Everything here runs inside the start tap, before its first await, where the browser still
// counts it as the player's gesture.
async function runGame(bundle, outputs) {
  const permission = TiltSensor.requestPermission();
  if (outputs.error) throw outputs.error;
  const { audio, renderer } = outputs;
  audio.start();
  Lifecycle.enterFullScreen();
  BrowserStorage.askToPersist();

  const canvas = document.getElementById('game');
  let game = null;
  renderer.onResize = (w, h) => game?.resize(w, h);
  const sensor = new TiltSensor((up) => game?.gravity(up));
  const lifecycle = new Lifecycle({
    onLeave: () => {
      // The pause takes effect in the game's next frame; the browser runs none while the page is
      // hidden, and the first one back would first play out the time it was away.
      game?.focus(false);
      game?.step();
      audio.suspend();
    },
    onReturn: () => {
      audio.resume();
      game?.focus(true);
    },
  });
  const host = {
    renderer, audio, lifecycle, storage: new BrowserStorage(),
    bundled: (path) => bundle.paths.get(path) ?? null,
  };
  game = new Game(bundle.module, bundle.files, host, {
    args: gameArguments(),
    onFailure: (error) => {
      console.error(`the game stopped: ${error.stack ?? error}`);
      fail(`The game stopped: ${error.message}`);
    },
  });
  new PointerAndKeys(canvas, (x, y) => renderer.toField(x, y), {
    onKey: (name, down) => game.key(name, down),
    onPointer: (x, y, held) => game.pointer(x, y, held),
  });
  const pressBack = () => {
    game.key('Back', true);
    game.key('Back', false);
  };
  // Back on the main menu: the app closes, a browser goes back past the game's page.
  if (app) {
    app.onBack(pressBack);
    host.leave = () => app.leave();
  } else {
    const back = new BackButton(pressBack);
    host.leave = () => back.leave();
  }
  // A tap also wakes sound a phone suspended while the page was away.
  canvas.addEventListener('pointerdown', () => audio.resume());
  // Until a sensor answers, a touch screen is taken to have one and a desktop to steer by keys.
  const touch = matchMedia('(pointer: coarse)').matches;
  let steering = touch ? steeringSource.tilt : steeringSource.keys;
  game.steering(steering);
  await game.start();
  screens.start.hidden = true;
  // For tests and the curious: the game's objects by name, its state and its frame costs.
  window.tiltstreak = {
    find: (name) => game.find(name),
    state: () => game.state(),
    frameStats: () => game.frameStats(),
    clearColour: () => renderer.clearColour,
    steering: () => steering,
    keptAwake: () => lifecycle.wakeLock !== null,
    sound: () => ({
      state: audio.context?.state ?? 'none',
      voices: [...audio.voices.keys()].filter((id) => audio.isPlaying(id)).length,
      reverb: audio.reverbInput !== null,
    }),
  };

  const allowed = await permission;
  if (allowed && await sensor.answers(sensorWaitMs)) {
    steering = steeringSource.tilt;
  } else if (touch) {
    steering = steeringSource.drag;
    notice('No tilt sensor answered: drag a finger on the field to steer.');
  } else {
    steering = steeringSource.keys;
    notice('No tilt sensor here: steer with the arrow keys or WASD.');
  }
  game.steering(steering);
  window.tiltstreak.steeringDecided = true;
}

async function boot() {
  document.getElementById('retry-button').addEventListener('click', () => location.reload());
  if (app?.refuseOldWebView()) return;
  let bundle;
  let outputs;
  try {
    const list = await fetchBundleList();
    const loading = loadBundle(list, setProgress);
    outputs = prepareOutputs();
    bundle = await loading;
  } catch (error) {
    console.error(`loading failed: ${error.message}`);
    fail(`The game could not load: ${error.message}`);
    return;
  }
  // Only now: the worker's copy then comes out of the browser's cache instead of a second
  // download competing with the first.
  registerServiceWorker();
  await waitForStartTap();
  try {
    const exported = WebAssembly.Module.exports(bundle.module).map((e) => e.name);
    await (exported.includes('frame') ? runGame(bundle, outputs) : runProgram(bundle));
  } catch (error) {
    console.error(`the game stopped: ${error.stack ?? error}`);
    fail(`The game stopped: ${error.message}`);
  }
}

boot();
