#pragma once

#include <map>
#include <vector>

#include "engine/core/Core.h"

namespace engine {
class Animator;
}

namespace tiltstreak {

/// Shows the player's health as three bars; a regained point brings back the bar hidden last.
class HealthManager : public engine::Behaviour {
public:
    static inline engine::Ref<HealthManager> Instance;
    std::map<int, int> decreaseBarOrder;
    std::map<int, int> increaseBarOrder;
    std::vector<engine::Ref<engine::Animator>> bars;
    int decreaseIndex = 0;
    int increaseIndex = 0;

    /// Hides the next bar ("disappear").
    void DecreaseBar();
    /// Shows the bar hidden last ("appear").
    void IncreaseBar();

    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace tiltstreak
