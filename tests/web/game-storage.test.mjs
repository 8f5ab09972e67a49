// What the player keeps in the browser's storage across a reload of the page: the coin balance,
// an item bought in the shop (owned and worn), and the language chosen in the settings, which
// from then on wins over the browser's own.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { gameSite, press, sleep, startGame, stored, waitFor } from './game.mjs';
import { openPage } from './browser.mjs';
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

// Fills the page's storage until not one more entry fits: what a site's quota does to a player
// whose browser holds much of other pages' data.
async function fillStorage(page) {
  await page.evaluate(() => {
    let size = 1 << 20;
    let i = 0;
    while (size >= 1) {
      try {
        localStorage.setItem(`filler${i}`, 'x'.repeat(size));
        i++;
      } catch {
        size = Math.floor(size / 2);
      }
    }
  });
}

async function noticeText(page) {
  await page.waitForSelector('#notice', { visible: true, timeout: 20000 });
  return page.$eval('#notice', (element) => element.textContent);
}

// Reloads the page and starts the game again, to the menu.
async function restart(page) {
  await page.reload();
  await page.waitForSelector('#start-button', { visible: true, timeout: 60000 });
  await page.click('#start-button');
  await waitFor(page, 'PlayButton');
}

test('storage full from the start: the stored coins show and buy, and the page says nothing will be kept', async () => {
  const context = await site.browser.createBrowserContext();
  const page = await startGame(context, site.url);
  await page.evaluate(() => localStorage.setItem('tiltstreak:settings:gCoin', 'i:200'));
  await fillStorage(page);
  await restart(page);
  assert.match(await noticeText(page), /storage is full/);
  const from = page.lines.length;
  await press(page, 'ShopButton');
  await press(page, 'Mint');
  await sleep(300);
  const lines = linesSince(page, from);
  assert.ok(!lines.includes('u cant buy this'), `the stored coins were not there:\n${lines.join('\n')}`);
  assert.ok(lines.includes('Mint 1'), `the bought colour was not worn:\n${lines.join('\n')}`);
  const kept = await stored(page);
  assert.equal(kept['settings:gCoin'], 'i:200');
  assert.equal(kept['settings:Mint'], undefined);
  await context.close();
});

test('storage full while playing: a purchase is kept whole or not at all, and the page says so', async () => {
  const context = await site.browser.createBrowserContext();
  const page = await startGame(context, site.url);
  await page.evaluate(() => localStorage.setItem('tiltstreak:settings:gCoin', 'i:200'));
  await restart(page);
  await fillStorage(page);
  await press(page, 'ShopButton');
  await press(page, 'Mint');
  assert.match(await noticeText(page), /refused to save/);
  const kept = await stored(page);
  // The coins are not taken for an item that was not kept.
  assert.equal(kept['settings:gCoin'], 'i:200');
  assert.equal(kept['settings:Mint'], undefined);
  assert.equal(kept['settings:PlayerColor'], 's:Coral');
  await context.close();
});

test('a second tab of the game says the game is open elsewhere, and playing there stops the first', async () => {
  const context = await site.browser.createBrowserContext();
  const first = await startGame(context, site.url);
  await first.evaluate(() => localStorage.setItem('tiltstreak:settings:gCoin', 'i:55'));
  await restart(first);

  const second = await openPage(context);
  await second.goto(site.url);
  await second.waitForSelector('#play-here-button', { visible: true, timeout: 60000 });
  assert.match(await second.$eval('.elsewhere-text', (e) => e.textContent), /open in another tab/);
  await second.click('#play-here-button');
  await first.waitForSelector('#play-here-button', { visible: true, timeout: 20000 });
  assert.match(await first.$eval('.elsewhere-text', (e) => e.textContent), /playing in another tab/);
  assert.equal(await first.evaluate(() => window.tiltstreak.stopped()), true);

  await second.waitForSelector('#start-button', { visible: true, timeout: 20000 });
  await second.click('#start-button');
  await waitFor(second, 'PlayButton');
  await press(second, 'ShopButton');
  await press(second, 'Mint');
  await sleep(300);
  // The second tab bought with the balance the first left; the first writes nothing more.
  const kept = await stored(second);
  assert.equal(kept['settings:gCoin'], 'i:35');
  assert.equal(kept['settings:Mint'], 'i:1');
  await context.close();
});

test('a French browser starts the game in French until the player picks a language, which then wins', async () => {
  const context = await site.browser.createBrowserContext();
  const page = await startGame(context, site.url, { languages: ['fr-CA', 'fr', 'en-US'] });
  const french = await playButtonPixels(page);
  assert.equal((await stored(page))['settings:language'], undefined);
  // The picker starts on French: the next language is Italian.
  await press(page, 'SettingsButton');
  await press(page, 'NextOption');
  await press(page, 'ChangeButton');
  await sleep(1500);
  assert.equal((await stored(page))['settings:language'], 's:Italiano');

  await page.reload();
  await page.waitForSelector('#start-button', { visible: true, timeout: 60000 });
  await page.click('#start-button');
  const italian = await playButtonPixels(page);
  assert.ok(differingPixels(french, italian) > 200, 'the stored Italian lost to the browser\'s French');
  assert.equal((await stored(page))['settings:language'], 's:Italiano');
  assert.deepEqual(page.errors, []);
  await context.close();
});
