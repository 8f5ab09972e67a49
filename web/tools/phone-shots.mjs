// Screenshots of the game in headless chromium as a phone or tablet owner sees it, one set per
// screen shape: the menu, a run, the death panel, the shop, the phone on its side and the notice
// of a touch screen without a tilt sensor. Each shape plays in a fresh store, seed 7, the tilt
// through the DevTools orientation override.
//
//   node web/tools/phone-shots.mjs BUNDLE_DIR OUT_DIR [--shapes 390x844x3,360x800x3,768x1024x2]
//
// Writes OUT_DIR/<shape>-<screen>.png and prints each path.
import path from 'node:path';
import { mkdirSync } from 'node:fs';

import { launchBrowser, sleep } from './chromium.mjs';
import { startServer } from './serve.mjs';

const usage = 'usage: phone-shots.mjs BUNDLE_DIR OUT_DIR [--shapes WxHxR,...]';
const usualHold = [23.07, 0];

async function openGame(browser, url, viewport, pose) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  const cdp = await page.createCDPSession();
  page.tilt = (beta, gamma) => cdp.send('DeviceOrientation.setDeviceOrientationOverride', { alpha: 0, beta, gamma });
  if (pose) await page.tilt(...pose);
  await page.goto(url);
  await page.waitForSelector('#start-button', { visible: true, timeout: 60000 });
  await page.tap('#start-button');
  await page.waitForFunction(() => window.tiltstreak?.steeringDecided, { timeout: 30000 });
  page.closeAll = () => context.close();
  return page;
}

// Taps the active object `name` once it has stood still (menu pages slide in).
async function press(page, name, timeout = 20000) {
  const until = Date.now() + timeout;
  let last = null;
  for (;;) {
    const at = await page.evaluate((n) => window.tiltstreak.find(n), name);
    if (at && last && Math.abs(at.x - last.x) < 0.5 && Math.abs(at.y - last.y) < 0.5) {
      await page.touchscreen.tap(at.x, at.y);
      return;
    }
    if (Date.now() > until) throw new Error(`${name} did not show`);
    last = at;
    await sleep(200);
  }
}

const state = (page) => page.evaluate(() => window.tiltstreak.state());

async function shootShape(browser, url, [width, height, ratio], out) {
  const viewport = { width, height, deviceScaleFactor: ratio, isMobile: true, hasTouch: true };
  const name = `${width}x${height}x${ratio}`;
  const shots = [];
  const shoot = async (page, screen) => {
    const file = path.join(out, `${name}-${screen}.png`);
    console.error(`${name}: ${screen}`);
    await page.screenshot({ path: file });
    shots.push(file);
  };

  const page = await openGame(browser, url, viewport, usualHold);
  await sleep(2000);
  await shoot(page, 'menu');
  await press(page, 'ShopButton');
  await sleep(1500);
  await shoot(page, 'shop');
  await press(page, 'ShopBackButton');
  await sleep(1000);
  await press(page, 'PlayButton');
  await page.waitForFunction(() => window.tiltstreak.state().runActive, { timeout: 30000 });
  // Through the tutorial's boxes, then round in circles while hazards come.
  for (let box = 0; box < 3; box++) {
    await sleep(2500);
    await page.touchscreen.tap(width / 2, height * 0.8);
  }
  for (let step = 0; step < 20; step++) {
    const angle = step * 0.35;
    await page.tilt(23 + 12 * Math.sin(angle), 12 * Math.cos(angle));
    await sleep(300);
  }
  await shoot(page, 'run');
  // On its side.
  await page.setViewport({ ...viewport, width: height, height: width });
  await sleep(1500);
  await shoot(page, 'landscape');
  await page.setViewport(viewport);
  await sleep(1000);
  await press(page, 'ContinueButton');
  // Held still in the middle of the field until a hazard ends the run.
  await page.tilt(...usualHold);
  const until = Date.now() + 180000;
  while (Date.now() < until) {
    const now = await state(page);
    if (!now.runActive && now.gameState === 0) break;
    await sleep(500);
  }
  await sleep(5000);
  await shoot(page, 'death');
  await page.closeAll();

  const noSensor = await openGame(browser, url, viewport, null);
  await sleep(1000);
  await shoot(noSensor, 'no-sensor');
  await noSensor.closeAll();
  return shots;
}

const args = process.argv.slice(2);
const shapesAt = args.indexOf('--shapes');
const shapes = (shapesAt >= 0 ? args.splice(shapesAt, 2)[1] : '390x844x3,360x800x3,768x1024x2')
  .split(',').map((shape) => shape.split('x').map(Number));
if (args.length !== 2 || shapes.some((shape) => shape.length !== 3 || shape.some((n) => !(n > 0)))) {
  console.error(usage);
  process.exit(2);
}
const [dir, out] = args;
mkdirSync(out, { recursive: true });
const server = await startServer({ dir, port: 0 });
const browser = await launchBrowser();
try {
  const url = `http://127.0.0.1:${server.address().port}/?seed=7`;
  for (const shape of shapes) {
    for (const file of await shootShape(browser, url, shape, out)) console.log(file);
  }
} catch (error) {
  console.error(`phone-shots: ${error.message}`);
  process.exitCode = 1;
} finally {
  await browser.close();
  server.close();
}
