#pragma once

// Umbrella header of the audio module: clips, sources, the reverb, the output and the synth.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioReverbFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Sequencer.h"
#include "engine/audio/Signal.h"
#include "engine/audio/Synth.h"
#include "engine/audio/WavFile.h"
