// The page's frame loop with the browser's clocks stood in for: a frame every repaint while the
// picture moves, a frame every tenth of a second once it has stood still (none while the page is
// hidden), and input or a new picture bringing back every repaint at once.
import assert from 'node:assert/strict';
import { afterEach, beforeEach, mock, test } from 'node:test';

import { FrameLoop, restAfterFrames, restFrameMs } from '../../web/host/frame-loop.js';

let repaints;
let clock;

beforeEach(() => {
  repaints = [];
  clock = 0;
  globalThis.requestAnimationFrame = (callback) => repaints.push(callback);
  globalThis.performance ??= {};
  mock.method(performance, 'now', () => clock);
  mock.timers.enable({ apis: ['setTimeout'] });
});

afterEach(() => {
  mock.timers.reset();
  mock.restoreAll();
  delete globalThis.requestAnimationFrame;
});

// One repaint of the page, 16 ms after the last.
function repaint() {
  clock += 16;
  const due = repaints;
  repaints = [];
  for (const callback of due) callback(clock);
}

function wait(ms) {
  clock += ms;
  mock.timers.tick(ms);
}

// A game whose frames are still while `moving` is false; `times` records when frames ran.
function game() {
  const state = { moving: false, stopped: false, times: [] };
  state.loop = new FrameLoop((now) => {
    if (state.stopped) return null;
    state.times.push(now);
    return !state.moving;
  });
  return state;
}

test('still frames put the loop at rest, where a timer runs a frame every tenth of a second', () => {
  const g = game();
  g.loop.start();
  for (let i = 0; i < restAfterFrames; i++) repaint();
  assert.equal(g.times.length, restAfterFrames);
  assert.ok(g.loop.resting);
  assert.equal(repaints.length, 0, 'no repaint asked for at rest');
  repaint();
  assert.equal(g.times.length, restAfterFrames);
  wait(restFrameMs - 1);
  assert.equal(g.times.length, restAfterFrames);
  wait(1);
  assert.equal(g.times.length, restAfterFrames + 1);
  assert.equal(g.times.at(-1), clock, 'the frame gets the time it runs at');
  wait(restFrameMs);
  assert.equal(g.times.length, restAfterFrames + 2);
});

test('a frame that draws something new, or input, brings back a frame every repaint', () => {
  const g = game();
  g.loop.start();
  for (let i = 0; i < restAfterFrames; i++) repaint();
  // A timer's frame that moves: the next frame comes with the next repaint.
  g.moving = true;
  wait(restFrameMs);
  assert.ok(!g.loop.resting);
  assert.equal(repaints.length, 1);
  repaint();
  repaint();
  assert.equal(g.times.length, restAfterFrames + 3);

  // At rest again; a tap wakes it at once, and the pending timer runs no extra frame.
  g.moving = false;
  for (let i = 0; i < restAfterFrames; i++) repaint();
  assert.ok(g.loop.resting);
  const before = g.times.length;
  g.loop.wake();
  assert.equal(repaints.length, 1);
  repaint();
  wait(restFrameMs);
  assert.equal(g.times.length, before + 1);
  assert.equal(repaints.length, 1, 'every repaint again after a wake');
  // A wake while frames already run every repaint asks for no second one.
  g.loop.wake();
  assert.equal(repaints.length, 1);
});

test('a hidden page at rest runs no frame until it repaints again', () => {
  const g = game();
  g.loop.start();
  for (let i = 0; i < restAfterFrames; i++) repaint();
  globalThis.document = { hidden: true };
  try {
    wait(5 * restFrameMs);
    assert.equal(g.times.length, restAfterFrames);
    assert.equal(repaints.length, 1, 'it waits for the next repaint');
  } finally {
    delete globalThis.document;
  }
  repaint();
  assert.equal(g.times.length, restAfterFrames + 1);
});

test('a frame that stops the game ends the loop, at rest or not', () => {
  const g = game();
  g.loop.start();
  repaint();
  g.stopped = true;
  repaint();
  assert.equal(repaints.length, 0);
  wait(10 * restFrameMs);
  assert.equal(g.times.length, 1);
});
