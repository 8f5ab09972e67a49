// The tilt as the page hands it to the game: deviceorientation's beta and gamma turned to the
// screen's axes, so that whichever way the screen is turned, lowering its right edge reads as
// the right edge lowered; and nothing lost on the way for poses past upright or face down.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { orientationFromUp, screenOrientation, upFromOrientation } from '../../web/host/input.js';

const near = (actual, expected, what) =>
  assert.ok(Math.abs(actual - expected) < 1e-6, `${what}: ${actual} against ${expected}`);

test('a turned screen hears the tilt by its own edges', () => {
  const cases = [
    // device beta, gamma, screen angle -> the beta, gamma a portrait screen would read
    { pose: 'portrait, tipped toward the player', beta: 23.07, gamma: 0, angle: 0, expected: [23.07, 0] },
    { pose: 'portrait, right edge down', beta: 10, gamma: 20, angle: 0, expected: [10, 20] },
    // Top edge to the left: the screen's right edge is the device's bottom edge, so raising the
    // device's top edge lowers the screen's right edge.
    { pose: 'landscape, top edge left, device top raised', beta: 20, gamma: 0, angle: 90, expected: [0, 20] },
    { pose: 'landscape, top edge right, device top lowered', beta: -20, gamma: 0, angle: 270, expected: [0, 20] },
    { pose: 'landscape, top edge left, device right edge down', beta: 0, gamma: 20, angle: 90, expected: [-20, 0] },
    { pose: 'upside down, device top lowered', beta: -23.07, gamma: 0, angle: 180, expected: [23.07, 0] },
  ];
  for (const { pose, beta, gamma, angle, expected } of cases) {
    const heard = screenOrientation(upFromOrientation(beta, gamma), angle);
    near(heard.beta, expected[0], `${pose}: beta`);
    near(heard.gamma, expected[1], `${pose}: gamma`);
  }
});

test('poses past upright and face down keep their "up"', () => {
  const poses = [[0, 0], [89, 10], [120, 0], [-150, 30], [180, 0], [45, -89], [-179, -60]];
  for (const [beta, gamma] of poses) {
    const up = upFromOrientation(beta, gamma);
    const heard = orientationFromUp(up);
    assert.ok(heard.beta >= -90 && heard.beta <= 90, `${beta}, ${gamma}: beta ${heard.beta}`);
    upFromOrientation(heard.beta, heard.gamma).forEach((c, i) => near(c, up[i], `${beta}, ${gamma}: up ${i}`));
  }
  // A reading of any size (devicemotion's gravity, in m/s2) and a zero one.
  const fromGravity = orientationFromUp([0, 3.9, 9.2]);
  near(fromGravity.beta, orientationFromUp([0, 0.39, 0.92]).beta, 'gravity of any size');
  assert.deepEqual(orientationFromUp([0, 0, 0]), { beta: 0, gamma: 0 });
});
