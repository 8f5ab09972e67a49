// The real game in headless chromium, played as on a phone: the start tap shows the menu, PLAY
// starts a run steered by the tilt (DevTools' orientation override), the calibration makes a new
// hold the neutral one, leaving the page pauses the run until the player continues, the back
// button pauses rather than leaving, and a screenshot of the run shows the field as the game
// draws it.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { find, gameSite, press, sleep, startGame, state, tilt, waitFor, waitForState } from './game.mjs';
import { decodePng } from './png.mjs';

// The usual hold, tipped toward the player: what the stored neutral expects.
const usualHold = [23.07, 0];
const site = gameSite();

// Each test plays in a browser context of its own: a fresh store, as on a first visit.
async function freshGame(options) {
  const context = await site.browser.createBrowserContext();
  const page = await startGame(context, `${site.url}?seed=7`, options);
  page.closeAll = () => context.close();
  return page;
}

async function playRun(page) {
  await press(page, 'PlayButton');
  await waitFor(page, 'Player');
  await waitForState(page, (s) => s.runActive, 'the run starts after its countdown');
}

// Pixels the player moved, in page pixels, while the phone is held at `pose` for `ms`.
async function moveWhileHeld(page, pose, ms = 1000) {
  await tilt(page, ...pose);
  // The new pose reaches the player's speed a frame or two later.
  await sleep(200);
  const from = await find(page, 'Player');
  await sleep(ms);
  const to = await find(page, 'Player');
  return { dx: to.x - from.x, dy: to.y - from.y };
}

test('the page loads with no console error, the start tap shows the menu and PLAY starts a run', async () => {
  const page = await freshGame({ pose: usualHold });
  assert.equal(await page.evaluate(() => window.tiltstreak.steering()), 0, 'a sensor answered: tilt steers');
  assert.deepEqual(await state(page), { gameState: 0, runActive: false });
  await playRun(page);
  // The run is heard: its music plays, and went through the reverb during the countdown.
  const sound = await page.evaluate(() => window.tiltstreak.sound());
  assert.ok(sound.state === 'running' && sound.voices >= 1 && sound.reverb, JSON.stringify(sound));
  assert.deepEqual(page.errors, []);

  // The phone's tilt steers: each way moves the player to that side of the screen, and held as
  // usual it stays where it is.
  const cases = [
    { pose: [23.07, 25], toward: 'right', check: ({ dx }) => dx > 40 },
    { pose: [23.07, -25], toward: 'left', check: ({ dx }) => dx < -40 },
    { pose: [5, 0], toward: 'the top (top edge lowered)', check: ({ dy }) => dy < -30 },
    { pose: [40, 0], toward: 'the bottom (top edge raised)', check: ({ dy }) => dy > 30 },
    { pose: usualHold, toward: 'nowhere (the usual hold)', check: ({ dx, dy }) => Math.hypot(dx, dy) < 5 },
  ];
  for (const { pose, toward, check } of cases) {
    const moved = await moveWhileHeld(page, pose);
    assert.ok(check(moved), `tilted toward ${toward}: moved ${JSON.stringify(moved)}`);
  }
  assert.deepEqual(page.errors, []);
  // The game's info lines are there for whoever opens the debug level; the console shows only
  // what goes wrong.
  const said = page.lines.map((line, i) => ({ line, kind: page.kinds[i] }));
  assert.ok(said.some(({ line, kind }) => /GAMESTATE/.test(line) && kind === 'debug'), JSON.stringify(said));
  // (DevTools itself says at info level that its orientation override wants a reload.)
  const devTools = /^A reload is required so that the existing AbsoluteOrientationSensor/;
  assert.deepEqual(said.filter(({ line, kind }) => (kind === 'log' || kind === 'info') && !devTools.test(line)), []);
  await page.closeAll();
});

test('calibrating makes the way the phone is held the neutral tilt', async () => {
  const page = await freshGame({ pose: usualHold });
  await playRun(page);
  const oddHold = [45, -15];
  const before = await moveWhileHeld(page, oddHold);
  assert.ok(Math.hypot(before.dx, before.dy) > 30, `the odd hold steers before: ${JSON.stringify(before)}`);

  await press(page, 'PauseButton');
  await waitForState(page, (s) => s.gameState === 1, 'the pause button pauses');
  await press(page, 'CalibrateButton');
  await press(page, 'ContinueButton');
  await waitForState(page, (s) => s.runActive, 'the run goes on after its countdown');
  const after = await moveWhileHeld(page, oddHold);
  assert.ok(Math.hypot(after.dx, after.dy) < 5, `the odd hold is neutral now: ${JSON.stringify(after)}`);
  const right = await moveWhileHeld(page, [45, 10]);
  assert.ok(right.dx > 40, `a tilt from there still steers: ${JSON.stringify(right)}`);
  assert.deepEqual(page.errors, []);
  await page.closeAll();
});

