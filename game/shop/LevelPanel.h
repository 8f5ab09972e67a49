#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace tiltstreak {

class LevelPanelManager;

/// One level reward: pays `amount` coins when unlocked; remembered under "coin" + amount.
class LevelPanel : public engine::Behaviour {
public:
    int amount = 0;
    engine::Ref<engine::RichText> text;
    engine::Ref<engine::Image> line;
    engine::Ref<engine::Image> ball;
    engine::Ref<engine::SceneObject> done;
    engine::Ref<LevelPanelManager> levelPanelManager;
    bool unlocked = false;

    void Unlock();
    void Lock();
    /// The settings key of this panel's state.
    std::string Key() const;

    void OnCreate() override;

private:
    void Paint(const engine::Color& color);
};

}  // namespace tiltstreak
