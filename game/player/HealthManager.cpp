/*
 * Animates the health bars with two linked cursors. Hiding a bar makes it the next to appear, and
 * showing one makes it the next to hide, while the order maps supply the other cursor's step.
 */
#include "game/player/HealthManager.h"

#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"

namespace tiltstreak {

namespace {

int Next(const std::map<int, int>& order, int index) {
    auto it = order.find(index);
    return it == order.end() ? 0 : it->second;
}

void Trigger(const std::vector<engine::Ref<engine::Animator>>& bars, int index,
             std::string_view name) {
    if (index >= 0 && static_cast<size_t>(index) < bars.size() && bars[static_cast<size_t>(index)])
        bars[static_cast<size_t>(index)]->SetTrigger(name);
}

}  // namespace

void HealthManager::OnCreate() {
    Instance = this;
}

void HealthManager::OnFirstFrame() {
    decreaseBarOrder = {{0, 2}, {2, 1}, {1, 0}};
    // This reverses the hiding order: hits hide 0, 2, 1 and gains bring back 1, 2, 0. The 0 to 0
    // entry keeps the cursor on bar 0 once all are shown.
    increaseBarOrder = {{1, 2}, {2, 0}, {0, 0}};
}

void HealthManager::DecreaseBar() {
    Trigger(bars, decreaseIndex, "disappear");
    increaseIndex = decreaseIndex;
    decreaseIndex = Next(decreaseBarOrder, decreaseIndex);
}

void HealthManager::IncreaseBar() {
    engine::Log::Info("increasinngg: " + std::to_string(increaseIndex));
    Trigger(bars, increaseIndex, "appear");
    decreaseIndex = increaseIndex;
    increaseIndex = Next(increaseBarOrder, increaseIndex);
}

}  // namespace tiltstreak
