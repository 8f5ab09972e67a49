// Measures how fast the player moves for a held tilt, as a phone owner feels it: the page in
// headless chromium shaped as a phone (390 x 844 at three times the pixels), the first run of a
// fresh store (its tutorial keeps the field empty), the phone held the usual way and then its
// right edge lowered by each angle in turn. Prints one row per angle: page pixels per second and
// the seconds it takes to cross the field at that speed.
//
//   node web/tools/tilt-speed.mjs BUNDLE_DIR [--angles 5,10,20,30]
import { launchBrowser, sleep } from './chromium.mjs';
import { startServer } from './serve.mjs';

const usage = 'usage: tilt-speed.mjs BUNDLE_DIR [--angles A,B,...]';
// The hold the stored neutral expects (top edge raised by this many degrees).
const usualBeta = 23.07;

async function measure(dir, angles) {
  const server = await startServer({ dir, port: 0 });
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    const cdp = await page.createCDPSession();
    const tilt = (gamma) => cdp.send('DeviceOrientation.setDeviceOrientationOverride', { alpha: 0, beta: usualBeta, gamma });
    const player = () => page.evaluate(() => ({ at: window.tiltstreak.find('Player'), t: performance.now() }));
    await tilt(0);
    await page.goto(`http://127.0.0.1:${server.address().port}/?seed=7`);
    await page.waitForSelector('#start-button', { visible: true, timeout: 60000 });
    await page.tap('#start-button');
    await page.waitForFunction(() => window.tiltstreak?.steeringDecided, { timeout: 30000 });
    await sleep(1500);
    const play = await page.evaluate(() => window.tiltstreak.find('PlayButton'));
    await page.touchscreen.tap(play.x, play.y);
    await page.waitForFunction(() => window.tiltstreak.state().runActive, { timeout: 30000 });
    const field = await page.evaluate(() => window.innerWidth);
    const rows = [];
    for (const angle of angles) {
      // From the left edge, so the whole width is there to move in.
      await tilt(-45);
      await sleep(2500);
      await tilt(angle);
      await sleep(150);
      const from = await player();
      let to = from;
      // Until it has gone a third of the way, or two seconds: well before it reaches the edge.
      while (to.t - from.t < 2000 && to.at.x - from.at.x < field / 3) {
        await sleep(50);
        to = await player();
      }
      const speed = (to.at.x - from.at.x) / ((to.t - from.t) / 1000);
      rows.push({ angle, speed, crossing: field / speed });
    }
    console.log(`| tilt | px/s | s to cross ${field} px |`);
    console.log('|---|---|---|');
    for (const { angle, speed, crossing } of rows) {
      console.log(`| ${angle}° | ${speed.toFixed(0)} | ${crossing.toFixed(2)} |`);
    }
  } finally {
    await browser.close();
    server.close();
  }
}

const args = process.argv.slice(2);
const anglesAt = args.indexOf('--angles');
const angles = anglesAt >= 0 ? args.splice(anglesAt, 2)[1].split(',').map(Number) : [5, 10, 20, 30];
if (args.length !== 1 || angles.some((angle) => !(angle > 0))) {
  console.error(usage);
  process.exit(2);
}
try {
  await measure(args[0], angles);
} catch (error) {
  console.error(`tilt-speed: ${error.message}`);
  process.exit(1);
}
