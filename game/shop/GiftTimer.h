#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"

namespace tiltstreak {

/// Blocks `ClickButton` for `msToWait` milliseconds of wall-clock time after each level unlock and
/// shows the time left. The time of the last unlock is kept in "LastTimeClicked" as local ticks.
class GiftTimer : public engine::Behaviour {
public:
    engine::Ref<engine::RichText> Time;
    /// Shown while the wait is over; its parent's Animator has the bool "ready".
    engine::Ref<engine::SceneObject> readyNotice;
    /// Milliseconds of wall-clock time.
    float msToWait = 0.0f;
    engine::Ref<engine::Button> ClickButton;
    /// Local 100 ns ticks since year 1.
    uint64_t lastTimeClicked = 0;

    /// Starts the wait now.
    void Click();
    /// Whether the wait is over; resets the panels and shows the ready notice when it is.
    bool Ready();
    void ResetTimer();
    /// The label for `remaining` seconds, rounded to whole seconds: hours, minutes and seconds
    /// (two digits each).
    static std::string FormatRemaining(float remaining);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float Remaining() const;
};

}  // namespace tiltstreak
