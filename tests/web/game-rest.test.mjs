// The game's frame loop in the page: a menu that stands still runs a few frames a second instead
// of one every repaint, and a tap on it is taken at once.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { find, gameSite, press, sleep, startGame, waitFor } from './game.mjs';

const site = gameSite();

const framesIn = async (page, ms) => {
  const first = await page.evaluate(() => window.tiltstreak.frameStats().total);
  await sleep(ms);
  return (await page.evaluate(() => window.tiltstreak.frameStats().total)) - first;
};

test('a still menu runs about ten frames a second, and a tap on it still lands', async () => {
  const page = await startGame(site.browser, site.url);
  await waitFor(page, 'PlayButton');
  await sleep(1500);
  const resting = await framesIn(page, 2000);
  assert.ok(resting >= 10 && resting <= 30, `${resting} frames in 2 s`);
  assert.ok(await find(page, 'ShopButton'));
  await press(page, 'ShopButton');
  // The shop's page slides in: every repaint while it moves.
  const moving = await framesIn(page, 300);
  assert.ok(moving > 6, `${moving} frames in 0.3 s after the tap`);
  await waitFor(page, 'ShopBackButton');
  assert.deepEqual(page.errors, []);
  await page.close();
});
