// The game's sound through WebAudio. The game names its clips and voices by id: a clip becomes an
// AudioBuffer, a voice a gain node that a fresh buffer source feeds at each play (its pitch the
// source's playback rate), and a voice marked for the reverb also feeds the one reverb, whose wet
// signal joins the dry mix as an effect send does. Browsers start sound only after a gesture, so
// the context is made on the start tap and resumed whenever the page comes back.
import { impulseResponse, psychotic } from './reverb.js';

// Longest excursion of the swept delay in front of the convolver at full modulation depth:
// a few milliseconds, a wobble of a few cents at the preset's slow rate.
const modulationSeconds = 0.003;

export class AudioOutput {
  constructor() {
    this.context = null;
    // id -> { samples, sampleRate, buffer }; samples are dropped once the buffer exists.
    this.clips = new Map();
    // id -> { gain, pitch, loop, node, source, sent: whether it feeds the reverb }
    this.voices = new Map();
    this.masterGain = 1;
    this.reverbInput = null;
  }

  /// Makes (or wakes) the audio context; call inside a user gesture. False without WebAudio.
  start() {
    if (!this.context) {
      const Context = globalThis.AudioContext ?? globalThis.webkitAudioContext;
      if (!Context) {
        console.warn('this browser has no WebAudio; the game stays silent');
        return false;
      }
      this.context = new Context({ latencyHint: 'interactive' });
      this.master = this.context.createGain();
      this.master.gain.value = this.masterGain;
      this.master.connect(this.context.destination);
    }
    this.resume();
    return true;
  }

  resume() {
    if (this.context && this.context.state !== 'running') {
      this.context.resume().catch(() => {});
    }
  }

  suspend() {
    if (this.context && this.context.state === 'running') this.context.suspend().catch(() => {});
  }

  /// The level of the whole mix.
  setMaster(gain) {
    this.masterGain = gain;
    if (this.master) this.master.gain.value = gain;
  }

  /// Clip `id` from mono float samples (-1..1, copied: the game's memory may move).
  setClip(id, samples, sampleRate) {
    this.clips.set(id, { samples: Float32Array.from(samples), sampleRate, buffer: null });
  }

  freeClip(id) {
    this.clips.delete(id);
  }

  buffer(clip) {
    if (!clip.buffer) {
      const frames = Math.max(1, clip.samples.length);
      const buffer = this.context.createBuffer(1, frames, clip.sampleRate);
      const channel = buffer.getChannelData(0);
      // Louder samples are clipped, as the desktop's output clips them.
      for (let i = 0; i < clip.samples.length; i++) channel[i] = Math.max(-1, Math.min(1, clip.samples[i]));
      clip.buffer = buffer;
      clip.samples = null;
    }
    return clip.buffer;
  }

  voice(id) {
    let voice = this.voices.get(id);
    if (!voice) {
      voice = { gain: 1, pitch: 1, loop: false, node: null, source: null, sent: false };
      this.voices.set(id, voice);
    }
    if (this.context && !voice.node) {
      voice.node = this.context.createGain();
      voice.node.connect(this.master);
    }
    return voice;
  }

  /// Starts `clip` on voice `id` from its beginning, stopping what the voice played.
  play(id, clip, gain, pitch, loop, reverb) {
    this.stop(id);
    const voice = this.voice(id);
    this.apply(voice, gain, pitch, loop, reverb);
    const found = this.clips.get(clip);
    // Before the start tap there is nothing to hear; the game keeps time on its own clock.
    if (!found || !this.context) return;
    const source = this.context.createBufferSource();
    source.buffer = this.buffer(found);
    source.loop = voice.loop;
    source.playbackRate.value = voice.pitch;
    source.connect(voice.node);
    source.onended = () => {
      if (voice.source === source) voice.source = null;
      source.disconnect();
    };
    source.start();
    voice.source = source;
  }

  /// Changes a voice while it plays, or for its next start.
  set(id, gain, pitch, loop, reverb) {
    this.apply(this.voice(id), gain, pitch, loop, reverb);
  }

  apply(voice, gain, pitch, loop, reverb) {
    voice.gain = gain;
    voice.pitch = pitch;
    voice.loop = loop;
    if (voice.node) voice.node.gain.value = gain;
    if (voice.source) {
      voice.source.playbackRate.value = pitch;
      // A loop switched off lets the clip play out to its end.
      voice.source.loop = loop;
    }
    if (voice.node && voice.sent !== reverb) {
      if (reverb) voice.node.connect(this.reverb());
      else voice.node.disconnect(this.reverbInput);
      voice.sent = reverb;
    }
  }

  stop(id) {
    const voice = this.voices.get(id);
    const source = voice?.source;
    if (!source) return;
    voice.source = null;
    source.onended = null;
    try {
      source.stop();
    } catch {
      // never started
    }
    source.disconnect();
  }

  /// True while voice `id` has a clip sounding.
  isPlaying(id) {
    return Boolean(this.voices.get(id)?.source);
  }

  // The "Psychotic" reverb's input, built the first time a voice is sent to it.
  reverb() {
    if (this.reverbInput) return this.reverbInput;
    const context = this.context;
    const channels = impulseResponse(context.sampleRate, psychotic);
    const impulse = context.createBuffer(channels.length, channels[0].length, context.sampleRate);
    channels.forEach((data, c) => impulse.copyToChannel(data, c));
    const input = context.createGain();
    const delay = context.createDelay(0.05);
    delay.delayTime.value = 0.01;
    const sweep = context.createOscillator();
    sweep.frequency.value = 1 / psychotic.modulationTime;
    const depth = context.createGain();
    depth.gain.value = modulationSeconds * psychotic.modulationDepth;
    sweep.connect(depth).connect(delay.delayTime);
    sweep.start();
    const convolver = context.createConvolver();
    // The response carries the preset's own levels.
    convolver.normalize = false;
    convolver.buffer = impulse;
    input.connect(delay).connect(convolver).connect(this.master);
    this.impulse = impulse;
    this.reverbInput = input;
    return input;
  }
}