test('with "zero at countdown" on, the hold during the countdown becomes the neutral tilt', async () => {
  const page = await freshGame({ pose: usualHold });
  // The switch of the controls page as it stores it, turned on at an earlier visit.
  await page.evaluate(() => localStorage.setItem('tiltstreak:settings:tiltZeroAtCountdown', 's:on'));
  await page.reload();
  await page.waitForSelector('#start-button', { visible: true, timeout: 60000 });
  await page.click('#start-button');
  const oddHold = [45, -15];
  await tilt(page, ...oddHold);
  await playRun(page);
  // The player may reach the corner, and stand still there, before the countdown ends.
  await page.waitForFunction(() => !window.tiltstreak.find('Countdown'), { timeout: 20000 });
  // The player drove into the bottom left corner while the countdown ran (the new neutral is set
  // at its end). The usual hold is a tilt now: top edge lowered and right edge lowered from the
  // countdown's hold, so the player leaves the corner up and to the right.
  const out = await moveWhileHeld(page, usualHold);
  assert.ok(out.dx > 20 && out.dy < -20, `the usual hold steers now: ${JSON.stringify(out)}`);
  await tilt(page, ...oddHold);
  await sleep(1500);
  const still = await moveWhileHeld(page, oddHold);
  assert.ok(Math.hypot(still.dx, still.dy) < 5, `the countdown's hold is neutral: ${JSON.stringify(still)}`);
  await page.closeAll();
});

test('hiding the page pauses the run, and it stays paused until the player continues', async () => {
  const page = await freshGame({ pose: usualHold });
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.grantPermissions', { origin: new URL(site.url).origin, permissions: ['wakeLockScreen'] });
  assert.equal(await page.evaluate(() => window.tiltstreak.keptAwake()), false, 'awake in the menu');
  await playRun(page);
  // The screen stays on while a run is played, and may sleep while it is paused.
  await page.waitForFunction(() => window.tiltstreak.keptAwake(), { timeout: 5000 });
  const other = await page.browserContext().newPage();
  await other.bringToFront();
  await page.waitForFunction(() => document.visibilityState === 'hidden');
  await page.bringToFront();
  await page.waitForFunction(() => document.visibilityState === 'visible');
  assert.deepEqual(await state(page), { gameState: 1, runActive: false });
  assert.equal(await page.evaluate(() => window.tiltstreak.keptAwake()), false, 'awake while paused');

  // Paused, the tilt moves nothing and time stands still.
  await tilt(page, 23.07, 30);
  const at = await find(page, 'Player');
  await sleep(1500);
  assert.deepEqual(await find(page, 'Player'), at);
  assert.deepEqual(await state(page), { gameState: 1, runActive: false });

  await press(page, 'ContinueButton');
  await waitForState(page, (s) => s.gameState === 0 && s.runActive, 'continue plays on after the countdown');
  await sleep(500);
  assert.ok((await find(page, 'Player')).x > at.x + 30, 'the player moves again');
  assert.deepEqual(page.errors, []);
  await page.closeAll();
});

test('the back button pauses the run and continues it, and the page stays', async () => {
  const page = await freshGame({ pose: usualHold });
  await playRun(page);
  const address = page.url();
  await page.goBack();
  await waitForState(page, (s) => s.gameState === 1, 'back pauses the run');
  await page.goBack();
  await waitForState(page, (s) => s.gameState === 0 && s.runActive, 'back again continues it');
  assert.equal(page.url(), address);
  assert.deepEqual(page.errors, []);
  await page.closeAll();
});

test('a screenshot of the run shows the field in the colours the game draws', async () => {
  const page = await freshGame({ pose: usualHold });
  await playRun(page);
  await sleep(1000);
  const player = await find(page, 'Player');
  const image = decodePng(await page.screenshot());
  const at = (x, y) => {
    const i = (Math.round(y) * image.width + Math.round(x)) * 4;
    return [...image.rgba.subarray(i, i + 3)];
  };
  // Far from blank: the background, the platform, the HUD and the player are many colours.
  const colours = new Set();
  for (let i = 0; i < image.rgba.length; i += 4 * 97) {
    colours.add((image.rgba[i] >> 4) << 8 | (image.rgba[i + 1] >> 4) << 4 | image.rgba[i + 2] >> 4);
  }
  assert.ok(colours.size > 40, `only ${colours.size} colours on screen`);
  // The field's colour fills the corner (the camera's background), and the player wears the
  // first colour of the shop, "Coral" (#FF7F6B), beside its face.
  const clear = await page.evaluate(() => window.tiltstreak.clearColour());
  const corner = at(8, image.height - 8);
  assert.ok(corner.every((c, i) => Math.abs(c - Math.round(clear[i] * 255)) <= 12),
    `corner ${corner} against the clear colour ${clear}`);
  const body = at(player.x - 22, player.y);
  assert.ok(Math.abs(body[0] - 0xff) <= 12 && Math.abs(body[1] - 0x7f) <= 16 && Math.abs(body[2] - 0x6b) <= 16,
    `the player's body is ${body}`);
  await page.closeAll();
});

test('a phone turned on its side pauses the run and asks to be turned upright', async () => {
  const phone = { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
  const page = await freshGame({ pose: usualHold, viewport: phone });
  await playRun(page);
  await page.setViewport({ ...phone, width: 844, height: 390 });
  await page.waitForSelector('#turn', { visible: true, timeout: 5000 });
  assert.match(await page.$eval('#turn', (turn) => turn.textContent), /[Tt]urn your phone/);
  await waitForState(page, (s) => s.gameState === 1, 'the run pauses on its side');
  // Upright again the screen goes, and the run waits for the player's continue.
  await page.setViewport(phone);
  await page.waitForSelector('#turn', { hidden: true, timeout: 5000 });
  await sleep(1000);
  assert.deepEqual(await state(page), { gameState: 1, runActive: false });
  assert.deepEqual(page.errors, []);
  await page.closeAll();
});
