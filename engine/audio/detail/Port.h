#pragma once

// What a port provides for the audio module, defined once per port in engine/audio/<port>/ (see
// engine/platform/detail/Port.h for how a port is picked):
//
//   AudioBackend::Open    the output the voices sound on, or null for silence (AudioBackend.h
//                         lists what an opened backend does)

#include "engine/audio/detail/AudioBackend.h"
