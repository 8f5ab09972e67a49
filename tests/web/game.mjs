// The real game in the page, for the browser tests: its bundle built from the wasm build
// (TILTSTREAK_WASM, default build-wasm/tiltstreak.wasm, with the folder of its files beside it),
// and a player's hands on it: the start tap, buttons pressed by object name, the phone's tilt.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { after, before } from 'node:test';

import { buildBundle } from '../../web/tools/bundle.mjs';
import { launchBrowser, openPage, sleep } from './browser.mjs';
import { serve, tempDir } from './fixtures.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');

/// Builds the web bundle around the game's wasm into a fresh folder; returns the folder.
export function buildGameBundle() {
  const wasm = path.resolve(root, process.env.TILTSTREAK_WASM ?? 'build-wasm/tiltstreak.wasm');
  const files = path.join(path.dirname(wasm), 'bundle');
  assert.ok(existsSync(wasm) && existsSync(files),
    `no game wasm at ${wasm} with its files beside it: build it with scripts/build-wasm`);
  const out = path.join(tempDir('game-bundle'), 'bundle');
  buildBundle({ out, wasm, data: [{ source: files, mount: '.' }] });
  return out;
}

/// For the tests of one file: the game's bundle served on loopback and a browser, both there from
/// the first test to the last. Returns `{ url, browser }`, filled in before the first test.
export function gameSite() {
  const site = { url: null, browser: null, server: null };
  before(async () => {
    const served = await serve(buildGameBundle());
    site.url = served.url;
    site.server = served.server;
    site.browser = await launchBrowser();
  });
  after(async () => {
    await site.browser?.close();
    site.server?.close();
  });
  return site;
}

export { sleep };

/// A phone pose: deviceorientation's beta (top edge raised) and gamma (right edge lowered).
export async function tilt(page, beta, gamma) {
  page.cdp ??= await page.createCDPSession();
  await page.cdp.send('DeviceOrientation.setDeviceOrientationOverride', { alpha: 0, beta, gamma });
}

/// Opens the page at `url`, taps its start button and waits for the menu. With `pose` the page
/// has a tilt sensor that answers from the start; `viewport` shapes the page (set before it
/// loads: a change of `isMobile` reloads a page); `languages` are the browser's languages.
export async function startGame(browser, url, { pose = null, viewport = null, languages = null } = {}) {
  const page = await openPage(browser);
  if (viewport) await page.setViewport(viewport);
  if (languages) {
    await page.evaluateOnNewDocument((tags) => {
      Object.defineProperty(navigator, 'languages', { get: () => tags });
      Object.defineProperty(navigator, 'language', { get: () => tags[0] });
    }, languages);
  }
  if (pose) await tilt(page, ...pose);
  await page.goto(url);
  await page.waitForSelector('#start-button', { visible: true, timeout: 60000 });
  if (viewport?.hasTouch) await page.tap('#start-button');
  else await page.click('#start-button');
  await page.waitForFunction(() => window.tiltstreak?.steeringDecided, { timeout: 30000 });
  await waitFor(page, 'PlayButton');
  return page;
}

/// Where the active object `name` is on the page (CSS pixels), or null.
export function find(page, name) {
  return page.evaluate((n) => window.tiltstreak.find(n), name);
}

/// Waits until an object of that name is active and has stood still for a few frames (menu
/// panels slide in, and ignore taps while they move). A timeout leaves a screenshot behind.
export async function waitFor(page, name, timeout = 20000) {
  const until = Date.now() + timeout;
  const seen = [];
  for (;;) {
    seen.push(await find(page, name));
    const recent = seen.slice(-3);
    const still = recent.length === 3 && recent.every((at) => at && Math.abs(at.x - recent[0].x) < 0.5 &&
      Math.abs(at.y - recent[0].y) < 0.5);
    if (still) return recent[2];
    if (Date.now() > until) {
      const shot = path.join(tempDir('failed'), `${name}.png`);
      await page.screenshot({ path: shot });
      assert.fail(`${name} did not show within ${timeout} ms (the page: ${shot})`);
    }
    await sleep(120);
  }
}

/// Taps the object `name` once it shows, as a finger does: down, a moment, up.
export async function press(page, name) {
  const at = await waitFor(page, name);
  await page.mouse.click(at.x, at.y, { delay: 50 });
  return at;
}

/// The game manager's state (0 playing, 1 paused, -1 none) and whether a run is being played.
export function state(page) {
  return page.evaluate(() => window.tiltstreak.state());
}

/// Waits for `predicate(state)` to hold.
export async function waitForState(page, predicate, what, timeout = 20000) {
  const until = Date.now() + timeout;
  for (;;) {
    const now = await state(page);
    if (predicate(now)) return now;
    assert.ok(Date.now() < until, `${what}: still ${JSON.stringify(now)} after ${timeout} ms`);
    await sleep(100);
  }
}

/// The page's settings store, as the game wrote it (keys without the page's prefix).
export function stored(page) {
  return page.evaluate(() => Object.fromEntries(Object.keys(localStorage)
    .filter((key) => key.startsWith('tiltstreak:'))
    .map((key) => [key.slice('tiltstreak:'.length), localStorage.getItem(key)])));
}
