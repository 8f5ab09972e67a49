// What the player keeps in the browser's storage across a reload of the page: the coin balance,
// an item bought in the shop (owned and worn), and the language chosen in the settings.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { gameSite, press, sleep, startGame, stored, waitFor } from './game.mjs';
import { decodePng } from './png.mjs';

const site = gameSite();

// The PLAY button's pixels, to tell its English caption from its German one.
async function playButtonPixels(page) {
  const at = await waitFor(page, 'PlayButton');
  const clip = { x: at.x - 120, y: at.y - 30, width: 240, height: 60 };
  return decodePng(await page.screenshot({ clip })).rgba;
}

function differingPixels(a, b) {
  let count = 0;
  for (let i = 0; i < a.length; i += 4) {
    if (Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]) > 60) count++;
  }
  return count;
}

// Lines the page's console heard from index `from` on.
const linesSince = (page, from) => page.lines.slice(from);

test('coins, a bought item and the language survive a reload of the page', async () => {
  const context = await site.browser.createBrowserContext();
  const page = await startGame(context, site.url);
  const english = await playButtonPixels(page);
  // A player who has saved up 200 coins (as the game stores a balance), seen from the next scene.
  await page.evaluate(() => localStorage.setItem('tiltstreak:settings:gCoin', 'i:200'));
  await page.reload();
  await page.waitForSelector('#start-button', { visible: true, timeout: 60000 });
  await page.click('#start-button');
  await waitFor(page, 'PlayButton');

  await press(page, 'ShopButton');
  await press(page, 'Mint');
  await sleep(300);
  await press(page, 'ShopBackButton');
  await press(page, 'SettingsButton');
  await press(page, 'NextOption');
  await press(page, 'ChangeButton');
  // The language takes effect with the menu built anew.
  await sleep(1500);
  const kept = await stored(page);
  assert.equal(kept['settings:gCoin'], 'i:180');
  assert.equal(kept['settings:Mint'], 'i:1');
  assert.equal(kept['settings:PlayerColor'], 's:Mint');
  assert.equal(kept['settings:language'], 's:Deutsch');

  await page.reload();
  await page.waitForSelector('#start-button', { visible: true, timeout: 60000 });
  const from = page.lines.length;
  await page.click('#start-button');
  const german = await playButtonPixels(page);
  assert.ok(differingPixels(english, german) > 200, 'the PLAY button reads as before the language changed');

  // The shop wears the bought colour again, and the balance buys what 200 - 20 coins buy: the
  // 90-coin "Grape" is bought, the owned "Mint" is only put on again.
  await press(page, 'ShopButton');
  await press(page, 'Grape');
  await sleep(300);
  await press(page, 'Mint');
  await sleep(300);
  const lines = linesSince(page, from);
  assert.ok(lines.includes('Mint 1'), `the menu did not equip the bought colour:\n${lines.join('\n')}`);
  assert.ok(!lines.includes('u cant buy this'), `a purchase was refused:\n${lines.join('\n')}`);
  const after = await stored(page);
  assert.equal(after['settings:gCoin'], 'i:90');
  assert.equal(after['settings:Grape'], 'i:1');
  assert.equal(after['settings:PlayerColor'], 's:Mint');
  assert.deepEqual(page.errors, []);
  await context.close();
});
