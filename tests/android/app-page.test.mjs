// The app's page end to end, as far as a machine without a phone goes: headless chromium opens
// the app's https origin, and every request it makes is answered by the app's own interceptor
// running on the JVM (AssetHost: the APK's dex through enjarify, reading the APK's assets). The
// page gets a stand-in of the app's bridge that records its calls, and Back runs the script the
// Activity runs. The game must reach its menu and play a run.
//
//   TILTSTREAK_APK=build-android/tiltstreak.apk node --test tests/android/
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import readline from 'node:readline';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';

import { launchBrowser } from '../web/browser.mjs';
import { tempDir } from '../web/fixtures.mjs';
import { find, press, sleep, startGame, waitFor, waitForState } from '../web/game.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '..', '..');
const apk = path.resolve(root, process.env.TILTSTREAK_APK ?? 'build-android/tiltstreak.apk');
const origin = 'https://appassets.androidplatform.net';

/// The interceptor on the JVM: `ask(line)` resolves with its JSON answer.
function startAppHost() {
  assert.ok(existsSync(apk), `no APK at ${apk}: build it with scripts/build-apk`);
  const classes = tempDir('app-classes');
  execFileSync(path.join(here, 'run-jvm-tests'), ['--classes', classes, apk], { stdio: 'inherit' });
  const classPath = ['stand-ins', 'app.jar', 'tests'].map((p) => path.join(classes, p)).join(':');
  const child = spawn('java', ['-Xverify:all', '-cp', classPath, 'com.tiltstreak.game.AssetHost', apk],
    { stdio: ['pipe', 'pipe', 'inherit'] });
  const waiting = [];
  readline.createInterface({ input: child.stdout }).on('line', (line) => waiting.shift()(JSON.parse(line)));
  return {
    ask(line) {
      return new Promise((resolve) => {
        waiting.push(resolve);
        child.stdin.write(`${line}\n`);
      });
    },
    close: () => child.kill(),
  };
}

let host;
let browser;
const served = [];
before(async () => {
  host = startAppHost();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  host?.close();
});

// A page whose every request goes to the app's interceptor, with the app's bridge in place;
// startApp() opens the game in one, held as usual, up to its menu.
async function appContext() {
  const context = await browser.createBrowserContext();
  const app = {
    context,
    startApp: () => startGame(app, `${origin}/index.html`, { pose: [23.07, 0] }),
    async newPage() {
      const page = await context.newPage();
      await page.evaluateOnNewDocument(() => {
        window.bridgeCalls = [];
        const record = (name, result) => (...args) => {
          window.bridgeCalls.push([name, ...args]);
          return result;
        };
        window.TiltstreakAndroid = {
          vibrate: record('vibrate'), openLink: record('openLink', true),
          keepAwake: record('keepAwake'), share: record('share', true), leave: record('leave'),
        };
      });
      await page.setRequestInterception(true);
      page.on('request', async (request) => {
        const answer = await host.ask(`GET ${request.url()}`);
        served.push({ url: request.url(), ...answer, body: undefined });
        // What the interceptor leaves goes to the WebView, which the app's missing network
        // permission stops.
        if (answer.left) return request.abort('accessdenied');
        const type = answer.encoding ? `${answer.mime}; charset=${answer.encoding}` : answer.mime;
        return request.respond({ status: answer.status, contentType: type, body: Buffer.from(answer.body, 'base64') });
      });
      return page;
    },
  };
  return app;
}

const bridgeCalls = (page) => page.evaluate(() => window.bridgeCalls);
const pressBack = async (page) => page.evaluate((await host.ask('BACK')).script);

