// The page in a real browser, around a small module of our own: it loads with no error, shows
// its progress and the start screen, runs the module on the start tap, is installable, and
// opens again with the network gone, its offline copy taken without downloading anything twice.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { launchBrowser, openPage } from './browser.mjs';
import { buildProbeBundle, serve } from './fixtures.mjs';

let site;
let browser;
// Every response the server sent: [path, status].
const served = [];

before(async () => {
  site = await serve(buildProbeBundle());
  site.server.on('request', (request, response) => {
    response.on('finish', () => served.push([new URL(request.url, site.url).pathname, response.statusCode]));
  });
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  site?.server.close();
});

async function startProbe(page) {
  await page.waitForSelector('#start-button', { visible: true, timeout: 30000 });
  assert.equal(await page.$eval('.progress', (bar) => bar.getAttribute('aria-valuenow')), '100');
  await page.click('#start-button');
  await page.waitForFunction(() => document.getElementById('start').hidden, { timeout: 30000 });
}

test('the page loads the module with no error and runs it on the start tap', async () => {
  const page = await openPage(browser);
  await page.goto(site.url);
  await startProbe(page);
  await page.waitForFunction(() => true);
  assert.ok(page.lines.includes('line a=1'), page.lines.join('\n'));
  assert.ok(page.lines.includes('entry Deutsch.txt'), page.lines.join('\n'));
  assert.deepEqual(page.errors.filter((e) => !e.includes('to stderr')), []);
  await page.close();
});

test('the page can be installed to the home screen', async () => {
  const page = await openPage(browser);
  await page.goto(site.url);
  await page.waitForSelector('#start-button', { visible: true, timeout: 30000 });
  await page.evaluate(() => navigator.serviceWorker.ready);
  const cdp = await page.createCDPSession();
  const manifest = await cdp.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, []);
  const installability = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installability.installabilityErrors, []);
  await page.close();
});

test('the first visit downloads each file once, and the page then opens offline', async () => {
  // A profile of its own: nothing cached, no worker yet.
  const context = await browser.createBrowserContext();
  const page = await openPage(context);
  served.length = 0;
  await page.goto(site.url);
  await page.waitForSelector('#start-button', { visible: true, timeout: 30000 });
  await page.evaluate(() => navigator.serviceWorker.ready);
  const list = await page.evaluate(() => fetch('bundle.json').then((response) => response.json()));
  // The worker's copy came from the browser's cache: the content-named files were each sent
  // once, and nothing else in full twice (a revalidation answers 304).
  for (const file of [list.wasm, ...list.files]) {
    assert.deepEqual(served.filter(([at]) => at === `/${file.path}`), [[`/${file.path}`, 200]], file.path);
  }
  const full = served.filter(([, status]) => status === 200).map(([at]) => at);
  assert.deepEqual(full.filter((at, i) => full.indexOf(at) !== i), [], JSON.stringify(served));

  await page.setOfflineMode(true);
  page.errors.length = 0;
  await page.reload();
  await startProbe(page);
  assert.ok(page.lines.includes('line b=2'));
  assert.deepEqual(page.errors.filter((e) => !e.includes('to stderr')), []);
  await page.setOfflineMode(false);
  await context.close();
});
