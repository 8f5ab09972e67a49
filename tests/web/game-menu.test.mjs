// The menu's ways out of the game in the page: the privacy page opens from the bundle in a tab of
// its own, and the built-in ad shows its card over the game and pays its gift once watched.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { gameSite, press, sleep, startGame, stored, waitFor } from './game.mjs';
import { decodePng } from './png.mjs';

const site = gameSite();

test('the privacy button opens the bundled privacy page in a new tab', async () => {
  const context = await site.browser.createBrowserContext();
  const page = await startGame(context, site.url);
  await press(page, 'SettingsButton');
  const opened = new Promise((resolve) => context.once('targetcreated', resolve));
  await press(page, 'PrivacyButton');
  const tab = await (await opened).page();
  await tab.waitForFunction(() => document.readyState === 'complete');
  assert.equal(tab.url(), `${site.url}files/Assets/Privacy/privacy.html`);
  assert.match(await tab.evaluate(() => document.body.innerText), /privacy/i);
  // The tab cannot reach back into the game.
  assert.equal(await tab.evaluate(() => window.opener), null);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the gift ad shows its card over the game, and watched to its end pays the first gift', async () => {
  const context = await site.browser.createBrowserContext();
  const page = await startGame(context, site.url);
  const pixel = async (x, y) => {
    const shot = decodePng(await page.screenshot({ clip: { x, y, width: 1, height: 1 } }));
    return [...shot.rgba.subarray(0, 3)];
  };
  const { width, height } = page.viewport();
  await press(page, 'WatchAdButton');
  await sleep(1000);
  // A dimmed screen with the advert's card in the middle, in its purple to teal gradient.
  const corner = await pixel(5, height - 5);
  const card = await pixel(width / 2, height * 0.3);
  assert.ok(corner.every((c) => c < 40), `the screen behind the card is ${corner}`);
  assert.ok(card[2] > 120 && card[2] > card[1], `the card is ${card}`);

  // The close button sits at the top right; it closes the card once the countdown is over.
  const size = Math.max(44, 0.09 * Math.min(width, height));
  const close = { x: width - 1.4 * size + size / 2, y: 0.4 * size + size / 2 };
  await sleep(5000);
  await page.mouse.click(close.x, close.y, { delay: 50 });
  await sleep(500);
  assert.ok((await pixel(5, height - 5)).some((c) => c > 100), 'the card closed');
  assert.equal((await stored(page))['settings:gCoin'], 'i:20');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('back on the main menu leaves the game for the page before it; on another menu page it goes back to the main page', async () => {
  const context = await site.browser.createBrowserContext();
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  const before = `${site.url}manifest.webmanifest`;
  await page.goto(before);
  await page.goto(site.url);
  await page.waitForSelector('#start-button', { visible: true, timeout: 60000 });
  await page.click('#start-button');
  await page.waitForFunction(() => window.tiltstreak?.steeringDecided, { timeout: 30000 });
  await press(page, 'SettingsButton');
  await waitFor(page, 'SettingsBackButton');
  await sleep(500);
  await page.goBack();
  // The settings page slides away; the game stays.
  await sleep(1500);
  assert.equal(page.url(), site.url);
  await page.goBack();
  // The game takes Back in its next frame, then the page goes.
  for (let waited = 0; page.url() !== before && waited < 10000; waited += 100) await sleep(100);
  assert.equal(page.url(), before);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the loading and start screens come in the colour of the theme the player chose', async () => {
  const context = await site.browser.createBrowserContext();
  const page = await startGame(context, site.url);
  const colour = () => page.$eval('#start', (start) => getComputedStyle(start).backgroundColor);
  await page.evaluate(() => localStorage.setItem('tiltstreak:settings:theme', 's:#5BC0EB'));
  await page.reload();
  await page.waitForSelector('#start-button', { visible: true, timeout: 60000 });
  assert.equal(await colour(), 'rgb(91, 192, 235)');
  // Anything else stored there is no colour of ours: the screens keep their own.
  await page.evaluate(() => localStorage.setItem('tiltstreak:settings:theme', 's:red;background:url(x)'));
  await page.reload();
  await page.waitForSelector('#start-button', { visible: true, timeout: 60000 });
  assert.equal(await colour(), 'rgb(255, 159, 90)');
  await context.close();
});

test('full screen lost to another page is taken again at the next tap on the game', async () => {
  const context = await site.browser.createBrowserContext();
  const phone = { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
  const page = await startGame(context, site.url, { viewport: phone });
  const full = () => page.evaluate(() => document.fullscreenElement !== null);
  await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000 });
  // The privacy page in its tab takes the screen; back in the game, full screen is gone.
  await page.evaluate(() => document.exitFullscreen());
  await page.waitForFunction(() => document.fullscreenElement === null, { timeout: 5000 });
  await page.touchscreen.tap(195, 700);
  await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000 });
  assert.ok(await full());
  await context.close();
});
