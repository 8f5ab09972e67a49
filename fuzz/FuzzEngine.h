#pragma once

#include "app/GameEngine.h"

namespace fuzz {

/// The headless engine without sound, which the component targets drive frame by frame.
inline tiltstreak::GameEngineDef SilentEngine() {
    tiltstreak::GameEngineDef def;
    def.audio = engine::AudioOutput::Silent;
    return def;
}

/// One stage per process: building an engine for every input would drown out the parser's cost.
template <class Stage>
Stage& TheStage() {
    static Stage stage;
    return stage;
}

}  // namespace fuzz
