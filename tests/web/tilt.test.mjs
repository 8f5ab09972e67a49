// The tilt as the page hands it to the game: "up" from deviceorientation's beta and gamma, turned
// to the screen's axes, so that whichever way the screen is turned, lowering its right edge reads
// as the right edge lowered.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { toScreenAxes, upFromOrientation } from '../../web/host/input.js';

const near = (actual, expected, what) =>
  assert.ok(Math.abs(actual - expected) < 1e-6, `${what}: ${actual} against ${expected}`);

test('a turned screen hears the tilt by its own edges', () => {
  const cases = [
    // device beta, gamma, screen angle -> the beta, gamma of the same "up" on a portrait screen
    { pose: 'portrait, tipped toward the player', beta: 23.07, gamma: 0, angle: 0, expected: [23.07, 0] },
    { pose: 'portrait, right edge down', beta: 10, gamma: 20, angle: 0, expected: [10, 20] },
    // Top edge to the left: the screen's right edge is the device's bottom edge, so raising the
    // device's top edge lowers the screen's right edge.
    { pose: 'landscape, top edge left, device top raised', beta: 20, gamma: 0, angle: 90, expected: [0, 20] },
    { pose: 'landscape, top edge right, device top lowered', beta: -20, gamma: 0, angle: 270, expected: [0, 20] },
    { pose: 'landscape, top edge left, device right edge down', beta: 0, gamma: 20, angle: 90, expected: [-20, 0] },
    { pose: 'upside down, device top lowered', beta: -23.07, gamma: 0, angle: 180, expected: [23.07, 0] },
    { pose: 'held upright', beta: 90, gamma: 0, angle: 0, expected: [90, 0] },
  ];
  for (const { pose, beta, gamma, angle, expected } of cases) {
    const heard = toScreenAxes(upFromOrientation(beta, gamma), angle);
    upFromOrientation(...expected).forEach((c, i) => near(heard[i], c, `${pose}: up ${i}`));
  }
  // Held upright, the earth's up runs along the top edge.
  upFromOrientation(90, 0).forEach((c, i) => near(c, [0, 1, 0][i], `upright: up ${i}`));
});
