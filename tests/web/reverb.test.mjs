// The music reverb's impulse response keeps the preset's figures: how long it rings, that the
// highs die first, and how loud the tail and the reflections are.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { impulseResponse, measuredDecayTime, psychotic } from '../../web/host/reverb.js';

const rate = 48000;

function onePole(data, hz) {
  const a = Math.exp((-2 * Math.PI * hz) / rate);
  const out = new Float32Array(data.length);
  let y = 0;
  for (let i = 0; i < data.length; i++) out[i] = y = (1 - a) * data[i] + a * y;
  return out;
}

function energy(data, from, to) {
  let sum = 0;
  for (let i = from; i < to; i++) sum += data[i] * data[i];
  return sum;
}

test('the response rings for the preset decay time with the highs dying first', () => {
  const [left, right] = impulseResponse(rate);
  const lateStart = Math.round(rate * (psychotic.reflectionsDelay + psychotic.lateReverbDelay));
  assert.notDeepEqual(left.subarray(lateStart, lateStart + 64), right.subarray(lateStart, lateStart + 64),
    'the two channels are not one signal, so the tail sounds wide');
  const smooth = onePole(left, 12000);
  const lows = measuredDecayTime(onePole(left, 300), rate, lateStart);
  const highs = measuredDecayTime(left.map((v, i) => v - smooth[i]), rate, lateStart);
  assert.ok(Math.abs(lows - psychotic.decayTime) < 0.03 * psychotic.decayTime, `low band T60 ${lows}`);
  assert.ok(highs < lows - 0.2, `high band T60 ${highs} against ${lows}`);
});

test('tail and early reflections carry the preset levels, with silence before the reflections', () => {
  const [left] = impulseResponse(rate);
  const reflectionsStart = Math.round(rate * psychotic.reflectionsDelay);
  const lateStart = Math.round(rate * (psychotic.reflectionsDelay + psychotic.lateReverbDelay));
  assert.equal(energy(left, 0, reflectionsStart), 0);
  const close = (actual, expected) => Math.abs(actual - expected) < 0.02 * expected;
  const reflections = energy(left, reflectionsStart, lateStart);
  const tail = energy(left, lateStart, left.length);
  assert.ok(close(tail, (psychotic.gain * psychotic.lateReverbGain) ** 2), `tail ${tail}`);
  assert.ok(reflections > 0.5 * (psychotic.gain * psychotic.reflectionsGain) ** 2 &&
    reflections <= (psychotic.gain * psychotic.reflectionsGain) ** 2 * 1.001, `reflections ${reflections}`);
});
