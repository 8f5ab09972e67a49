// A shared replay's link opens the page straight into the replay, in the real game scene with its
// bar; a damaged link is refused with a line on the screen, and the menu comes instead.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { openPage } from './browser.mjs';
import { gameSite, stored, waitFor } from './game.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const link = readFileSync(path.join(root, 'tests/fixtures/replays/window-by-hand.txt'), 'utf8').trim();
const site = gameSite();

async function openAt(fragment) {
  const context = await site.browser.createBrowserContext();
  const page = await openPage(context);
  page.closeAll = () => context.close();
  await page.goto(`${site.url}${fragment}`);
  await page.waitForSelector('#start-button', { visible: true, timeout: 60000 });
  await page.click('#start-button');
  return page;
}

test('a replay link opens the page into the replay, which stores no score', async () => {
  const page = await openAt(`#replay=${link}`);
  try {
    await waitFor(page, 'ReplayBar', 30000);
    await waitFor(page, 'Player');
    const kept = await stored(page);
    assert.ok(!kept['settings:highScore'] || kept['settings:highScore'] === 'i:0', JSON.stringify(kept));
  } finally {
    await page.closeAll();
  }
});

test('a damaged replay link is refused on screen and the menu shows', async () => {
  const page = await openAt(`#replay=${link.slice(0, link.length / 2)}`);
  try {
    await waitFor(page, 'PlayButton', 30000);
    await page.waitForFunction(() => !document.getElementById('notice').hidden &&
      document.getElementById('notice').textContent.includes('replay link'), { timeout: 10000 });
    assert.equal(await page.evaluate(() => window.tiltstreak.find('ReplayBar')), null);
  } finally {
    await page.closeAll();
  }
});
