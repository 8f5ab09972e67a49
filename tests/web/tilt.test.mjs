// Phone poses to the attitude the player's steering reads: flat is neutral, the usual hold
// tipped toward the player reads x = 0.2, and a tilt to one side steers to that side of the
// screen however the screen is turned.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { attitudeFromGravity, toScreenAxes, upFromOrientation } from '../../web/host/input.js';

const attitude = (beta, gamma, angle = 0) =>
  attitudeFromGravity(toScreenAxes(upFromOrientation(beta, gamma), angle));

test('poses read as the attitude the steering expects', () => {
  const near = (actual, expected, what) =>
    assert.ok(Math.abs(actual - expected) < 1e-3, `${what}: ${actual} against ${expected}`);
  const cases = [
    // beta, gamma, screen angle -> quaternion x, y
    { pose: 'flat on the table', beta: 0, gamma: 0, angle: 0, x: 0, y: 0 },
    { pose: 'held tipped 23 degrees toward the player', beta: 23.07, gamma: 0, angle: 0, x: 0.2, y: 0 },
    { pose: 'right edge down 20 degrees', beta: 0, gamma: 20, angle: 0, x: 0, y: Math.sin(10 * Math.PI / 180) },
    { pose: 'left edge down 20 degrees', beta: 0, gamma: -20, angle: 0, x: 0, y: -Math.sin(10 * Math.PI / 180) },
    // Turned to landscape (top edge to the left), the screen's right edge is the device's
    // bottom edge: raising the device's top edge lowers the screen's right edge.
    { pose: 'landscape, screen right edge down', beta: 20, gamma: 0, angle: 90, x: 0, y: Math.sin(10 * Math.PI / 180) },
    { pose: 'landscape the other way, screen right edge down', beta: -20, gamma: 0, angle: 270, x: 0, y: Math.sin(10 * Math.PI / 180) },
    { pose: 'upside down portrait, screen top raised', beta: -23.07, gamma: 0, angle: 180, x: 0.2, y: 0 },
  ];
  for (const { pose, beta, gamma, angle, x, y } of cases) {
    const q = attitude(beta, gamma, angle);
    near(q.x, x, `${pose} x`);
    near(q.y, y, `${pose} y`);
    near(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1, `${pose} unit length`);
  }
});

test('gravity readings of any size, and the degenerate ones', () => {
  // Signed zeros read as zeros.
  const same = (q, expected) => assert.deepEqual(Object.values(q).map((v) => v + 0), expected);
  same(attitudeFromGravity([0, 0, 9.81]), [0, 0, 0, 1]);
  same(attitudeFromGravity([0, 0, 0]), [0, 0, 0, 1]);
  same(attitudeFromGravity([0, 0, -9.81]), [1, 0, 0, 0]);
  const small = attitudeFromGravity([0, 0.39, 0.92]);
  const large = attitudeFromGravity([0, 3.9, 9.2]);
  assert.ok(Math.abs(small.x - large.x) < 1e-6 && small.x > 0.19 && small.x < 0.21);
});
