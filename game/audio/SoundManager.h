#pragma once

#include "engine/core/Core.h"

namespace tiltstreak {

/// A bare singleton; a later copy removes its own object.
class SoundManager : public engine::Behaviour {
public:
    static inline engine::Ref<SoundManager> instance;

    void OnCreate() override;
};

}  // namespace tiltstreak