test('the app serves the game on its https origin: menu, a run, Back, links and the bridge', async () => {
  const { context, startApp } = await appContext();
  const page = await startApp();
  assert.ok(await page.evaluate(() => window.isSecureContext), 'the origin is a secure one');
  assert.deepEqual(page.errors, [], 'no console error: no service worker is registered');
  assert.equal((await page.evaluate(() => navigator.serviceWorker.getRegistrations())).length, 0);
  const wasm = served.find((s) => /\/tiltstreak\.[0-9a-f]+\.wasm$/.test(s.url));
  assert.deepEqual([wasm?.status, wasm?.mime], [200, 'application/wasm']);

  // A run keeps the screen on; Back pauses it.
  await press(page, 'PlayButton');
  await waitForState(page, (s) => s.runActive, 'the run starts after its countdown');
  await sleep(1500);
  assert.ok((await find(page, 'Player')) !== null, 'the player is on the field');
  assert.deepEqual((await bridgeCalls(page)).filter(([name]) => name === 'keepAwake').at(-1), ['keepAwake', true]);
  await pressBack(page);
  await waitForState(page, (s) => s.gameState === 1, 'Back pauses the run');
  assert.ok(!(await bridgeCalls(page)).some(([name]) => name === 'leave'), 'Back in a run does not leave');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('in the app the privacy page shows over the game and Back closes it; the store link goes to the app', async () => {
  const { context, startApp } = await appContext();
  const page = await startApp();
  await press(page, 'SettingsButton');
  await press(page, 'PrivacyButton');
  await page.waitForSelector('iframe.app-page');
  const frame = await (await page.$('iframe.app-page')).contentFrame();
  await frame.waitForFunction(() => document.readyState === 'complete');
  assert.equal(frame.url(), `${origin}/files/Assets/Privacy/privacy.html`);
  assert.match(await frame.evaluate(() => document.body.innerText), /privacy/i);
  await pressBack(page);
  assert.equal(await page.$('iframe.app-page'), null, 'Back closes the privacy page');
  assert.ok(await waitFor(page, 'PrivacyButton'), 'and the settings page is still there');

  await press(page, 'RateButton');
  const links = (await bridgeCalls(page)).filter(([name]) => name === 'openLink');
  assert.deepEqual(links, [['openLink', 'market://details?id=com.tiltstreak.game']]);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the interceptor answers 404 for a missing file and leaves other hosts alone', async () => {
  const missing = await host.ask(`GET ${origin}/no-such-file.js`);
  assert.deepEqual([missing.status, missing.reason], [404, 'Not Found']);
  assert.equal((await host.ask('GET https://example.org/index.html')).left, true);
  assert.equal((await host.ask(`GET http://${new URL(origin).host}/index.html`)).left, true);
});

test('Back on a menu page goes back, and on the main menu closes the app', async () => {
  const { context, startApp } = await appContext();
  const page = await startApp();
  await press(page, 'SettingsButton');
  await waitFor(page, 'PrivacyButton');
  await pressBack(page);
  await waitFor(page, 'PlayButton');
  assert.ok(!(await bridgeCalls(page)).some(([name]) => name === 'leave'), 'Back from a menu page stays');
  await pressBack(page);
  await page.waitForFunction(() => window.bridgeCalls.some(([name]) => name === 'leave'), { timeout: 5000 });
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('before the game is up, Back leaves the app', async () => {
  const { context, newPage } = await appContext();
  const page = await newPage();
  await page.goto(`${origin}/index.html`);
  await page.waitForSelector('#start-button', { visible: true, timeout: 60000 });
  await pressBack(page);
  assert.deepEqual(await bridgeCalls(page), [['leave']]);
  await context.close();
});

test('an old WebView gets the screen asking to update it instead of the game', async () => {
  const { context, newPage } = await appContext();
  const page = await newPage();
  await page.setUserAgent('Mozilla/5.0 (Linux; Android 7.0; wv) AppleWebKit/537.36 (KHTML, like Gecko) Version/4.0 Chrome/90.0.4430.91 Mobile Safari/537.36');
  const before = served.length;
  await page.goto(`${origin}/index.html`);
  await page.waitForSelector('#update-webview', { visible: true, timeout: 30000 });
  assert.match(await page.$eval('#update-webview', (e) => e.innerText), /Android System WebView.*version 90.*96 or later/s);
  await sleep(500);
  assert.ok(!served.slice(before).some((s) => s.url.endsWith('/bundle.json')), 'the game does not load');
  assert.equal(await page.$eval('#loader', (e) => e.hidden), true, 'the loader is hidden');
  await context.close();
});

test('a replay shared to the running app opens in the game; a text without one is left', async () => {
  const link = readFileSync(path.join(root, 'tests/fixtures/replays/window-by-hand.txt'), 'utf8').trim();
  const { context, startApp } = await appContext();
  const page = await startApp();
  assert.equal((await host.ask('SEND nothing to see')).script, null, 'a text without a replay is left');
  const { script } = await host.ask(`SEND Tiltstreak: 120 https://game.example/#replay=${link}`);
  await page.evaluate(script);
  await waitFor(page, 'ReplayBar', 30000);
  await waitFor(page, 'Player');
  assert.deepEqual(page.errors, []);
  await context.close();
});
