// The page's flow: load the bundle behind a progress bar, wait for the start tap (browsers give
// sound, and on some phones the motion sensors, only inside a gesture), then run the game.
import { fetchBundleList, loadBundle } from './loader.js';
import { WasiShim } from './wasi.js';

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
  // plays, it only cannot open offline.
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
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

async function run(bundle) {
  const shim = new WasiShim({ files: bundle.files, preopen: '/' });
  const instance = await WebAssembly.instantiate(bundle.module, shim.imports);
  screens.start.hidden = true;
  const status = shim.start(instance);
  if (status !== 0) console.info(`the module ended with status ${status}`);
}

async function boot() {
  document.getElementById('retry-button').addEventListener('click', () => location.reload());
  registerServiceWorker();
  let bundle;
  try {
    const list = await fetchBundleList();
    bundle = await loadBundle(list, setProgress);
  } catch (error) {
    console.error(`loading failed: ${error.message}`);
    fail(`The game could not load: ${error.message}`);
    return;
  }
  await waitForStartTap();
  try {
    await run(bundle);
  } catch (error) {
    console.error(`the game stopped: ${error.stack ?? error}`);
    fail(`The game stopped: ${error.message}`);
  }
}

boot();
