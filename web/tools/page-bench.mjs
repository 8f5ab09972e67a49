// Measures what a phone pays for the page, in headless chromium with an empty profile at
// 390 x 844 CSS pixels. It measures; nothing passes or fails.
//
//   node web/tools/page-bench.mjs [BUNDLE_DIR] [--only transfer,start,busy,menu] [--seconds S]
//                                 [--pixel-ratio R] [--cpu-slowdown N]
//
// BUNDLE_DIR defaults to build-web/bundle (scripts/web --no-serve builds it), served by
// web/tools/serve.mjs on loopback.
// - transfer: the bytes the server sends (headers and bodies, counted on its sockets, so the
//   page's and the service worker's requests alike) on a first visit until the worker holds its
//   offline copy, on a repeat visit, and on a start with the network off; with every request.
// - start: from navigation to the start button showing, and to the menu after tapping it at
//   once, on loopback and on a slow 4G line (CDP network emulation: 1.6 Mbit/s down, 750 kbit/s
//   up, 150 ms round trip; the service worker's requests get the same conditions).
// - busy: a run (the menu's PLAY, the phone held still, seed 7) at a pixel ratio of R (default
//   3) with the CPU slowed N times (CDP; default 4): frames a second and the share of frames
//   over 20 ms and 34 ms, from the times of animation frames, and the canvas's pixel size.
// - menu: the menu standing still after its panel has come to rest, at pixel ratio R: the main
//   thread's busy time per second (CDP Performance.getMetrics TaskDuration) and the game's
//   frames per second.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { launchBrowser, sleep, waitUntil } from './chromium.mjs';
import { startServer } from './serve.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const usage = 'usage: page-bench.mjs [BUNDLE_DIR] [--only transfer,start,busy,menu] [--seconds S] ' +
  '[--pixel-ratio R] [--cpu-slowdown N]';
const sections = ['transfer', 'start', 'busy', 'menu'];
const phone = { width: 390, height: 844 };
/// The slow 4G line, in CDP's units (bytes per second, milliseconds).
const slow4g = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };

function parseArgs(argv) {
  const options = { dir: path.join(root, 'build-web', 'bundle'), only: sections, seconds: 10, pixelRatio: 3, slowdown: 4 };
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === '--only' && argv[i + 1]) {
      options.only = argv[++i].split(',');
      const unknown = options.only.filter((name) => !sections.includes(name));
      if (unknown.length > 0) throw new Error(`no section "${unknown.join(', ')}"\n${usage}`);
    } else if (argv[i] === '--seconds' && Number(argv[i + 1]) > 0) {
      options.seconds = Number(argv[++i]);
    } else if (argv[i] === '--pixel-ratio' && Number(argv[i + 1]) > 0) {
      options.pixelRatio = Number(argv[++i]);
    } else if (argv[i] === '--cpu-slowdown' && Number(argv[i + 1]) >= 1) {
      options.slowdown = Number(argv[++i]);
    } else if (!argv[i].startsWith('--')) {
      options.dir = path.resolve(argv[i]);
    } else {
      throw new Error(`unexpected argument "${argv[i]}"\n${usage}`);
    }
  }
  return options;
}

/// The bundle's server, counting what it sends on every connection and listing the requests.
async function countingServer(dir) {
  const server = await startServer({ dir, port: 0 });
  const sockets = new Set();
  let requests = [];
  server.on('connection', (socket) => {
    socket.countedFrom = 0;
    sockets.add(socket);
  });
  server.on('request', (request, response) => {
    const started = request.socket.bytesWritten;
    response.on('finish', () => {
      requests.push({
        path: request.url,
        status: response.statusCode,
        encoding: response.getHeader('content-encoding') ?? '',
        bytes: request.socket.bytesWritten - started,
      });
    });
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    /// Starts counting afresh.
    mark() {
      for (const socket of sockets) socket.countedFrom = socket.bytesWritten;
      requests = [];
    },
    sent() {
      let bytes = 0;
      for (const socket of sockets) bytes += socket.bytesWritten - socket.countedFrom;
      return { bytes, requests: [...requests] };
    },
    close() {
      server.closeAllConnections?.();
      server.close();
    },
  };
}

// Runs `measure(site, browser)` on the bundle's counting server and a browser of its own (an
// empty profile), and closes both after it.
async function withSite(dir, measure) {
  const site = await countingServer(dir);
  const browser = await launchBrowser();
  try {
    return await measure(site, browser);
  } finally {
    await browser.close();
    site.close();
  }
}

// Waits until the server has sent nothing for `quietMs` (the worker may still be filling its
// cache after the page is up).
async function settle(site, quietMs = 1500, limitMs = 120000) {
  const started = Date.now();
  let last = -1;
  let since = Date.now();
  while (Date.now() - started < limitMs) {
    await sleep(100);
    const { bytes } = site.sent();
    if (bytes !== last) {
      last = bytes;
      since = Date.now();
    } else if (Date.now() - since >= quietMs) {
      return;
    }
  }
}

async function openPhonePage(browser, { pixelRatio = 1 } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ ...phone, deviceScaleFactor: pixelRatio });
  page.failures = [];
  page.on('pageerror', (error) => page.failures.push(error.message));
  const cdp = await page.createCDPSession();
  await cdp.send('DeviceOrientation.setDeviceOrientationOverride', { alpha: 0, beta: 23.07, gamma: 0 });
  return { page, cdp };
}

