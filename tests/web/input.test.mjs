// The page's input and lifecycle in chromium: the DevTools tilt override reaches the game's tilt,
// keys and the pointer arrive as the game names them, and leaving the page is reported once.
import assert from 'node:assert/strict';
import { copyFileSync, cpSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';

import { upFromOrientation } from '../../web/host/input.js';
import { launchBrowser, openPage } from './browser.mjs';
import { serve, tempDir } from './fixtures.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
let site;
let browser;

before(async () => {
  const dir = tempDir('input');
  cpSync(path.join(here, '..', '..', 'web', 'host'), dir, { recursive: true });
  copyFileSync(path.join(here, 'fixtures', 'input.html'), path.join(dir, 'index.html'));
  site = await serve(dir);
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  site?.server.close();
});

async function open() {
  const page = await openPage(browser);
  await page.goto(site.url);
  await page.waitForFunction(() => window.probe);
  return page;
}

test('the tilt override reaches the game as "up" in the screen\'s axes; with no sensor the wait says so', async () => {
  const page = await open();
  assert.equal(await page.evaluate(() => window.probe.sensorAnswers(300)), false);
  const cdp = await page.createCDPSession();
  await cdp.send('DeviceOrientation.setDeviceOrientationOverride', { alpha: 0, beta: 23.07, gamma: 20 });
  assert.equal(await page.evaluate(() => window.probe.sensorAnswers(3000)), true);
  const up = await page.evaluate(() => window.tilt);
  // Chromium rounds the angles it hands out to a tenth of a degree.
  const near = (actual, expected) => actual.every((c, i) => Math.abs(c - expected[i]) < 2e-3);
  assert.ok(near(up, upFromOrientation(23.07, 20)), JSON.stringify(up));
  await cdp.send('DeviceOrientation.setDeviceOrientationOverride', { alpha: 0, beta: 23.07, gamma: -20 });
  const left = upFromOrientation(23.07, -20);
  await page.waitForFunction((x) => Math.abs(window.tilt[0] - x) < 2e-3, { timeout: 3000 }, left[0]);
  await page.close();
});

test('keys by the game\'s names without repeats, and the pointer in field pixels', async () => {
  const page = await open();
  await page.keyboard.down('ArrowLeft');
  await page.keyboard.down('ArrowLeft');
  await page.keyboard.up('ArrowLeft');
  await page.keyboard.press('Space');
  await page.keyboard.press('KeyQ');
  await page.keyboard.press('Escape');
  await page.mouse.move(110, 210);
  await page.mouse.down();
  await page.mouse.move(150, 250);
  await page.mouse.up();
  // A key held while the window loses focus is let go.
  await page.keyboard.down('KeyW');
  await page.evaluate(() => window.dispatchEvent(new Event('blur')));
  const heard = await page.evaluate(() => window.probe.heard);
  assert.deepEqual(heard, [
    'key Left down', 'key Left up', 'key Space down', 'key Space up', 'key Escape down', 'key Escape up',
    'pointer 100 200 free', 'pointer 100 200 held', 'pointer 140 240 held', 'pointer 140 240 free',
    'key W down', 'key W up',
  ]);
  await page.close();
});

test('hiding the page and coming back are reported once each, and the wake lock returns', async () => {
  const page = await open();
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.grantPermissions', { origin: new URL(site.url).origin, permissions: ['wakeLockScreen'] });
  await page.evaluate(() => window.probe.keepAwake(true));
  await page.waitForFunction(() => window.probe.wakeLocked(), { timeout: 3000 });
  const other = await browser.newPage();
  await other.bringToFront();
  await page.waitForFunction(() => document.visibilityState === 'hidden');
  // Leaving by pagehide as well (a phone switching apps sends both) still pauses once.
  await page.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide')));
  await page.bringToFront();
  await page.waitForFunction(() => window.probe.heard.includes('return'));
  assert.deepEqual(await page.evaluate(() => window.probe.heard), ['leave', 'return']);
  // The browser dropped the lock while hidden; it is taken again.
  await page.waitForFunction(() => window.probe.wakeLocked(), { timeout: 3000 });
  await page.evaluate(() => window.probe.keepAwake(false));
  assert.equal(await page.evaluate(() => window.probe.wakeLocked()), false);
  await other.close();
  await page.close();
});
