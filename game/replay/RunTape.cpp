/*
 * Records a run as it is played, or feeds a recorded one back through the same calls. Build takes
 * the planned run, sets the seed and clocks, and creates the tape. From then on FrameSeconds must
 * open each frame, because it advances the index that Steer, Latched and Record work with. While
 * recording, the values are rounded to the tape's units and the rounded ones are handed back, so
 * the run is simulated on what a replay will later read. Taps, keys, ad outcomes, pauses and the
 * tutorial's end are taken in Latched, at one point of the frame.
 */
#include "game/replay/RunTape.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ads/AdsService.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/Canvas.h"
#include "game/gameplay/Game.h"
#include "game/gameplay/PauseShortcut.h"
#include "game/replay/ReplayLibrary.h"

namespace tiltstreak {

namespace {

// What the next Build is to make: with a replay it is played in `mode`; without one a new run is
// recorded, and `daily` and `day` say which kind.
struct Plan {
    std::optional<Replay> replay;
    RunTape::Mode mode = RunTape::Mode::Record;
    bool daily = false;
    uint32_t day = 0;
};

Plan plan;
// Serves one run: the first recorded one that is not daily uses it up.
std::optional<uint64_t> firstSeed;
float fixedStep = 1.0f / 60.0f;
// A copy that outlives its tape, so a run can still be watched or shared after its scene is gone.
std::optional<Replay> lastRecorded;
std::optional<int> lastPlayedScore;
// The player's own input of this frame, copied before a replay's input takes its place.
engine::InputSnapshot live;

// 0.5 becomes 256. Values beyond about 64 either way are held at the limit, where the cast would
// otherwise be out of range.
int16_t SteerUnits(float value) {
    const float units = std::round(value * Replay::steerUnits);
    return static_cast<int16_t>(std::clamp(units, -32767.0f, 32767.0f));
}

// Presses are kept in the layout's own units, so a replay taps the same buttons on any screen.
float CanvasScale() {
    static const engine::Canvas reference;
    return reference.ScaleFactor();
}

// At a scale of 2, pixel 301 is 150.5 units and is kept as 151, which plays back as pixel 302.
// Positions below 0 are kept as 0.
uint16_t CanvasUnits(float pixels) {
    return static_cast<uint16_t>(std::clamp(std::round(pixels / CanvasScale()), 0.0f, 65535.0f));
}

void PauseOnLeaving() {
    if (const engine::World* world = engine::World::Current())
        PauseShortcut::AppLeft(*world);
}

}  // namespace

void RunTape::SeedRuns(uint64_t seed, float step) {
    firstSeed = seed;
    fixedStep = step;
}

// Replaces the whole plan, so a daily run asked for earlier is forgotten.
void RunTape::PlayNext(Replay replay, Mode mode) {
    plan = Plan{std::move(replay), mode};
}

void RunTape::DailyNext(uint32_t day) {
    plan = Plan{};
    plan.daily = true;
    plan.day = day;
}

// Depends on the day alone, so everyone gets the same run on it. Neighbouring days differ in a few
// low bits, which SplitMix spreads over the whole seed.
uint64_t RunTape::DailySeed(uint32_t day) {
    uint64_t state = 0x7469'6C74'6461'696Cull ^ day;
    return engine::Random::SplitMix(state);
}

RunTape& RunTape::Build(engine::World& world) {
    // Taking the plan also clears it, so a later Build without a new plan records an ordinary run.
    Plan run = std::exchange(plan, Plan{});
    Replay tape;
    Mode mode = Mode::Record;
    if (run.replay) {
        tape = std::move(*run.replay);
        mode = run.mode;
    } else {
        tape.version = std::string(engine::AppInfo::Version());
        tape.step = fixedStep;
        tape.daily = run.daily;
        tape.day = run.day;
        if (run.daily) {
            tape.seed = DailySeed(run.day);
        } else {
            // Later runs draw their seeds from the source the first one was seeded with.
            tape.seed = firstSeed ? *firstSeed : engine::Random::NextBits();
            firstSeed.reset();
        }
    }
    // A recording notes the clock it starts from, and a replay sets the world's clock to that
    // value, so waits measured against it end on the same frames.
    if (mode == Mode::Record) {
        tape.startTime = world.Clock().time;
        tape.startRealtime = world.Clock().realtimeSinceStartup;
    } else {
        world.SetClockBase(tape.startTime, tape.startRealtime);
    }
    // Comes after the seed may have been drawn from this same source, so the run starts from
    // tape.seed itself and not from one draw later.
    engine::Random::Seed(tape.seed);
    // A run that follows another scene would otherwise start its physics steps at whatever phase
    // that scene's frames left them.
    world.MutableClock().physicsAccumulator = 0.0;
    RunTape& made = world.CreateObject("RunTape").Add<RunTape>();
    made.mode = mode;
    made.tape = std::move(tape);
    return made;
}

void RunTape::OnCreate() {
    Instance = this;
    engine::Input::SetTap(this);
}

// The score a replay claims is the one its last frame ended on.
void RunTape::OnLateFrame() {
    if (!Game::Instance || (mode == Mode::Record && full))
        return;
    if (mode == Mode::Record)
        tape.score = Game::Instance->GetScore();
    else
        playedScore = Game::Instance->GetScore();
}

void RunTape::OnDestroy() {
    if (mode == Mode::Record)
        Finish();
    else
        lastPlayedScore = playedScore;
    // Another tape may have taken over Instance and the input tap by now; those are then left
    // alone.
    if (Instance.get() == this) {
        engine::Input::SetTap(nullptr);
        Instance = nullptr;
    }
}

// A run without frames is not kept, so the previous one stays available as the last recorded.
void RunTape::Finish() {
    if (tape.frames.empty())
        return;
    if (Game::Instance && !full)
        tape.score = Game::Instance->GetScore();
    lastRecorded = tape;
    ReplayLibrary::Keep(tape);
}

// Opens the next frame and returns the seconds it is to take. While recording, the time goes
// through ticks and back: 0.01667 s rounds to 167 ticks, so the run itself steps by 0.0167 s as
// its replay will.
float RunTape::FrameSeconds(float liveSeconds) {
    RunTape* t = Instance.get();
    if (t == nullptr)
        return liveSeconds;
    ++t->frame;
    Replay& tape = t->tape;
    if (t->mode != Mode::Record) {
        if (t->frame >= static_cast<int64_t>(tape.frames.size()))
            return tape.step;
        return tape.FrameSeconds(tape.frames[static_cast<size_t>(t->frame)]);
    }
    if (t->full)
        return liveSeconds;
    // From here the frame index runs past the recorded frames, which makes Steer and Latched pass
    // the live values through.
    if (tape.frames.size() >= Replay::maxFrames) {
        t->full = true;
        engine::Log::Info(
            "Replay: the run is longer than a replay holds; the rest is not recorded");
        return liveSeconds;
    }
    // Starts with the last frame's steering, so a frame in which Steer is not called repeats it.
    ReplayFrame next = tape.frames.empty() ? ReplayFrame{} : tape.frames.back();
    next.dtTicks = 0;
    if (liveSeconds != tape.step) {
        const float ticks = std::round(liveSeconds * Replay::ticksPerSecond);
        // 0 is reserved for the fixed step, so a very short frame is raised to one tick; the upper
        // limit is one second.
        next.dtTicks = static_cast<uint16_t>(std::clamp(ticks, 1.0f, 10000.0f));
    }
    tape.frames.push_back(next);
    return tape.FrameSeconds(next);
}

// True means the tape deals with it. The pause itself waits for Latched, so that it falls at a
// point of the frame that a replay can repeat.
bool RunTape::TakeAppLeft() {
    RunTape* t = Instance.get();
    if (t == nullptr)
        return false;
    // A replay on show is not the player's run: it does not pause for them.
    if (t->mode == Mode::Record)
        t->appLeft = true;
    return true;
}

// Returns the stored steering, not the live one, even while recording: 0.3 is kept as 154 units
// and steers as 0.30078125, the value the replay will use.
engine::Vector2 RunTape::Steer(engine::Vector2 liveSteer) {
    RunTape* t = Instance.get();
    if (t == nullptr || t->frame < 0 || t->frame >= static_cast<int64_t>(t->tape.frames.size()))
        return liveSteer;
    ReplayFrame& f = t->tape.frames[static_cast<size_t>(t->frame)];
    if (t->mode == Mode::Record && !t->full) {
        f.steerX = SteerUnits(liveSteer.x);
        f.steerY = SteerUnits(liveSteer.y);
    }
    return {static_cast<float>(f.steerX) / Replay::steerUnits,
            static_cast<float>(f.steerY) / Replay::steerUnits};
}

bool RunTape::TutorialShowing(bool liveShowing) {
    const RunTape* t = Instance.get();
    if (t == nullptr || !t->tutorialShowing)
        return liveShowing;
    return *t->tutorialShowing;
}

// The first call fixes the opening state, from the scene when recording and from the tape when
// playing. In a recording, the change from shown to closed is then noted once; a replay gets it
// from its TutorialDone event.
void RunTape::LatchTutorial() {
    const bool shows =
        Game::Instance && Game::Instance->tutorial && Game::Instance->tutorial->ActiveInHierarchy();
    if (!tutorialShowing) {
        tutorialShowing = mode == Mode::Record ? shows : tape.tutorial;
        return;
    }
    if (mode == Mode::Record && *tutorialShowing && !shows) {
        Record(ReplayEventKind::TutorialDone);
        tutorialShowing = false;
    }
}

bool RunTape::Tutorial(bool liveTutorial) {
    RunTape* t = Instance.get();
    if (t == nullptr)
        return liveTutorial;
    if (t->mode == Mode::Record)
        t->tape.tutorial = liveTutorial;
    return t->tape.tutorial;
}

// While recording, the outcome is queued until Latched can note and apply it. While playing it is
// dropped, since the tape brings its own outcomes; with no tape, or a full one, it applies at
// once.
void RunTape::Ad(ReplayEventKind kind, std::function<void()> apply) {
    RunTape* t = Instance.get();
    // A world stepped without the runners' frame step (tests) records nothing.
    if (t == nullptr || t->full || t->frame < 0) {
        apply();
        return;
    }
    if (t->mode == Mode::Record)
        t->pendingAds.emplace_back(kind, std::move(apply));
}

bool RunTape::AdsLive() {
    const RunTape* t = Instance.get();
    return t == nullptr || t->mode == Mode::Record;
}

bool RunTape::Watching() {
    const RunTape* t = Instance.get();
    return t != nullptr && t->mode == Mode::Watch;
}

// Already true during the last frame: with 100 frames, from index 99 on.
bool RunTape::ReplayOver() {
    const RunTape* t = Instance.get();
    return t != nullptr && t->mode != Mode::Record &&
           t->frame + 1 >= static_cast<int64_t>(t->tape.frames.size());
}

const engine::InputSnapshot& RunTape::LiveInput() {
    return live;
}

std::optional<int> RunTape::PlayedScore() {
    const RunTape* t = Instance.get();
    if (t != nullptr && t->mode != Mode::Record)
        return t->playedScore;
    return lastPlayedScore;
}

int RunTape::FramesPerStep() {
    const RunTape* t = Instance.get();
    return t != nullptr && t->mode == Mode::Watch && t->fastForward && !ReplayOver() ? 4 : 1;
}

// During a recording this is a copy of the tape so far with the score of this moment; otherwise it
// is the last finished recording, if there is one.
std::optional<Replay> RunTape::LastRecorded() {
    const RunTape* t = Instance.get();
    if (t == nullptr || t->mode != Mode::Record)
        return lastRecorded;
    Replay now = t->tape;
    if (Game::Instance && !t->full)
        now.score = Game::Instance->GetScore();
    return now;
}

// An event beyond the limit is dropped and marks the tape as full, which stops frames from being
// added too, so a replay does not run on without its taps.
void RunTape::Record(ReplayEventKind kind, uint16_t x, uint16_t y) {
    if (tape.events.size() >= Replay::maxEvents) {
        if (!full)
            engine::Log::Info("Replay: the run has more taps than a replay holds; it ends here");
        full = true;
        return;
    }
    tape.events.push_back({static_cast<uint32_t>(frame), kind, x, y});
}

void RunTape::Latched(engine::InputSnapshot& input) {
    live = input;
    // Before the first frame and past the end of the tape, the live input goes through unchanged.
    if (frame < 0 || frame >= static_cast<int64_t>(tape.frames.size()))
        return;
    if (full && mode == Mode::Record)
        return;
    LatchTutorial();
    if (mode != Mode::Record) {
        PlayEvents(input);
        return;
    }
    // What came from outside since the last frame is taken here, at one fixed point of a frame,
    // where a replay can give it back at the same point. An ad's outcome waits for the ad to
    // close: how long a player keeps it open is not part of the run.
    const engine::AdsService* ads = engine::AdsService::Current();
    const bool adShowing = ads != nullptr && ads->IsShowing();
    if (!adShowing) {
        // The queue is emptied before the callbacks run, so an outcome that one of them adds waits
        // for the next frame.
        for (auto& [kind, apply] : std::exchange(pendingAds, {})) {
            Record(kind);
            apply();
        }
    }
    if (std::exchange(appLeft, false)) {
        Record(ReplayEventKind::AppLeft);
        PauseOnLeaving();
    }
    // An ad on the screen takes every tap and key for itself.
    if (adShowing)
        return;
    using engine::Key;
    const auto pressed = [&input](Key key) { return input.pressed[static_cast<size_t>(key)]; };
    if (pressed(Key::Space))
        Record(ReplayEventKind::SpaceDown);
    if (pressed(Key::Escape))
        Record(ReplayEventKind::EscapeDown);
    if (pressed(Key::C))
        Record(ReplayEventKind::ReverbKeyDown);
    if (input.pointerPressed) {
        const uint16_t x = CanvasUnits(input.pointerPosition.x);
        const uint16_t y = CanvasUnits(input.pointerPosition.y);
        Record(ReplayEventKind::PointerDown, x, y);
        // The run gets the rounded position as well, so a tap near a button's edge hits or misses
        // just as it will in the replay.
        input.pointerPosition = {x * CanvasScale(), y * CanvasScale()};
    }
    if (input.pointerReleased)
        Record(ReplayEventKind::PointerUp);
}

// Builds the input from nothing but the tape, so none of the player's own keys or taps reach the
// run. The held state and position are carried from frame to frame, since the tape notes just the
// press and the release.
void RunTape::PlayEvents(engine::InputSnapshot& input) {
    using engine::Key;
    engine::InputSnapshot played;
    played.pointerHeld = pointerHeld;
    played.pointerPosition = pointer;
    const auto press = [&played](Key key) { played.pressed.set(static_cast<size_t>(key)); };
    // The run's last frame ended it: its tap on Retry, Menu or Watch replay is not taken again.
    const bool last = frame + 1 >= static_cast<int64_t>(tape.frames.size());
    for (; nextEvent < tape.events.size() && tape.events[nextEvent].frame <= frame; ++nextEvent) {
        const ReplayEvent& e = tape.events[nextEvent];
        // The kinds up to PointerUp are the keys and taps. Ad outcomes, the pause and the
        // tutorial's end come after it in the enum and still apply on the last frame, so the order
        // of the enum matters here.
        if (last && e.kind <= ReplayEventKind::PointerUp)
            continue;
        switch (e.kind) {
            case ReplayEventKind::SpaceDown:
                press(Key::Space);
                break;
            case ReplayEventKind::EscapeDown:
                press(Key::Escape);
                press(Key::Back);
                break;
            case ReplayEventKind::ReverbKeyDown:
                press(Key::C);
                break;
            case ReplayEventKind::PointerDown:
                pointer = {e.x * CanvasScale(), e.y * CanvasScale()};
                played.pointerPosition = pointer;
                played.pointerPressed = true;
                played.pointerHeld = pointerHeld = true;
                break;
            case ReplayEventKind::PointerUp:
                played.pointerReleased = true;
                played.pointerHeld = pointerHeld = false;
                break;
            case ReplayEventKind::AdRewarded:
            case ReplayEventKind::AdFailedToLoad:
            case ReplayEventKind::AdFailedToShow:
                if (applyAd)
                    applyAd(e.kind);
                break;
            case ReplayEventKind::AppLeft:
                PauseOnLeaving();
                break;
            case ReplayEventKind::TutorialDone:
                tutorialShowing = false;
                if (Game::Instance && Game::Instance->tutorial)
                    Game::Instance->tutorial->SetActive(false);
                break;
        }
    }
    input = played;
}

}  // namespace tiltstreak
