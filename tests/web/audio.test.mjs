// The WebAudio output in chromium: voices report playing exactly while a clip sounds, loop,
// restart, stop, feed the reverb, and the context sleeps and wakes with the page.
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
  const voices = await page.evaluate(() => {
    const make = (clip, loop, pitch = 1) => {
      const voice = audio.createVoice();
      audio.setClip(voice, clip);
      audio.setLoop(voice, loop);
      audio.setPitch(voice, pitch);
      audio.play(voice);
      return voice;
    };
    return {
      once: make(clips.short, false),
      // Twice as fast: the 0.5 s clip is over in 0.25 s.
      fast: make(clips.long, false, 2),
      looped: make(clips.short, true),
      stopped: make(clips.long, false),
    };
  });
  const playing = () => page.evaluate((v) => Object.fromEntries(
    Object.entries(v).map(([name, id]) => [name, audio.isPlaying(id)])), voices);
  assert.deepEqual(await playing(), { once: true, fast: true, looped: true, stopped: true });
  await page.evaluate((v) => audio.stop(v.stopped), voices);
  await wait(700);
  assert.deepEqual(await playing(), { once: false, fast: false, looped: true, stopped: false });
  // Playing again starts over, also a voice that had ended.
  await page.evaluate((v) => audio.play(v.once), voices);
  assert.equal((await playing()).once, true);
  await page.evaluate((v) => audio.setLoop(v.looped, false), voices);
  await wait(700);
  assert.deepEqual(await playing(), { once: false, fast: false, looped: false, stopped: false });
});

test('a voice feeds the reverb until the reverb goes, and the context sleeps and wakes', async () => {
  const result = await page.evaluate(async () => {
    const slot = audio.createReverb();
    const voice = audio.createVoice();
    audio.setClip(voice, clips.long);
    audio.setSend(voice, slot);
    audio.play(voice);
    const fed = audio.voices.get(voice).send === slot;
    audio.destroyReverb(slot);
    const cleared = audio.voices.get(voice).send === 0;
    audio.suspend();
    await new Promise((resolve) => setTimeout(resolve, 200));
    const asleep = audio.context.state;
    audio.resume();
    await new Promise((resolve) => setTimeout(resolve, 200));
    return { fed, cleared, asleep, awake: audio.context.state, impulse: audio.impulse.duration };
  });
  assert.deepEqual({ ...result, impulse: Math.round(result.impulse * 100) / 100 },
    { fed: true, cleared: true, asleep: 'suspended', awake: 'running', impulse: 7.61 });
  assert.deepEqual(page.errors, []);
});
