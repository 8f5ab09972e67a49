#pragma once

#include <string>

#include "engine/core/Core.h"

namespace engine {
class Text;
}

namespace tiltstreak {

/// The on-screen debug label that development builds write to.
class DebugManager : public engine::Behaviour {
public:
    engine::Ref<engine::Text> debugText;
    static inline engine::Ref<DebugManager> Instance;

    /// Adds `debug` as a new line below the label's text.
    void AddLog(const std::string& debug);
    /// Replaces the label's text with `debug`.
    void Log(const std::string& debug);

    void OnCreate() override;
};

}  // namespace tiltstreak
