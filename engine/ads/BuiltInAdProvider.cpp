#include "engine/ads/BuiltInAdProvider.h"

#include <cmath>
#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

// Error codes as an ad network reports them.
constexpr int noFill = 3;
constexpr int notReady = 4;
constexpr int showFailed = 5;

}  // namespace

BuiltInAdProvider::BuiltInAdProvider(const BuiltInAdProviderDef& def) : def(def) {
    AdsService::SetCurrent(this);
}

BuiltInAdProvider::~BuiltInAdProvider() {
    if (AdsService::Current() == this)
        AdsService::SetCurrent(nullptr);
}

void BuiltInAdProvider::Queue(float delaySeconds, std::function<void()> deliver) {
    pending.push_back({delaySeconds, std::move(deliver)});
}

void BuiltInAdProvider::Load(const std::shared_ptr<AdSlot>& slot, const AdRequest& /*request*/) {
    ++loadCount;
    // A second load while one is in flight is answered by the first.
    if (slot->loading)
        return;
    slot->loading = true;
    const bool fail = def.mode == AdFillMode::FailToLoad;
    const float seconds = def.mode == AdFillMode::Delay ? def.delaySeconds : def.loadSeconds;
    // The queue holds the slot: a rewarded interstitial has no other owner until it is loaded.
    Queue(seconds, [slot, fail] {
        slot->loading = false;
        slot->loaded = !fail;
        // A copy: the handler may replace itself.
        auto done = slot->onLoadDone;
        if (!done)
            return;
        if (fail) {
            done(AdError{noFill, "no fill"});
        } else {
            done(std::nullopt);
        }
    });
}

void BuiltInAdProvider::Show(const std::shared_ptr<AdSlot>& slot) {
    ++showCount;
    const auto fail = [this, &slot](int code, std::string message) {
        Queue(0.0f, [slot, error = AdError{code, std::move(message)}] {
            auto failed = slot->onShowFailed;
            if (failed)
                failed(error);
        });
    };
    if (!slot->loaded)
        return fail(notReady, "ad not loaded");
    slot->loaded = false;
    if (shown)
        return fail(showFailed, "another ad is on screen");
    if (def.mode == AdFillMode::FailToShow)
        return fail(showFailed, "ad could not be shown");

    slot->showing = true;
    shown = Shown{slot};
    overlay.visible = true;
    overlay.rewarded = slot->kind != AdKind::Interstitial;
    overlay.progress = 0.0f;
    overlay.secondsLeft = static_cast<int>(std::ceil(def.countdownSeconds));
}

void BuiltInAdProvider::Close() {
    std::shared_ptr<AdSlot> slot = std::move(shown->slot);
    shown.reset();
    slot->showing = false;
    overlay.visible = false;
    auto closed = slot->onClosed;
    if (closed)
        closed();
}

void BuiltInAdProvider::BeginFrame() {
    // Take the due deliveries out first: a handler may load or show again, and what it queues
    // waits for a later frame.
    std::vector<Pending> due;
    for (size_t i = 0; i < pending.size();) {
        if (pending[i].remaining <= 0.0f) {
            due.push_back(std::move(pending[i]));
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (Pending& p : due)
        p.deliver();

    if (!shown)
        return;
    if (def.autoMode == AdAutoMode::CloseAtOnce)
        shown->closeRequested = true;
    if (Input::GetPointerDown() && AdOverlay::CloseButton(Screen::Width(), Screen::Height())
                                       .Contains(Input::PointerPosition())) {
        shown->closeRequested = true;
    }
    // The ad covers the game: no press reaches it, on the button or elsewhere.
    Input::ConsumePointer();
    if (shown->closeRequested)
        Close();
}

void BuiltInAdProvider::EndFrame(float unscaledDeltaSeconds) {
    for (Pending& p : pending)
        p.remaining -= unscaledDeltaSeconds;
    if (!shown)
        return;
    shown->elapsed += unscaledDeltaSeconds;
    const float left = def.countdownSeconds - shown->elapsed;
    overlay.secondsLeft = left > 0.0f ? static_cast<int>(std::ceil(left)) : 0;
    overlay.progress = def.countdownSeconds > 0.0f ? shown->elapsed / def.countdownSeconds : 1.0f;
    if (overlay.progress > 1.0f)
        overlay.progress = 1.0f;
    if (left > 0.0f || shown->paid)
        return;
    shown->paid = true;
    if (shown->slot->kind != AdKind::Interstitial) {
        Queue(0.0f, [slot = shown->slot] {
            auto pay = slot->onReward;
            if (pay)
                pay(AdReward{});
        });
    }
    if (def.autoMode == AdAutoMode::WatchToEnd)
        shown->closeRequested = true;
}

}  // namespace engine
