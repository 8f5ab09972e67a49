#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ads/AdOverlay.h"
#include "engine/ads/AdsService.h"
#include "engine/core/System.h"

namespace engine {

/// How the built-in provider answers.
enum class AdFillMode {
    /// Every load fills after `loadSeconds`.
    Fill,
    /// Every load fails after `loadSeconds`.
    FailToLoad,
    /// Loads fill, but every Show fails.
    FailToShow,
    /// Loads fill after `delaySeconds` instead.
    Delay,
};

/// Who closes a shown ad.
enum class AdAutoMode {
    /// The player, with the overlay's close button.
    Off,
    /// Closed by itself when the countdown ends (a rewarded ad pays first): headless runs.
    WatchToEnd,
    /// Closed by itself at the first frame, before the countdown ends: nothing is paid.
    CloseAtOnce,
};

struct BuiltInAdProviderDef {
    AdFillMode mode = AdFillMode::Fill;
    AdAutoMode autoMode = AdAutoMode::Off;
    /// Real seconds from Load to its completion.
    float loadSeconds = 0.3f;
    /// Real seconds a load takes in Delay mode.
    float delaySeconds = 3.0f;
    /// Real seconds an ad runs before a rewarded ad pays.
    float countdownSeconds = 5.0f;
};

/// The ads service of the built-in provider: fills ads locally and shows them as a full-screen
/// overlay with a countdown and a close button. It is a System: loads and countdowns advance in
/// EndFrame by real time, and everything due is delivered in BeginFrame. While an ad shows, the
/// overlay takes every pointer press, so add this system after the InputSystem; draw `Overlay()`
/// above the game's layers.
class BuiltInAdProvider : public System, public AdsService {
public:
    explicit BuiltInAdProvider(const BuiltInAdProviderDef& def = {});
    ~BuiltInAdProvider() override;

    void SetMode(AdFillMode mode) { def.mode = mode; }
    void SetAutoMode(AdAutoMode mode) { def.autoMode = mode; }
    const BuiltInAdProviderDef& Def() const { return def; }

    /// The overlay layer that draws the ad on screen.
    AdOverlay& Overlay() { return overlay; }
    /// Loads begun since start (for tests and the headless summary).
    int LoadCount() const { return loadCount; }
    int ShowCount() const { return showCount; }

    // AdsService.
    void Load(const std::shared_ptr<AdSlot>& slot, const AdRequest& request) override;
    void Show(const std::shared_ptr<AdSlot>& slot) override;
    bool IsShowing() const override { return shown.has_value(); }

    // System.
    void BeginFrame() override;
    void EndFrame(float unscaledDeltaSeconds) override;

private:
    struct Pending {
        float remaining = 0.0f;
        std::function<void()> deliver;
    };
    struct Shown {
        std::shared_ptr<AdSlot> slot;
        float elapsed = 0.0f;
        bool paid = false;
        bool closeRequested = false;
    };

    void Queue(float delaySeconds, std::function<void()> deliver);
    void Close();

    BuiltInAdProviderDef def;
    AdOverlay overlay;
    std::vector<Pending> pending;
    std::optional<Shown> shown;
    int loadCount = 0;
    int showCount = 0;
};

}  // namespace engine
