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

// Shows the page at `width` x `height` CSS pixels and `deviceScaleFactor`, once the canvas has
// `canvasRatio` device pixels to a CSS pixel. `at(x, y)` reads the screenshot at canvas pixels.
async function show(width, height, deviceScaleFactor, canvasRatio = deviceScaleFactor) {
  await page.setViewport({ width, height, deviceScaleFactor });
  if (page.url() !== site.url) await page.goto(site.url);
  await page.waitForFunction(
    (w, h) => {
      const [cw, ch] = window.probe?.state().canvas ?? [];
      return cw === w && ch === h;
    }, { timeout: 10000 }, Math.round(width * canvasRatio), Math.round(height * canvasRatio));
  // Two frames drawn at the new size.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  const image = decodePng(await page.screenshot());
  const state = await page.evaluate(() => window.probe.state());
  const scale = deviceScaleFactor / canvasRatio;
  const at = (x, y) => {
    const i = (Math.round(y * scale) * image.width + Math.round(x * scale)) * 4;
    return [...image.rgba.subarray(i, i + 3)];
  };
  return { image, state, at };
}

const close = (actual, expected, what) => {
  assert.ok(actual.every((c, i) => Math.abs(c - expected[i]) <= 3), `${what}: ${actual} against ${expected}`);
};

test('the field is the largest 9:16 box at the canvas\'s pixel size, the spare sides in the frame\'s colour', async () => {
  const shapes = [
    // css width, height, pixel ratio, the canvas's ratio -> field x, y, width, height in its pixels
    { size: [540, 960, 1, 1], field: { x: 0, y: 0, width: 540, height: 960 } },
    { size: [800, 600, 2, 2], field: { x: 462, y: 0, width: 675, height: 1200 } },
    // Past two device pixels to a CSS pixel the canvas stays at two and is scaled up.
    { size: [360, 900, 3, 2], field: { x: 0, y: 260, width: 720, height: 1280 } },
  ];
  for (const { size, field } of shapes) {
    const { state, at, image } = await show(...size);
    assert.equal(image.width, Math.round(size[0] * size[2]));
    assert.deepEqual(state.canvas, [size[0] * size[3], size[1] * size[3]], `canvas for ${size}`);
    assert.deepEqual(state.field, field, `field for ${size}`);
    const cx = field.x + field.width / 2;
    close(at(cx, field.y + field.height * 0.9), [255, 159, 90], `field colour for ${size}`);
    // No black bars: the screen is the game's to its edges, in the colour the frame clears to.
    if (field.x > 0) close(at(field.x / 2, state.canvas[1] / 2), [255, 159, 90], `side bar for ${size}`);
    if (field.y > 0) close(at(state.canvas[0] / 2, field.y / 2), [255, 159, 90], `top bar for ${size}`);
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

test('a frame like the one shown is not drawn again, and the picture stays until one differs', async () => {
  await show(540, 960, 1);
  const frames = () => page.evaluate(() => new Promise((resolve) => {
    let left = 5;
    const step = () => (--left > 0 ? requestAnimationFrame(step) : resolve());
    requestAnimationFrame(step);
  }));
  const before = await page.evaluate(() => window.probe.drawCalls());
  await frames();
  assert.equal(await page.evaluate(() => window.probe.drawCalls()), before, 'no draws for five unchanged frames');
  const { width: w, height: h } = (await page.evaluate(() => window.probe.state())).field;
  const still = decodePng(await page.screenshot());
  const pixel = (image, x, y) => [...image.rgba.subarray((y * image.width + x) * 4, (y * image.width + x) * 4 + 3)];
  close(pixel(still, w * 0.25, h * 0.125), [0, 0, 255], 'the picture still shows');
  // The same batch over a replaced texture is a new picture.
  await page.evaluate(() => window.probe.recolour());
  await frames();
  assert.ok(await page.evaluate(() => window.probe.drawCalls()) > before, 'drawn again');
  close(pixel(decodePng(await page.screenshot()), w * 0.25, h * 0.125), [255, 0, 0], 'the new texture shows');
  assert.deepEqual(page.errors, []);
});

test('page points map to field pixels through the letterbox and the pixel ratio', async () => {
  await show(800, 600, 2);
  const point = await page.evaluate(() => window.probe.toField(400, 300));
  // The page's centre is the field's centre: 675 x 1200 pixels, halved.
  assert.ok(Math.abs(point.x - 337.5) <= 1 && Math.abs(point.y - 600) <= 1, JSON.stringify(point));
  // On a screen of three the canvas holds two device pixels to a CSS pixel: taps still land.
  await show(360, 900, 3, 2);
  const capped = await page.evaluate(() => [window.probe.toField(180, 450), window.probe.toField(0, 130)]);
  assert.ok(Math.abs(capped[0].x - 360) <= 1 && Math.abs(capped[0].y - 640) <= 1, JSON.stringify(capped));
  assert.ok(Math.abs(capped[1].x) <= 1 && Math.abs(capped[1].y) <= 1, JSON.stringify(capped));
  assert.deepEqual(page.errors, []);
});

test('the field keeps inside the safe area: a notch or a rounded corner never covers it or its HUD', async () => {
  const { letterbox } = await import('../../web/host/renderer.js');
  // A 390 x 844 phone at two pixels a CSS pixel, 47 px of notch at the top, 34 at the bottom.
  assert.deepEqual(letterbox(780, 1688, { top: 94, right: 0, bottom: 68, left: 0 }),
    { x: 0, y: 150, width: 780, height: 1387 });
  // Tall insets on a 16:9 screen shrink the field and keep it between them.
  const field = letterbox(1080, 1920, { top: 100, right: 0, bottom: 60, left: 0 });
  assert.ok(field.y >= 100 && field.y + field.height <= 1920 - 60, JSON.stringify(field));
  assert.ok(Math.abs(field.width / field.height - 9 / 16) < 0.01, JSON.stringify(field));
  // Without insets, as before.
  assert.deepEqual(letterbox(540, 960), { x: 0, y: 0, width: 540, height: 960 });
});