async function tapStartAndWaitForMenu(page) {
  await page.waitForSelector('#start-button', { visible: true, timeout: 90000 });
  await page.click('#start-button');
  await waitUntil(page, () => window.tiltstreak?.find('PlayButton'), null, 'the menu', { timeout: 90000, polling: 20 });
}

async function workerReady(page) {
  await page.evaluate(async () => {
    if (!('serviceWorker' in navigator)) return;
    // The page registers its worker once it has loaded; wait for that, then for it to be active.
    for (let i = 0; i < 200 && !(await navigator.serviceWorker.getRegistration()); i++) {
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    await navigator.serviceWorker.ready;
  });
}

function describeRequests(requests) {
  const byPath = new Map();
  for (const request of requests) {
    const key = `${request.path} ${request.status}${request.encoding ? ` ${request.encoding}` : ''}`;
    const seen = byPath.get(key) ?? { count: 0, bytes: 0 };
    seen.count++;
    seen.bytes += request.bytes;
    byPath.set(key, seen);
  }
  return [...byPath].sort(([, a], [, b]) => b.bytes - a.bytes)
    .map(([key, { count, bytes }]) => `    ${key}: ${count > 1 ? `${count} x, ` : ''}${bytes} B`).join('\n');
}

async function measureTransfer(dir) {
  return withSite(dir, async (site, browser) => {
    const lines = [];
    const report = (what, sent, extra = '') => {
      lines.push(`  ${what}: ${(sent.bytes / 1e6).toFixed(3)} MB in ${sent.requests.length} responses${extra}`);
      lines.push(describeRequests(sent.requests));
    };
    let { page } = await openPhonePage(browser);
    site.mark();
    await page.goto(site.url);
    await tapStartAndWaitForMenu(page);
    await workerReady(page);
    await settle(site);
    report('first visit, page and service worker', site.sent());
    await page.close();

    ({ page } = await openPhonePage(browser));
    site.mark();
    await page.goto(site.url);
    await tapStartAndWaitForMenu(page);
    await settle(site);
    report('repeat visit', site.sent());

    site.mark();
    const failed = [];
    page.on('requestfailed', (request) => failed.push(request.url()));
    await page.setOfflineMode(true);
    await page.reload();
    let reached = 'the menu';
    try {
      await tapStartAndWaitForMenu(page);
    } catch (error) {
      reached = `not the menu (${error.message})`;
    }
    await sleep(1000);
    report('start offline', site.sent(), `; reached ${reached}; ${failed.length} requests failed` +
      `${failed.length ? ` (${[...new Set(failed.map((url) => new URL(url).pathname))].join(', ')})` : ''}`);
    await page.setOfflineMode(false);
    if (page.failures.length > 0) lines.push(`  page errors: ${page.failures.join('; ')}`);
    return lines.join('\n');
  });
}

// Gives every service worker that starts the same network conditions as the page.
function throttleWorkers(browser, conditions) {
  browser.on('targetcreated', async (target) => {
    if (target.type() !== 'service_worker') return;
    try {
      const session = await target.createCDPSession();
      await session.send('Network.enable');
      await session.send('Network.emulateNetworkConditions', conditions);
    } catch {
      // the worker may already be gone
    }
  });
}

async function measureStart(dir, name, conditions) {
  return withSite(dir, async (site, browser) => {
    if (conditions) throttleWorkers(browser, conditions);
    const { page, cdp } = await openPhonePage(browser);
    if (conditions) {
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', conditions);
    }
    site.mark();
    const navigated = Date.now();
    page.goto(site.url).catch(() => {});
    await page.waitForSelector('#start-button', { visible: true, timeout: 120000 });
    const button = (Date.now() - navigated) / 1000;
    const atButton = site.sent().bytes;
    await page.click('#start-button');
    await waitUntil(page, () => window.tiltstreak?.find('PlayButton'), null, 'the menu', { timeout: 120000, polling: 20 });
    const menu = (Date.now() - navigated) / 1000;
    return `  ${name}: start button ${button.toFixed(2)} s, menu ${menu.toFixed(2)} s ` +
      `(sent by then: ${(atButton / 1e6).toFixed(3)} MB and ${(site.sent().bytes / 1e6).toFixed(3)} MB)`;
  });
}

async function startRun(page) {
  await tapStartAndWaitForMenu(page);
  // The menu's buttons take taps once its panel has come to rest.
  await sleep(1500);
  const play = await page.evaluate(() => window.tiltstreak.find('PlayButton'));
  await page.mouse.click(play.x, play.y, { delay: 50 });
  await waitUntil(page, () => window.tiltstreak.state().runActive, null, 'the run', { timeout: 90000, polling: 20 });
}

// The times of the next animation frames over `seconds`, as the page sees them.
async function frameTimes(page, seconds) {
  return page.evaluate((ms) => new Promise((resolve) => {
    const times = [];
    const step = (now) => {
      times.push(now);
      if (now - times[0] < ms) requestAnimationFrame(step);
      else resolve(times);
    };
    requestAnimationFrame(step);
  }), seconds * 1000);
}

async function measureBusy(dir, seconds, pixelRatio, slowdown) {
  return withSite(dir, async (site, browser) => {
    const { page, cdp } = await openPhonePage(browser, { pixelRatio });
    await page.goto(`${site.url}?seed=7`);
    await startRun(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    await sleep(1000);
    const before = await page.evaluate(() => window.tiltstreak.frameStats().total);
    const times = await frameTimes(page, seconds);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    const after = await page.evaluate(() => ({
      frames: window.tiltstreak.frameStats(),
      state: window.tiltstreak.state(),
      canvas: [document.getElementById('game').width, document.getElementById('game').height],
    }));
    const gaps = times.slice(1).map((t, i) => t - times[i]);
    const span = (times[times.length - 1] - times[0]) / 1000;
    const over = (ms) => (100 * gaps.filter((gap) => gap > ms).length / gaps.length).toFixed(1);
    const sorted = [...gaps].sort((a, b) => a - b);
    return `  run at pixel ratio ${pixelRatio}, CPU ${slowdown}x slower: ${(gaps.length / span).toFixed(1)} frames/s over ` +
      `${span.toFixed(1)} s, ${over(20)} % of frames over 20 ms, ${over(34)} % over 34 ms, ` +
      `p99 ${sorted[Math.floor(0.99 * (sorted.length - 1))].toFixed(1)} ms; canvas ` +
      `${after.canvas.join(' x ')}; the game's frame (wasm + submit, last ${after.frames.count}): ` +
      `mean ${after.frames.mean.toFixed(2)} ms, p99 ${after.frames.p99.toFixed(2)} ms; ` +
      `game frames ${after.frames.total - before}; run still on: ${after.state.runActive}`;
  });
}

async function measureMenu(dir, seconds, pixelRatio) {
  return withSite(dir, async (site, browser) => {
    const { page, cdp } = await openPhonePage(browser, { pixelRatio });
    await page.goto(site.url);
    await tapStartAndWaitForMenu(page);
    // Past the panel's entrance and the steering notice.
    await sleep(8000);
    await cdp.send('Performance.enable', { timeDomain: 'timeTicks' });
    const metric = async () => {
      const { metrics } = await cdp.send('Performance.getMetrics');
      const named = Object.fromEntries(metrics.map(({ name, value }) => [name, value]));
      const stats = await page.evaluate(() => window.tiltstreak.frameStats());
      return { ...named, frames: stats.total, stats };
    };
    const first = await metric();
    await sleep(seconds * 1000);
    const last = await metric();
    const span = last.Timestamp - first.Timestamp;
    const perSecond = (name) => ((last[name] - first[name]) / span * 1000).toFixed(1);
    return `  still menu at pixel ratio ${pixelRatio}: main thread busy ${perSecond('TaskDuration')} ms/s ` +
      `(script ${perSecond('ScriptDuration')} ms/s, layout and style ` +
      `${((last.LayoutDuration + last.RecalcStyleDuration - first.LayoutDuration - first.RecalcStyleDuration) / span * 1000).toFixed(1)} ms/s), ` +
      `game frames ${((last.frames - first.frames) / span).toFixed(1)}/s over ${span.toFixed(1)} s, ` +
      `each (wasm + submit, last ${last.stats.count}) mean ${last.stats.mean.toFixed(3)} ms, of it the ` +
      `submit ${last.stats.submit.mean.toFixed(3)} ms`;
  });
}

try {
  const options = parseArgs(process.argv.slice(2));
  const browser = await launchBrowser();
  console.log(`${await browser.version()}, bundle ${options.dir}`);
  await browser.close();
  if (options.only.includes('transfer')) {
    console.log('transfer (bytes the server sent):');
    console.log(await measureTransfer(options.dir));
  }
  if (options.only.includes('start')) {
    console.log('start (from navigation):');
    console.log(await measureStart(options.dir, 'loopback', null));
    console.log(await measureStart(options.dir, 'slow 4G', slow4g));
  }
  if (options.only.includes('busy')) {
    console.log('busy run:');
    console.log(await measureBusy(options.dir, options.seconds, options.pixelRatio, options.slowdown));
  }
  if (options.only.includes('menu')) {
    console.log('still menu:');
    console.log(await measureMenu(options.dir, options.seconds, options.pixelRatio));
  }
} catch (error) {
  console.error(`page-bench: ${error.message}`);
  process.exit(1);
}
