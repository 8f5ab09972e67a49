// The template port's audio point (engine/audio/detail/Port.h): a port opens its sound output
// here, a class that implements AudioBackend. This stub has none, so the game plays silently.

#include "engine/audio/detail/Port.h"

namespace engine {

std::unique_ptr<AudioBackend> AudioBackend::Open(const AudioSystemDef&, AudioOutput& opened) {
    opened = AudioOutput::Silent;
    return nullptr;
}

}  // namespace engine
