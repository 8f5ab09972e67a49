// The page's flow: load the bundle behind a progress bar, wait for the start tap (browsers give
// sound, and on some phones the motion sensors, only inside a gesture), then run the game.
import { app } from './app-bridge.js';
import { AudioOutput } from './audio.js';
import { Game, steeringSource } from './game.js';
import { BackButton, PointerAndKeys, TiltSensor } from './input.js';
import { Lifecycle } from './lifecycle.js';
import { fetchBundleList, loadBundle } from './loader.js';
import { Renderer } from './renderer.js';
import { BrowserStorage, storageProblem } from './storage.js';
import { PageTexts } from './texts.js';
import { WasiShim } from './wasi.js';

// How long the start waits for a motion sensor before it steers another way.
const sensorWaitMs = 1500;

const screens = {
  loader: document.getElementById('loader'),
  start: document.getElementById('start'),
  failure: document.getElementById('failure'),
  elsewhere: document.getElementById('elsewhere'),
};

// The name of the lock that the tab running the game holds: one game per browser profile, since
// two would each write over the coins the other earned.
const gameLock = 'tiltstreak-game';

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

// The game failed while it ran: its stack in the console, the failure screen for the player.
function stoppedBy(error) {
  console.error(`the game stopped: ${error.stack ?? error}`);
  fail(`The game stopped: ${error.message}`);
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

function notice(text, ms = 6000) {
  const element = document.getElementById('notice');
  element.textContent = text;
  element.hidden = false;
  clearTimeout(notice.timer);
  notice.timer = setTimeout(() => {
    element.hidden = true;
  }, ms);
}

// Holds the game's lock from now on; resolves with false when another tab holds it (and
// `steal` is false). `onLost` hears of another tab taking it over.
function takeGameLock({ steal = false, onLost }) {
  return new Promise((resolve) => {
    navigator.locks.request(gameLock, steal ? { steal: true } : { ifAvailable: true }, (lock) => {
      if (!lock) {
        resolve(false);
        return undefined;
      }
      resolve(true);
      // Held for as long as the page lives.
      return new Promise(() => {});
    }).catch((error) => {
      if (error?.name === 'AbortError') onLost();
    });
  });
}

// Shows the screen of a game that is open in another tab; resolves on the player's tap to play
// here instead.
function waitForPlayHere(texts, message) {
  screens.elsewhere.querySelector('.elsewhere-text').textContent = texts.text(message);
  const button = document.getElementById('play-here-button');
  button.textContent = texts.text('page_play_here');
  show('elsewhere');
  return new Promise((resolve) => {
    button.addEventListener('click', (event) => resolve(event), { once: true });
  });
}

const problemTexts = {
  [storageProblem.full]: 'page_storage_full',
  [storageProblem.blocked]: 'page_storage_blocked',
  [storageProblem.refused]: 'page_storage_refused',
};

// A module with a `_start` and no frame call is a plain program: it runs once to its end.
async function runProgram(bundle) {
  const shim = new WasiShim({ files: bundle.files, preopen: '/' });
  const instance = await WebAssembly.instantiate(bundle.module, shim.imports);
  screens.start.hidden = true;
  const status = shim.start(instance);
  if (status !== 0) console.info(`the module ended with status ${status}`);
}

// The device's languages, most wanted first, as BCP 47 tags; the game starts in the first it
// ships until the player picks one.
function deviceLanguages() {
  const tags = navigator.languages?.length ? navigator.languages : [navigator.language ?? ''];
  return tags.filter((tag) => /^[A-Za-z0-9-]{1,35}$/.test(tag)).slice(0, 8);
}

// The game's command line from the page address (`?seed=N` plays the same rhythms every visit)
// and the device's languages.
function gameArguments() {
  const args = [];
  const seed = new URLSearchParams(location.search).get('seed');
  if (seed !== null && /^\d{1,9}$/.test(seed)) args.push('--seed', seed);
  const languages = deviceLanguages();
  if (languages.length > 0) args.push('--device-language', languages.join(','));
  return args;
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
// A phone on its side squeezes the 9:16 field to a strip between wide margins: the page covers
// it, asks for the phone upright, and a run under way pauses (it goes on at the player's
// continue, as after leaving the page). Desktop windows are wide by nature and play as they are.
function watchSideways(game, texts, touch) {
  const turn = document.getElementById('turn');
  turn.querySelector('.turn-text').textContent = texts.text('page_turn_upright');
  const check = () => {
    const sideways = touch && innerWidth > innerHeight;
    if (sideways === !turn.hidden) return;
    turn.hidden = !sideways;
    game.focus(!sideways);
  };
  addEventListener('resize', check);
  addEventListener('orientationchange', check);
  check();
}

async function runGame(bundle, outputs, storage, stopped, texts) {
  // Read before the back button's own history entries change the address.
  const sharedReplay = location.hash.startsWith('#replay=') ? location.hash : null;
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
    renderer, audio, lifecycle, storage,
    bundled: (path) => bundle.paths.get(path) ?? null,
  };
  game = new Game(bundle.module, bundle.files, host, {
    args: gameArguments(),
    onFailure: stoppedBy,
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
  // Full screen lost to another page (the privacy page's tab, the system's back gesture) comes
  // back at the next tap: the end of a tap is a gesture the browser lets ask for it.
  canvas.addEventListener('pointerup', () => {
    if (!document.fullscreenElement) Lifecycle.enterFullScreen();
  });
  // Until a sensor answers, a touch screen is taken to have one and a desktop to steer by keys.
  const touch = matchMedia('(pointer: coarse)').matches;
  let steering = touch ? steeringSource.tilt : steeringSource.keys;
  game.steering(steering);
  stopped.then(() => {
    game.stop();
    audio.suspend();
  });
  await game.start();
  screens.start.hidden = true;
  // A shared replay's link opens the page straight into it; a refusal is said once the steering
  // has been said.
  const replayRefused = sharedReplay !== null && !game.watch(sharedReplay);
  // The app hands over a replay shared to it while the game runs.
  app?.onReplay((fragment) => {
    if (!game.watch(fragment)) notice(texts.text('page_replay_refused'), 10000);
  });
  watchSideways(game, texts, touch);
  // For tests and the curious: the game's objects by name, its state and its frame costs.
  window.tiltstreak = {
    find: (name) => game.find(name),
    state: () => game.state(),
    frameStats: () => game.frameStats(),
    clearColour: () => renderer.clearColour,
    steering: () => steering,
    stopped: () => game.stopped,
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
  if (replayRefused) notice(texts.text('page_replay_refused'), 10000);
}

// The loading and start screens in the colour of the menu the player chose last time; only a
// colour code of the game's own form is taken from the store.
function themeScreens() {
  let stored = null;
  try {
    stored = localStorage.getItem('tiltstreak:settings:theme');
  } catch {
    return;
  }
  const colour = /^s:(#[0-9A-Fa-f]{6})$/.exec(stored ?? '')?.[1];
  if (colour) document.documentElement.style.setProperty('--field', colour);
}

async function boot() {
  themeScreens();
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
  const exported = WebAssembly.Module.exports(bundle.module).map((e) => e.name);
  if (!exported.includes('frame')) {
    await waitForStartTap();
    try {
      await runProgram(bundle);
    } catch (error) {
      stoppedBy(error);
    }
    return;
  }
  // The storage is opened only once this tab may play: a second tab's game reads the coins the
  // first one left, never a balance that tab is still changing.
  let storage = null;
  // PageTexts takes a read the browser refuses (storage blocked) as none.
  const texts = new PageTexts(bundle.files,
    (key) => (storage ? storage.get(key) : localStorage.getItem(`tiltstreak:${key}`)), deviceLanguages());
  let lose;
  const stopped = new Promise((resolve) => { lose = resolve; });
  const onLost = () => {
    storage?.close();
    lose();
    // A tap here takes the game back: reloaded, the page asks for it anew.
    waitForPlayHere(texts, 'page_taken_over').then(() => location.reload());
  };
  // Pages that are not secure have no locks: there a second tab is not told.
  if (navigator.locks && !await takeGameLock({ onLost })) {
    await waitForPlayHere(texts, 'page_open_elsewhere');
    await takeGameLock({ steal: true, onLost });
  }
  await waitForStartTap();
  storage = new BrowserStorage(undefined, undefined, {
    onProblem: (kind) => notice(texts.text(problemTexts[kind]), 10000),
  });
  try {
    await runGame(bundle, outputs, storage, stopped, texts);
  } catch (error) {
    stoppedBy(error);
  }
}

boot();
