// The WebAudio output in chromium: voices sound exactly while their clip plays, loop, restart,
// stop, feed the reverb and leave it, and the context sleeps and wakes with the page.
import assert from 'node:assert/strict';
import { copyFileSync, cpSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';

import { launchBrowser, openPage } from './browser.mjs';
import { serve, tempDir } from './fixtures.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
let site;
let browser;
let page;

before(async () => {
  const dir = tempDir('audio');
  cpSync(path.join(here, '..', '..', 'web', 'host'), dir, { recursive: true });
  copyFileSync(path.join(here, 'fixtures', 'audio.html'), path.join(dir, 'index.html'));
  site = await serve(dir);
  browser = await launchBrowser();
  page = await openPage(browser);
  await page.goto(site.url);
  await page.click('#start');
  await page.waitForFunction(() => window.audio?.context?.state === 'running', { timeout: 10000 });
});

after(async () => {
  await browser?.close();
  site?.server.close();
});

const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

test('a voice plays while its clip sounds, loops, restarts and stops', async () => {
  const voices = { once: 1, fast: 2, looped: 3, stopped: 4 };
  await page.evaluate((v) => {
    audio.play(v.once, clips.short, 1, 1, false, false);
    // Twice as fast: the 0.5 s clip is over in 0.25 s.
    audio.play(v.fast, clips.long, 1, 2, false, false);
    audio.play(v.looped, clips.short, 1, 1, true, false);
    audio.play(v.stopped, clips.long, 1, 1, false, false);
  }, voices);
  const playing = () => page.evaluate((v) => Object.fromEntries(
    Object.entries(v).map(([name, id]) => [name, audio.isPlaying(id)])), voices);
  assert.deepEqual(await playing(), { once: true, fast: true, looped: true, stopped: true });
  await page.evaluate((v) => audio.stop(v.stopped), voices);
  await wait(700);
  assert.deepEqual(await playing(), { once: false, fast: false, looped: true, stopped: false });
  // Playing again starts over, also a voice that had ended; a loop switched off plays out.
  await page.evaluate((v) => {
    audio.play(v.once, clips.short, 1, 1, false, false);
    audio.set(v.looped, 1, 1, false, false);
  }, voices);
  assert.equal((await playing()).once, true);
  await wait(700);
  assert.deepEqual(await playing(), { once: false, fast: false, looped: false, stopped: false });
});

test('a voice feeds the reverb while it asks to, and the context sleeps and wakes', async () => {
  const result = await page.evaluate(async () => {
    // The reverb's input hears the voice: an analyser behind it shows signal only while sent.
    const level = async () => {
      const analyser = audio.context.createAnalyser();
      audio.reverbInput.connect(analyser);
      await new Promise((resolve) => setTimeout(resolve, 150));
      const data = new Float32Array(analyser.fftSize);
      analyser.getFloatTimeDomainData(data);
      audio.reverbInput.disconnect(analyser);
      return Math.max(...data.map(Math.abs));
    };
    audio.play(9, clips.long, 1, 1, true, true);
    const sent = await level();
    audio.set(9, 1, 1, true, false);
    const dry = await level();
    audio.stop(9);
    audio.suspend();
    await new Promise((resolve) => setTimeout(resolve, 200));
    const asleep = audio.context.state;
    audio.resume();
    await new Promise((resolve) => setTimeout(resolve, 200));
    return { sent: sent > 0.1, dry: dry === 0, asleep, awake: audio.context.state, impulse: audio.impulse.duration };
  });
  assert.deepEqual({ ...result, impulse: Math.round(result.impulse * 100) / 100 },
    { sent: true, dry: true, asleep: 'suspended', awake: 'running', impulse: 7.61 });
  assert.deepEqual(page.errors, []);
});
