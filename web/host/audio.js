// The game's sound through WebAudio: clips become AudioBuffers, a voice is a gain node that a
// fresh buffer source feeds at each play (with the voice's pitch as its playback rate and its
// loop flag), and a voice sent to a reverb slot also feeds that slot's convolver. Browsers start
// sound only after a gesture, so the context is made on the start tap and resumed whenever the
// page comes back.
import { impulseResponse, psychotic } from './reverb.js';

// Longest excursion of the swept delay in front of the convolver at full modulation depth:
// a few milliseconds, a wobble of a few cents at the preset's slow rate.
const modulationSeconds = 0.003;

export class AudioOutput {
  constructor() {
    this.context = null;
    this.clips = new Map();
    this.voices = new Map();
    this.reverbs = new Map();
    this.nextId = 1;
    this.listenerGain = 1;
    this.impulse = null;
  }

  /// Makes (or wakes) the audio context; call inside a user gesture.
  start() {
    if (!this.context) {
      const Context = globalThis.AudioContext ?? globalThis.webkitAudioContext;
      if (!Context) {
        console.warn('this browser has no WebAudio; the game stays silent');
        return;
      }
      this.context = new Context({ latencyHint: 'interactive' });
      this.master = this.context.createGain();
      this.master.gain.value = this.listenerGain;
      this.master.connect(this.context.destination);
      // Voices and clips made before the tap get their nodes now.
      for (const clip of this.clips.values()) this.makeBuffer(clip);
      for (const voice of this.voices.values()) this.makeVoiceNodes(voice);
      for (const reverb of this.reverbs.values()) this.makeReverbNodes(reverb);
      for (const voice of this.voices.values()) this.applySend(voice);
    }
    this.resume();
  }

  resume() {
    if (this.context && this.context.state !== 'running') {
      this.context.resume().catch(() => {});
    }
  }

  suspend() {
    if (this.context && this.context.state === 'running') this.context.suspend().catch(() => {});
  }

  get sampleRate() {
    return this.context?.sampleRate ?? 48000;
  }

  setListenerGain(gain) {
    this.listenerGain = gain;
    if (this.master) this.master.gain.value = gain;
  }

  /// A clip from interleaved float samples (-1..1); returns its id.
  createClip(samples, channels, sampleRate) {
    const id = this.nextId++;
    const clip = { samples: new Float32Array(samples), channels, sampleRate, buffer: null };
    this.clips.set(id, clip);
    this.makeBuffer(clip);
    return id;
  }

  destroyClip(id) {
    this.clips.delete(id);
  }

  makeBuffer(clip) {
    if (!this.context || clip.buffer) return;
    const frames = Math.max(1, Math.floor(clip.samples.length / clip.channels));
    const buffer = this.context.createBuffer(clip.channels, frames, clip.sampleRate);
    for (let c = 0; c < clip.channels; c++) {
      const channel = buffer.getChannelData(c);
      // Samples beyond -1..1 are clipped, as the desktop's output clips them.
      for (let i = 0; i < frames; i++) {
        channel[i] = Math.max(-1, Math.min(1, clip.samples[i * clip.channels + c]));
      }
    }
    clip.buffer = buffer;
  }

  createVoice() {
    const id = this.nextId++;
    const voice = { clip: 0, gain: 1, pitch: 1, loop: false, send: 0, source: null, playing: false, node: null };
    this.voices.set(id, voice);
    this.makeVoiceNodes(voice);
    return id;
  }

  makeVoiceNodes(voice) {
    if (!this.context || voice.node) return;
    voice.node = this.context.createGain();
    voice.node.gain.value = voice.gain;
    voice.node.connect(this.master);
  }

  destroyVoice(id) {
    const voice = this.voices.get(id);
    if (!voice) return;
    this.stop(id);
    voice.node?.disconnect();
    this.voices.delete(id);
  }

  setClip(id, clip) {
    const voice = this.voices.get(id);
    if (voice) voice.clip = clip;
  }

  setGain(id, gain) {
    const voice = this.voices.get(id);
    if (!voice) return;
    voice.gain = gain;
    if (voice.node) voice.node.gain.value = gain;
  }

  setPitch(id, pitch) {
    const voice = this.voices.get(id);
    if (!voice) return;
    voice.pitch = pitch;
    if (voice.source) voice.source.playbackRate.value = pitch;
  }

  setLoop(id, loop) {
    const voice = this.voices.get(id);
    if (!voice) return;
    voice.loop = loop;
    if (voice.source) voice.source.loop = loop;
  }

  /// Plays the voice's clip from its start, also when it is playing.
  play(id) {
    const voice = this.voices.get(id);
    if (!voice) return;
    this.stop(id);
    const clip = this.clips.get(voice.clip);
    if (!clip) return;
    voice.playing = true;
    if (!this.context) {
      // Before the start tap there is no sound; a one-shot counts as heard at once.
      voice.playing = voice.loop;
      return;
    }
    this.makeBuffer(clip);
    const source = this.context.createBufferSource();
    source.buffer = clip.buffer;
    source.loop = voice.loop;
    source.playbackRate.value = voice.pitch;
    source.connect(voice.node);
    source.onended = () => {
      if (voice.source === source) {
        voice.source = null;
        voice.playing = false;
      }
    };
    source.start();
    voice.source = source;
  }

  stop(id) {
    const voice = this.voices.get(id);
    if (!voice) return;
    voice.playing = false;
    const source = voice.source;
    voice.source = null;
    if (source) {
      source.onended = null;
      try {
        source.stop();
      } catch {
        // never started
      }
      source.disconnect();
    }
  }

  isPlaying(id) {
    return this.voices.get(id)?.playing ?? false;
  }

  /// Feeds the voice to reverb `slot` as well as to the mix (0: to none).
  setSend(id, slot) {
    const voice = this.voices.get(id);
    if (!voice) return;
    voice.send = slot;
    this.applySend(voice);
  }

  applySend(voice) {
    if (!voice.node) return;
    voice.node.disconnect();
    voice.node.connect(this.master);
    const reverb = this.reverbs.get(voice.send);
    if (reverb?.input) voice.node.connect(reverb.input);
  }

  createReverb() {
    const id = this.nextId++;
    const reverb = { input: null, nodes: [] };
    this.reverbs.set(id, reverb);
    this.makeReverbNodes(reverb);
    return id;
  }

  makeReverbNodes(reverb) {
    if (!this.context || reverb.input) return;
    const context = this.context;
    if (!this.impulse) {
      const channels = impulseResponse(context.sampleRate, psychotic);
      this.impulse = context.createBuffer(channels.length, channels[0].length, context.sampleRate);
      channels.forEach((data, c) => this.impulse.copyToChannel(data, c));
    }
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
    convolver.buffer = this.impulse;
    input.connect(delay).connect(convolver).connect(this.master);
    reverb.input = input;
    reverb.nodes = [input, delay, sweep, depth, convolver];
  }

  destroyReverb(id) {
    const reverb = this.reverbs.get(id);
    if (!reverb) return;
    for (const voice of this.voices.values()) {
      if (voice.send === id) {
        voice.send = 0;
        this.applySend(voice);
      }
    }
    for (const node of reverb.nodes) {
      if (node.stop) node.stop();
      node.disconnect();
    }
    this.reverbs.delete(id);
  }
}
