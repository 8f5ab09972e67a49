// The WebGL2 renderer in chromium, checked by its pixels: the 9:16 field letterboxed at the
// screen's real pixel size in any shape, straight-alpha textures blended as the desktop blends
// them, draw order kept across texture changes, a freed texture drawing nothing, and the
// pointer mapped into the field.
import assert from 'node:assert/strict';
import { copyFileSync, cpSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';

import { launchBrowser, openPage } from './browser.mjs';
import { serve, tempDir } from './fixtures.mjs';
import { decodePng } from './png.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
let site;
let browser;
let page;

before(async () => {
  const dir = tempDir('renderer');
  cpSync(path.join(here, '..', '..', 'web', 'host'), dir, { recursive: true });
  copyFileSync(path.join(here, 'fixtures', 'renderer.html'), path.join(dir, 'index.html'));
  site = await serve(dir);
  browser = await launchBrowser();
  page = await openPage(browser);
});

after(async () => {
  await browser?.close();
  site?.server.close();
});

async function show(width, height, deviceScaleFactor) {
  await page.setViewport({ width, height, deviceScaleFactor });
  if (page.url() !== site.url) await page.goto(site.url);
  await page.waitForFunction(
    (w, h) => {
      const [cw, ch] = window.probe?.state().canvas ?? [];
      return cw === w && ch === h;
    }, { timeout: 10000 }, Math.round(width * deviceScaleFactor), Math.round(height * deviceScaleFactor));
  // Two frames drawn at the new size.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  const image = decodePng(await page.screenshot());
  const state = await page.evaluate(() => window.probe.state());
  const at = (x, y) => {
    const i = (Math.round(y) * image.width + Math.round(x)) * 4;
    return [...image.rgba.subarray(i, i + 3)];
  };
  return { image, state, at };
}

const close = (actual, expected, what) => {
  assert.ok(actual.every((c, i) => Math.abs(c - expected[i]) <= 3), `${what}: ${actual} against ${expected}`);
};

test('the field is the largest 9:16 box at the real pixel size, with bars on the spare sides', async () => {
  const shapes = [
    // css width, height, pixel ratio -> field x, y, width, height in device pixels
    { size: [540, 960, 1], field: { x: 0, y: 0, width: 540, height: 960 } },
    { size: [800, 600, 2], field: { x: 462, y: 0, width: 675, height: 1200 } },
    { size: [360, 900, 3], field: { x: 0, y: 390, width: 1080, height: 1920 } },
  ];
  for (const { size, field } of shapes) {
    const { state, at, image } = await show(...size);
    assert.equal(image.width, Math.round(size[0] * size[2]));
    assert.deepEqual(state.field, field, `field for ${size}`);
    const cx = field.x + field.width / 2;
    close(at(cx, field.y + field.height * 0.9), [255, 159, 90], `field colour for ${size}`);
    if (field.x > 0) close(at(field.x / 2, image.height / 2), [0, 0, 0], `side bar for ${size}`);
    if (field.y > 0) close(at(image.width / 2, field.y / 2), [0, 0, 0], `top bar for ${size}`);
    // The game hears the size it draws at.
    assert.deepEqual(state.resizes.at(-1), [field.width, field.height]);
  }
});

test('textures blend by their straight alpha, and later draws cover earlier ones', async () => {
  const { state, at } = await show(540, 960, 1);
  const { width: w, height: h } = state.field;
  close(at(w * 0.25, h * 0.125), [0, 0, 255], 'opaque texel');
  // Half-transparent white over the field colour.
  close(at(w * 0.75, h * 0.125), [255, 207, 172], 'half-transparent texel');
  close(at(w * 0.125, h * 0.625), [0, 255, 0], 'untextured triangles');
  close(at(w * 0.375, h * 0.625), [0, 0, 255], 'a textured draw after an untextured one');
  close(at(w * 0.75, h * 0.875), [255, 159, 90], 'a freed texture draws nothing');
});

test('page points map to field pixels through the letterbox and the pixel ratio', async () => {
  await show(800, 600, 2);
  const point = await page.evaluate(() => window.probe.toField(400, 300));
  // The page's centre is the field's centre: 675 x 1200 pixels, halved.
  assert.ok(Math.abs(point.x - 337.5) <= 1 && Math.abs(point.y - 600) <= 1, JSON.stringify(point));
  assert.deepEqual(page.errors, []);
});
