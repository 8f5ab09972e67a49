#pragma once

#include "engine/core/Core.h"

namespace engine {
class RichText;
}

namespace tiltstreak {

/// Holds the death panel's text label.
class DiePanel : public engine::Behaviour {
public:
    engine::Ref<engine::RichText> dieText;
};

}  // namespace tiltstreak
