// Measures what a frame of a run costs inside the page: the game's wasm frame together with the
// WebGL calls it makes, timed with performance.now() around each frame, over 600 frames of a
// run in headless chromium (software GL). It measures; nothing passes or fails.
//
//   node web/tools/frame-time.mjs [BUNDLE_DIR] [--frames-before N] [--viewport WxH]
//
// BUNDLE_DIR defaults to build-web/bundle (scripts/web --no-serve builds it). The run is the
// game scene reached through the menu's PLAY, the phone held still in the usual way, seed 7.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { launchBrowser, sleep, waitUntil } from './chromium.mjs';
import { startServer } from './serve.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const usage = 'usage: frame-time.mjs [BUNDLE_DIR] [--frames-before N] [--viewport WxH]';

function parseArgs(argv) {
  const options = { dir: path.join(root, 'build-web', 'bundle'), framesBefore: 120, width: 540, height: 960 };
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === '--frames-before' && /^\d+$/.test(argv[i + 1] ?? '')) {
      options.framesBefore = Number(argv[++i]);
    } else if (argv[i] === '--viewport' && /^\d+x\d+$/.test(argv[i + 1] ?? '')) {
      [options.width, options.height] = argv[++i].split('x').map(Number);
    } else if (!argv[i].startsWith('--')) {
      options.dir = path.resolve(argv[i]);
    } else {
      throw new Error(`unexpected argument "${argv[i]}"\n${usage}`);
    }
  }
  return options;
}

async function measure({ dir, framesBefore, width, height }) {
  const server = await startServer({ dir, port: 0 });
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width, height });
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    const cdp = await page.createCDPSession();
    await cdp.send('DeviceOrientation.setDeviceOrientationOverride', { alpha: 0, beta: 23.07, gamma: 0 });
    await page.goto(`http://127.0.0.1:${server.address().port}/?seed=7`);
    await page.waitForSelector('#start-button', { visible: true, timeout: 60000 });
    await page.click('#start-button');
    await waitUntil(page, () => window.tiltstreak?.find('PlayButton'), null, 'the menu');
    // The menu's buttons take taps once its panel has come to rest.
    await sleep(1500);
    const play = await page.evaluate(() => window.tiltstreak.find('PlayButton'));
    await page.mouse.click(play.x, play.y, { delay: 50 });
    await waitUntil(page, () => window.tiltstreak.state().runActive, null, 'the run');
    const start = await page.evaluate(() => window.tiltstreak.frameStats().total);
    // A few frames into the run first, then 600 more, so the ring holds only frames of play.
    const target = start + framesBefore + 600;
    const started = await page.evaluate(() => performance.now());
    await waitUntil(page, (t) => window.tiltstreak.frameStats().total >= t, target, '600 frames', { timeout: 120000 });
    const result = await page.evaluate((s) => ({
      stats: window.tiltstreak.frameStats(),
      seconds: (performance.now() - s) / 1000,
      state: window.tiltstreak.state(),
      renderer: (() => {
        const gl = document.createElement('canvas').getContext('webgl2');
        const info = gl?.getExtension('WEBGL_debug_renderer_info');
        return info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : 'unknown';
      })(),
    }), started);
    if (errors.length > 0) throw new Error(`the page failed: ${errors.join('; ')}`);
    return { ...result, frames: target - start, version: await browser.version() };
  } finally {
    await browser.close();
    server.close();
  }
}

try {
  const options = parseArgs(process.argv.slice(2));
  const { stats, seconds, state, renderer, frames, version } = await measure(options);
  const ms = (value) => value.toFixed(3);
  console.log(`frame in page (wasm + WebGL submit), last ${stats.count} of ${frames} frames of a run ` +
    `at ${options.width}x${options.height}: mean ${ms(stats.mean)} ms, p50 ${ms(stats.p50)}, ` +
    `p99 ${ms(stats.p99)}, max ${ms(stats.max)}; of which the WebGL submit: mean ` +
    `${ms(stats.submit.mean)} ms, p50 ${ms(stats.submit.p50)}, p99 ${ms(stats.submit.p99)}, ` +
    `max ${ms(stats.submit.max)}; ${(frames / seconds).toFixed(1)} frames/s; ` +
    `run still on: ${state.runActive}; ${version}, ${renderer}`);
} catch (error) {
  console.error(`frame-time: ${error.message}`);
  process.exit(1);
}
