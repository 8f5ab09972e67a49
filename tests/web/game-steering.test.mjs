// Where no tilt sensor answers, the page steers another way and says so: a desktop browser by
// the arrow keys, as the window program; a touch screen by a finger dragged on the field.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { find, gameSite, press, sleep, startGame, waitFor, waitForState } from './game.mjs';

const site = gameSite();

async function noSensorGame(viewport) {
  const context = await site.browser.createBrowserContext();
  const game = await startGame(context, `${site.url}?seed=7`, { viewport });
  game.closeAll = () => context.close();
  return game;
}

async function playRun(page) {
  await press(page, 'PlayButton');
  await waitFor(page, 'Player');
  await waitForState(page, (s) => s.runActive, 'the run starts after its countdown');
}

test('a desktop browser with no sensor steers by the arrow keys and says so', async () => {
  const page = await noSensorGame({ width: 540, height: 960 });
  assert.equal(await page.evaluate(() => window.tiltstreak.steering()), 1);
  assert.match(await page.$eval('#notice', (notice) => notice.textContent), /arrow keys/);
  await playRun(page);
  const from = await find(page, 'Player');
  await page.keyboard.down('ArrowRight');
  await sleep(800);
  await page.keyboard.up('ArrowRight');
  const to = await find(page, 'Player');
  assert.ok(to.x - from.x > 40, `the right arrow moved the player by ${to.x - from.x}`);
  assert.deepEqual(page.errors, []);
  await page.closeAll();
});

test('a touch screen whose sensor never answers steers by a dragged finger and says so', async () => {
  const page = await noSensorGame({ width: 540, height: 960, isMobile: true, hasTouch: true });
  assert.equal(await page.evaluate(() => window.tiltstreak.steering()), 2);
  assert.match(await page.$eval('#notice', (notice) => notice.textContent), /drag a finger/);
  await playRun(page);
  const from = await find(page, 'Player');
  // A finger put down on an empty part of the field and moved to the left, then held.
  await page.touchscreen.touchStart(300, 420);
  await page.touchscreen.touchMove(220, 420);
  await sleep(800);
  await page.touchscreen.touchEnd();
  const to = await find(page, 'Player');
  assert.ok(from.x - to.x > 40, `the drag moved the player by ${to.x - from.x}`);
  assert.deepEqual(page.errors, []);
  await page.closeAll();
});

test('the no-sensor notice on a phone has the width it needs, below the field', async () => {
  const page = await noSensorGame({ width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
  const box = await page.$eval('#notice', (notice) => {
    const r = notice.getBoundingClientRect();
    const lines = Math.round(r.height / parseFloat(getComputedStyle(notice).lineHeight || '20'));
    return { top: r.top, bottom: r.bottom, width: r.width, height: r.height, lines };
  });
  const fieldBottom = (844 + 390 * 16 / 9) / 2;
  assert.ok(box.width > 300, `the notice is ${box.width} px wide`);
  assert.ok(box.height < 60, `the notice is ${box.height} px tall`);
  assert.ok(box.top >= fieldBottom - 1 && box.bottom <= 844, `the notice spans ${box.top}..${box.bottom}, the field ends at ${fieldBottom}`);
  await page.closeAll();
});
