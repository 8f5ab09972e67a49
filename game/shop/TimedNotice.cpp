/*
 * Puts a text on its own object's label and clears it after `seconds` of real time; another Show
 * replaces the text and starts the wait anew.
 */
#include "game/shop/TimedNotice.h"

#include "engine/core/Time.h"
#include "engine/ui/RichText.h"

namespace tiltstreak {

void TimedNotice::Show(const std::string& text) {
    if (auto* label = Get<engine::RichText>())
        label->SetText(text);
    showing = true;
    hideAt = engine::Time::realtimeSinceStartup() + seconds;
}

void TimedNotice::OnFrame() {
    if (!showing || engine::Time::realtimeSinceStartup() < hideAt)
        return;
    showing = false;
    if (auto* label = Get<engine::RichText>())
        label->SetText("");
}

}  // namespace tiltstreak
