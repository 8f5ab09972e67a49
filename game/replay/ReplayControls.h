#pragma once

#include "engine/core/Core.h"

namespace engine {
class RectTransform;
class RichText;
}  // namespace engine

namespace tiltstreak {

/// The bar over a replay on show: normal speed or fast, and leave. It reads the player's own
/// taps and keys, since the game's input is the replay's; Back leaves too, and so does the end.
class ReplayControls : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> speedButton;
    engine::Ref<engine::RichText> speedLabel;
    engine::Ref<engine::RectTransform> leaveButton;

    void OnFrame() override;

private:
    bool leaving = false;
};

}  // namespace tiltstreak
