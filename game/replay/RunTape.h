#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "game/replay/Replay.h"

namespace tiltstreak {

/// Every run's recorder, and the player of a replay. It sits at the one boundary where the world
/// takes what the outside gives it: the frame time, the input latched for the frame, the
/// player's steering after the settings' mapping, and the ads' outcomes. While recording, the
/// run takes the same rounded values it records, so playing them back gives the same run.
class RunTape : public engine::Behaviour, public engine::InputTap {
public:
    enum class Mode {
        Record,
        /// Re-simulates a replay to check it (headless): the run writes to a scratch store.
        Verify,
        /// Shows a replay in the real scene: nothing of it is stored.
        Watch,
    };

    static inline engine::Ref<RunTape> Instance;

    // What the next game scene plays; the front ends and the menus set it before it loads.
    /// The next run's seed and the frame step of a fixed-step front end; the runs after it draw
    /// their seeds from the random source, so they follow from it too.
    static void SeedRuns(uint64_t seed, float step);
    /// The next game scene plays `replay` instead of a new run.
    static void PlayNext(Replay replay, Mode mode);
    /// The next game scene is the daily run of the UTC day `day` (YYYYMMDD).
    static void DailyNext(uint32_t day);
    /// The seed every player's daily run of `day` takes.
    static uint64_t DailySeed(uint32_t day);
    /// Re-seeds the random source for the game scene about to be built and makes its tape.
    static RunTape& Build(engine::World& world);

    // The boundary, from the runners and the game.
    /// The real seconds the next world frame takes: `live` rounded as recorded, or the replay's.
    static float FrameSeconds(float live);
    /// The app lost the screen after a frame; true when the tape takes it (as an event of the
    /// next frame), false when the caller pauses the run itself.
    static bool TakeAppLeft();
    /// The steering the player moves by this frame.
    static engine::Vector2 Steer(engine::Vector2 live);
    /// Whether the run opens with the tutorial.
    static bool Tutorial(bool live);
    /// Whether the tutorial still holds the run back this frame, given whether it shows.
    static bool TutorialShowing(bool live);
    /// An ad's outcome: `apply` runs at the start of the next frame, recorded as that frame's.
    /// While a replay plays, live outcomes are dropped.
    static void Ad(ReplayEventKind kind, std::function<void()> apply);
    /// Whether the ads of this run are real (not a replay's).
    static bool AdsLive();
    /// The run is a replay shown to the player: it must not store coins or scores.
    static bool Watching();
    /// True once a replay has played its last frame.
    static bool ReplayOver();
    /// The input the device gave this frame, before a replay replaced it.
    static const engine::InputSnapshot& LiveInput();
    /// The score the last replay played to, once its scene has gone; the one playing now before.
    static std::optional<int> PlayedScore();
    /// World frames a runner plays per frame of its own: more while a replay is fast-forwarded.
    static int FramesPerStep();

    /// The last run recorded to its end (its scene unloaded, and then kept in the data folder's
    /// replays), or the one recording now.
    static std::optional<Replay> LastRecorded();

    Mode mode = Mode::Record;
    Replay tape;
    /// A replay on show plays several frames per frame of the screen.
    bool fastForward = false;
    /// The score the replay has played to so far.
    int playedScore = 0;
    /// Whoever applies the rewarded ads' outcomes in this scene.
    std::function<void(ReplayEventKind)> applyAd;

    void Latched(engine::InputSnapshot& frame) override;
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    void Record(ReplayEventKind kind, uint16_t x = 0, uint16_t y = 0);
    void PlayEvents(engine::InputSnapshot& frame);
    void Finish();
    void LatchTutorial();

    // The frame being played: -1 before the first.
    int64_t frame = -1;
    size_t nextEvent = 0;
    bool pointerHeld = false;
    engine::Vector2 pointer{};
    std::vector<std::pair<ReplayEventKind, std::function<void()>>> pendingAds;
    bool appLeft = false;
    // The tutorial as the run takes it, latched at the start of each frame.
    std::optional<bool> tutorialShowing;
    bool full = false;
};

}  // namespace tiltstreak
