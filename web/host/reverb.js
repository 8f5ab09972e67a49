// The music's reverb as an impulse response built from the same preset figures the desktop's
// OpenAL reverb uses ("Psychotic"), for a ConvolverNode. Convolution rather than a network of
// delays: the browser runs it natively off the main thread, and a response made from the figures
// decays exactly as they say, low and high band each at its own rate. What a fixed response
// cannot do, the slow pitch wobble of the preset's modulation, the audio graph adds with a
// swept delay in front of it.

/// The preset's figures (EFX units: gains linear, times in seconds, references in Hz).
export const psychotic = {
  density: 0.0625,
  diffusion: 0.5,
  gain: 0.3162,
  gainHF: 0.8404,
  decayTime: 7.56,
  decayHFRatio: 0.91,
  reflectionsGain: 0.4864,
  reflectionsDelay: 0.02,
  lateReverbGain: 2.4378,
  lateReverbDelay: 0.03,
  modulationTime: 4.0,
  modulationDepth: 1.0,
  hfReference: 5000,
};

// Amplitude falls by 60 dB over the decay time: exp(-ln(1000) t / T).
const ln1000 = Math.log(1000);

// A small deterministic noise source, so every page builds the same response.
function noise(seed) {
  let state = seed >>> 0;
  return () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state / 2147483648 - 1;
  };
}

/// Channels of the response at `sampleRate`: an array of Float32Arrays, as long as the decay.
/// Discrete early reflections at the reflections delay, then a two-band noise tail from the late
/// delay on; the tail's energy is (gain x late gain) squared and the reflections' (gain x
/// reflections gain) squared, so a unit impulse in gives the preset's levels out.
export function impulseResponse(sampleRate, preset = psychotic, channels = 2) {
  const length = Math.ceil(sampleRate * (preset.reflectionsDelay + preset.lateReverbDelay + preset.decayTime));
  const lateStart = Math.round(sampleRate * (preset.reflectionsDelay + preset.lateReverbDelay));
  const lowRate = ln1000 / preset.decayTime;
  const highRate = ln1000 / (preset.decayTime * preset.decayHFRatio);
  // One-pole split at the HF reference: the low band passes, the high band is the rest.
  const split = Math.exp(-2 * Math.PI * preset.hfReference / sampleRate);
  // Sparse early taps: fewer, further apart, at low density.
  const tapCount = Math.max(2, Math.round(4 + 12 * preset.density));
  const out = [];
  for (let channel = 0; channel < channels; channel++) {
    const data = new Float32Array(length);
    const random = noise(0x9e3779b9 + channel * 7919);
    let low = 0;
    for (let i = lateStart; i < length; i++) {
      const white = random();
      low = (1 - split) * white + split * low;
      const high = white - low;
      const t = (i - lateStart) / sampleRate;
      data[i] = low * Math.exp(-lowRate * t) + high * preset.gainHF * Math.exp(-highRate * t);
    }
    scaleEnergy(data, lateStart, length, (preset.gain * preset.lateReverbGain) ** 2);
    const reflectionsStart = Math.round(sampleRate * preset.reflectionsDelay);
    const spread = Math.max(1, lateStart - reflectionsStart);
    const tapGain = (preset.gain * preset.reflectionsGain) / Math.sqrt(tapCount);
    for (let tap = 0; tap < tapCount; tap++) {
      const at = reflectionsStart + Math.floor(((tap + 0.5 + 0.4 * random()) / tapCount) * spread);
      data[at] += tapGain * (random() < 0 ? -1 : 1) * (1 - 0.5 * preset.diffusion * (tap / tapCount));
    }
    out.push(data);
  }
  return out;
}

function scaleEnergy(data, start, end, energy) {
  let sum = 0;
  for (let i = start; i < end; i++) sum += data[i] * data[i];
  const scale = sum > 0 ? Math.sqrt(energy / sum) : 0;
  for (let i = start; i < end; i++) data[i] *= scale;
}

/// Reverberation time (seconds to fall 60 dB) of `data` from `start`, measured on its backward
/// energy integral between -5 and -35 dB, as acoustics measures a room.
export function measuredDecayTime(data, sampleRate, start = 0) {
  const remaining = new Float64Array(data.length - start + 1);
  for (let i = data.length - 1; i >= start; i--) {
    remaining[i - start] = remaining[i - start + 1] + data[i] * data[i];
  }
  const total = remaining[0];
  const at = (db) => remaining.findIndex((e) => e <= total * 10 ** (db / 10));
  const from = at(-5);
  const to = at(-35);
  return ((to - from) / sampleRate) * 2;
}
