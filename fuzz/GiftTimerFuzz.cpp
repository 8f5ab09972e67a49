// The gift timer reads the time of the last unlock back from the settings store as decimal text.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "FuzzCheck.h"
#include "FuzzEngine.h"
#include "engine/platform/Settings.h"
#include "engine/ui/UI.h"
#include "game/shop/GiftTimer.h"

using namespace tiltstreak;

namespace {

constexpr int scene = 51;

// Each load of the scene builds new objects and points `timer` at the new GiftTimer, so one engine
// serves all inputs.
struct Stage {
    GameEngine engine;
    engine::Ref<GiftTimer> timer;

    Stage() : engine(fuzz::SilentEngine()) {
        // The process id gives each of several fuzzers running side by side its own store.
        const auto folder = std::filesystem::temp_directory_path() /
                            ("tiltstreak-gift-fuzz-" + std::to_string(::getpid()));
        engine::Settings::Open(folder.string());
        engine.World().RegisterScene(scene, [this](engine::World& w) {
            engine::SceneObject& canvas = w.CreateObject("Canvas");
            canvas.Add<engine::Canvas>();
            engine::SceneObject& button = w.CreateObject("Button", &canvas);
            button.Add<engine::RectTransform>();
            engine::SceneObject& label = w.CreateObject("Time", &canvas);
            label.Add<engine::RectTransform>();
            GiftTimer& gift = canvas.Add<GiftTimer>();
            // Five minutes in milliseconds, 300000.
            gift.msToWait = 5.0f * 60.0f * 1000.0f;
            gift.ClickButton = &button.Add<engine::Button>();
            gift.Time = &label.Add<engine::RichText>("idle");
            timer = &gift;
        });
    }
};

// "Ready!", or hours, minutes and seconds as 1h02m 05s.
bool Plausible(const std::string& text) {
    if (text == "Ready!" || text == "idle")
        return true;
    // The trailing %c catches text after the seconds: "1h02m 05s" converts three fields and
    // passes, "1h02m 05sx" converts four and fails.
    int h = -1, m = -1, s = -1;
    char tail = 0;
    return std::sscanf(text.c_str(), "%dh%dm %ds%c", &h, &m, &s, &tail) == 3 && h >= 0 && m >= 0 &&
           m < 60 && s >= 0 && s <= 60;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    // Builds the engine up front, so the first input does not pay for it.
    fuzz::TheStage<Stage>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Any float of seconds left must format without overflowing a whole number.
    if (size >= sizeof(float)) {
        // Copying the bytes avoids a misaligned read and lets through every bit pattern, including
        // NaN, infinities and negative values.
        float remaining = 0.0f;
        std::memcpy(&remaining, data, sizeof remaining);
        (void)GiftTimer::FormatRemaining(remaining);
    }
    Stage& stage = fuzz::TheStage<Stage>();
    // Stored before the scene loads, so that the timer created by the load finds this input and
    // not the previous one.
    engine::Settings::Current().SetString("LastTimeClicked", std::string(fuzz::AsText(data, size)));
    stage.engine.World().LoadSceneNow(scene);
    for (int frame = 0; frame < 3; ++frame)
        stage.engine.World().Frame(1.0f / 60.0f);
    // Checked first because the next line reaches the label through it.
    FUZZ_CHECK(stage.timer);
    FUZZ_CHECK(Plausible(stage.timer->Time->GetText()));
    return 0;
}
