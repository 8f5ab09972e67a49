#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tiltstreak {

/// What happened in a run besides the steering, at the frame it happened.
enum class ReplayEventKind : uint8_t {
    SpaceDown = 1,
    EscapeDown,
    ReverbKeyDown,
    /// A press at (x, y) canvas units of the reference layout, origin bottom-left.
    PointerDown,
    PointerUp,
    /// The rewarded ad asked for on the death panel paid, or could not load or show.
    AdRewarded,
    AdFailedToLoad,
    AdFailedToShow,
    /// The app lost the screen: the run paused after this frame.
    AppLeft,
    /// The tutorial's last box closed.
    TutorialDone,
};
inline constexpr uint8_t replayEventKinds = static_cast<uint8_t>(ReplayEventKind::TutorialDone);

struct ReplayEvent {
    uint32_t frame = 0;
    ReplayEventKind kind = ReplayEventKind::SpaceDown;
    uint16_t x = 0;
    uint16_t y = 0;

    bool operator==(const ReplayEvent&) const = default;
};

/// One frame of a run as the simulation took it.
struct ReplayFrame {
    /// Real seconds of the frame in 1/`Replay::ticksPerSecond`; 0 for the replay's step.
    uint16_t dtTicks = 0;
    /// The player's steering after the settings' mapping, in 1/`Replay::steerUnits`.
    int16_t steerX = 0;
    int16_t steerY = 0;

    bool operator==(const ReplayFrame&) const = default;
};

/// Everything that makes a run come out the same again: the seed of its random source, its
/// frame times, its steering and taps and the ads' outcomes, with the score it ended on.
struct Replay {
    static constexpr float ticksPerSecond = 10000.0f;
    static constexpr float steerUnits = 512.0f;
    /// At most an hour at 60 frames a second.
    static constexpr uint32_t maxFrames = 216'000;
    static constexpr uint32_t maxEvents = 50'000;

    /// The game version that recorded it: another version would play a different run.
    std::string version;
    uint64_t seed = 0;
    /// Real seconds of a frame whose dtTicks is 0 (the fixed step of a headless run).
    float step = 1.0f / 60.0f;
    /// The world's clock as the run's scene was built, scaled and real seconds since start: the
    /// waits of a run come out alike only from the same clock.
    double startTime = 0.0;
    double startRealtime = 0.0;
    /// The run opened with the tutorial.
    bool tutorial = false;
    /// A daily run, of the UTC day `day` (as YYYYMMDD).
    bool daily = false;
    uint32_t day = 0;
    int32_t score = 0;
    std::vector<ReplayFrame> frames;
    /// In frame order.
    std::vector<ReplayEvent> events;

    /// The frame's real seconds as the run took them.
    float FrameSeconds(const ReplayFrame& frame) const {
        return frame.dtTicks == 0 ? step : static_cast<float>(frame.dtTicks) / ticksPerSecond;
    }
    bool operator==(const Replay&) const = default;
};

}  // namespace tiltstreak
