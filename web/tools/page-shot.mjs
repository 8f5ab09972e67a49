// Takes a screenshot of the page in headless chromium, shaped as a phone (390 x 844 at twice
// the pixels): the game played through the menu's PLAY, the tutorial read, and the phone tilted
// round in circles for a while, so that hazards are on the field.
//
//   node web/tools/page-shot.mjs BUNDLE_DIR OUT.png [--seconds S]
import { launchBrowser, sleep } from './chromium.mjs';
import { startServer } from './serve.mjs';

const usage = 'usage: page-shot.mjs BUNDLE_DIR OUT.png [--seconds S]';

async function shoot(dir, out, seconds) {
  const server = await startServer({ dir, port: 0 });
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 2 });
    const cdp = await page.createCDPSession();
    const tilt = (beta, gamma) => cdp.send('DeviceOrientation.setDeviceOrientationOverride', { alpha: 0, beta, gamma });
    await tilt(23.07, 0);
    await page.goto(`http://127.0.0.1:${server.address().port}/?seed=7`);
    await page.waitForSelector('#start-button', { visible: true, timeout: 60000 });
    await page.click('#start-button');
    await page.waitForFunction(() => window.tiltstreak?.steeringDecided, { timeout: 30000 });
    // The menu's buttons take taps once its panel has come to rest.
    await sleep(1500);
    const play = await page.evaluate(() => window.tiltstreak.find('PlayButton'));
    await page.mouse.click(play.x, play.y, { delay: 50 });
    await page.waitForFunction(() => window.tiltstreak.find('Player'), { timeout: 30000 });
    // The tutorial holds the hazards back until its last box is read.
    // Software GL draws a phone's pixels at a few dozen frames a second; the boxes type slower.
    for (let box = 0; box < 6; box++) {
      await sleep(1500);
      await page.keyboard.press('Space');
    }
    const steps = Math.round(seconds / 0.4);
    for (let step = 0; step < steps; step++) {
      const angle = step * 0.25;
      await tilt(23 + 15 * Math.sin(angle), 15 * Math.cos(angle));
      await sleep(400);
    }
    await page.screenshot({ path: out });
    if (errors.length > 0) throw new Error(`the page failed: ${errors.join('; ')}`);
  } finally {
    await browser.close();
    server.close();
  }
}

const args = process.argv.slice(2);
const secondsAt = args.indexOf('--seconds');
const seconds = secondsAt >= 0 ? Number(args.splice(secondsAt, 2)[1]) : 12;
if (args.length !== 2 || !(seconds > 0)) {
  console.error(usage);
  process.exit(2);
}
try {
  await shoot(args[0], args[1], seconds);
  console.log(args[1]);
} catch (error) {
  console.error(`page-shot: ${error.message}`);
  process.exit(1);
}
