#include "game/shop/GiftTimer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/platform/LocalClock.h"
#include "engine/platform/Settings.h"
#include "game/core/SettingsKeys.h"
#include "game/shop/LevelPanelManager.h"
#include "game/text/LocalFormat.h"
#include "game/text/MultiLang.h"

namespace tiltstreak {

void GiftTimer::OnFirstFrame() {
    const std::string stored =
        engine::Settings::Current().GetString(keys::lastTimeClicked, keys::lastTimeClickedDefault);
    uint64_t ticks = 0;
    const char* end = stored.data() + stored.size();
    auto [ptr, error] = std::from_chars(stored.data(), end, ticks);
    if (stored.empty() || error != std::errc() || ptr != end)
        return;
    lastTimeClicked = ticks;
    if (!Ready() && ClickButton)
        ClickButton->interactable = false;
}

float GiftTimer::Remaining() const {
    // Unsigned on purpose: a clock set back before the stored time gives a huge elapsed time.
    const uint64_t elapsedMs = (engine::LocalClock::NowTicks() - lastTimeClicked) /
                               engine::LocalClock::ticksPerMillisecond;
    return (msToWait - static_cast<float>(elapsedMs)) / 1000.0f;
}

bool GiftTimer::Ready() {
    const bool over = Remaining() < 0.0f;
    if (over && LevelPanelManager::Instance)
        LevelPanelManager::Instance->Reset();
    if (readyNotice) {
        readyNotice->SetActive(over);
        if (engine::SceneObject* parent = readyNotice->Parent()) {
            if (auto* animator = parent->Get<engine::Animator>())
                animator->SetBool("ready", over);
        }
    }
    return over;
}

void GiftTimer::OnFrame() {
    if (!ClickButton || ClickButton->interactable)
        return;
    if (Ready()) {
        ClickButton->interactable = true;
        if (Time)
            Time->SetText(MultiLang::GetTranslationOr("gift_ready", "Ready!"));
    } else if (Time) {
        Time->SetText(FormatRemaining(Remaining()));
    }
}

std::string GiftTimer::FormatRemaining(float remaining) {
    // A wait longer than the hours a whole number holds (or no number at all) shows as the
    // longest one it can, rather than overflowing.
    constexpr float longest = 3600.0f * 500000.0f;
    remaining = std::isnan(remaining) ? 0.0f : std::clamp(remaining, 0.0f, longest);
    // Rounded once, before the split: rounding only the seconds showed "0h04m 60s".
    return LocalFormat::Duration(std::llround(remaining));
}

void GiftTimer::Click() {
    lastTimeClicked = engine::LocalClock::NowTicks();
    engine::Settings::Current().SetString(keys::lastTimeClicked, std::to_string(lastTimeClicked));
    if (ClickButton)
        ClickButton->interactable = false;
}

void GiftTimer::ResetTimer() {
    engine::Settings::Current().SetString(keys::lastTimeClicked, "");
}

}  // namespace tiltstreak
