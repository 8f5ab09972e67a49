/*
 * Plays scene 1 with scripted tilts, presses and button clicks, and checks the input and velocity
 * that the player ends up with. A test writes its input, advances the world by a frame or more so
 * the scripts can act on it, then reads the result from the player. Settings that differ from the
 * defaults are written before Load(1). One test compares a whole run with a recorded path, and the
 * others check single attitudes and pointer moves against numbers worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/ui/Button.h"
#include "game/core/SettingsKeys.h"
#include "game/gameplay/Countdown.h"
#include "game/player/PlayerScript.h"
#include "game/player/TiltCalibration.h"
#include "support/GameWorld.h"

namespace {

using testing_support::GameWorld;
using tiltstreak::PlayerScript;

// Points into the source tree, so a recording replaces the very file that later runs compare with.
const std::string fixturePath =
    std::string(TILTSTREAK_SOURCE_DIR) + "/tests/game/player/fixtures/TiltRunPositions.txt";

// A wandering tilt that reaches both screen edges, so the clamp is part of the path. It ends
// before the launch machine starts, so no hazard takes part.
engine::Quaternion ScriptedAttitude(int frame) {
    // The two sines have different periods, about 140 and 251 frames, so the path does not retrace
    // itself within the run. The first component swings between -0.6 and 1.0, the second between
    // -0.95 and 0.95, and 220 frames are enough for both to reach both ends.
    const float t = static_cast<float>(frame);
    return {0.2f + 0.8f * std::sin(t * 0.045f), 0.95f * std::sin(t * 0.025f + 0.3f), 0.0f, 0.5f};
}

// The recording holds one line per frame, so a change here needs a new recording, or the size
// check fails.
constexpr int runFrames = 220;

// Each attitude is set before its frame is played, so line n is the position after the frame that
// used attitude n.
std::vector<std::string> RecordRun(GameWorld& world) {
    world.Load(1);
    std::vector<std::string> lines;
    for (int frame = 0; frame < runFrames; ++frame) {
        world.Input().SetAttitude(ScriptedAttitude(frame));
        world.Frames(1);
        const engine::Vector3 p = engine::FindWithTag("Player")->transform.Position();
        char line[64];
        // Nine significant digits tell any two different floats apart, so comparing the text is as
        // strict as comparing the values.
        std::snprintf(line, sizeof line, "%.9g %.9g", p.x, p.y);
        lines.emplace_back(line);
    }
    return lines;
}

TEST(SteeringTest, DefaultSettingsSteerAlongTheRecordedPath) {
    GameWorld world;
    const std::vector<std::string> run = RecordRun(world);
    // With the variable set, the run is written out instead of compared, and the test reports
    // itself as skipped, since nothing was checked.
    if (std::getenv("TILTSTREAK_RECORD_FIXTURES")) {
        std::ofstream out(fixturePath);
        for (const std::string& line : run)
            out << line << '\n';
        GTEST_SKIP() << "recorded " << fixturePath;
    }
    std::ifstream in(fixturePath);
    ASSERT_TRUE(in) << fixturePath;
    std::vector<std::string> recorded;
    for (std::string line; std::getline(in, line);)
        recorded.push_back(line);
    // Must come before the loop, which indexes the recording by the run's length and would read
    // past the end of a shorter one.
    ASSERT_EQ(recorded.size(), run.size());
    for (size_t i = 0; i < run.size(); ++i)
        ASSERT_EQ(run[i], recorded[i]) << "frame " << i;
}

// Looks the player up anew on each call, so the result also holds after a second Load(1). The
// scene must be loaded first, as a missing player is not checked for.
PlayerScript& Player() {
    return *engine::FindWithTag("Player")->Get<PlayerScript>();
}

// Attitude (0.1, 0.05) steers (0.05, 0.1) with the uncalibrated mapping.
constexpr engine::Quaternion leaning{0.1f, 0.05f, 0.0f, 0.99f};

TEST(SteeringTest, SensitivityScalesAndInversionFlipsEachAxis) {
    struct Case {
        int sensitivityX, sensitivityY;
        const char* invertX;
        const char* invertY;
        engine::Vector2 input;
    };
    // A sensitivity of 10 leaves the input as it is, and others scale it by a tenth of their
    // value: 20 turns 0.05 into 0.1, and 5 turns it into 0.025. In the last case 40 acts as 20 and
    // 0 as 5.
    const Case cases[] = {
        {20, 20, "off", "off", {0.1f, 0.2f}},
        {5, 10, "off", "off", {0.025f, 0.1f}},
        {10, 10, "on", "off", {-0.05f, 0.1f}},
        {10, 20, "off", "on", {0.05f, -0.2f}},
        // Stored values outside the controls' range are read at its ends.
        {40, 0, "off", "off", {0.1f, 0.05f}},
    };
    for (const Case& c : cases) {
        GameWorld world;
        world.Settings().SetInt(tiltstreak::keys::tiltSensitivityX, c.sensitivityX);
        world.Settings().SetInt(tiltstreak::keys::tiltSensitivityY, c.sensitivityY);
        world.Settings().SetString(tiltstreak::keys::tiltInvertX, c.invertX);
        world.Settings().SetString(tiltstreak::keys::tiltInvertY, c.invertY);
        world.Load(1);
        world.Input().SetAttitude(leaning);
        world.Frames(3);
        const PlayerScript& player = Player();
        EXPECT_FLOAT_EQ(player.moveInput.x, c.input.x) << c.sensitivityX << c.invertX;
        EXPECT_FLOAT_EQ(player.moveInput.y, c.input.y) << c.sensitivityY << c.invertY;
        EXPECT_NEAR(player.rb->Velocity().y, c.input.y * player.moveSpeed, 1e-4f);
    }
}

TEST(SteeringTest, CalibrateButtonMakesTheHeldAttitudeSteerNowhere) {
    GameWorld world;
    world.Load(1);
    const engine::Quaternion held{0.45f, -0.3f, 0.0f, 0.84f};
    world.Input().SetAttitude(held);
    world.Frames(2);
    EXPECT_GT(std::fabs(Player().moveInput.x), 0.2f);
    // The button waits inactive on the pause panel's card until the panel opens.
    engine::SceneObject* button =
        world.World().Find("PausePanel")->FindChild("Card")->FindChild("CalibrateButton");
    ASSERT_NE(button, nullptr);
    // Invoked directly, because the panel stays closed here and a pointer press could not reach
    // the button.
    button->GetInChildren<engine::Button>(true)->onClick.Invoke();
    world.Frames(2);
    // The button says so.
    const engine::SceneObject* caption = button->FindChild("Press")
                                             ? button->FindChild("Press")->FindChild("Caption")
                                             : nullptr;
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Get<engine::RichText>()->GetText(), "CALIBRATED!");
    EXPECT_FLOAT_EQ(Player().moveInput.x, 0.0f);
    EXPECT_FLOAT_EQ(Player().moveInput.y, 0.0f);
    EXPECT_FLOAT_EQ(Player().rb->Velocity().x, 0.0f);

    // Steering is measured from the new neutral, and a new run starts from it too.
    world.Input().SetAttitude({0.35f, -0.2f, 0.0f, 0.9f});
    // The same world is loaded again, so the neutral has to outlive the scene. Horizontal input is
    // the attitude's y less the neutral's, -0.2 + 0.3 = 0.1; vertical is the neutral's x less the
    // attitude's, 0.45 - 0.35 = 0.1.
    world.Load(1);
    world.Frames(2);
    EXPECT_NEAR(Player().moveInput.x, 0.1f, 1e-6f);
    EXPECT_NEAR(Player().moveInput.y, 0.1f, 1e-6f);
}

TEST(SteeringTest, ZeroAtCountdownTakesTheMeanAttitudeOfItsLastHalfSecond) {
    GameWorld world;
    world.Settings().SetString(tiltstreak::keys::tiltZeroAtCountdown, tiltstreak::keys::on);
    world.Load(1);
    world.Frames(1);
    auto* countdown =
        world.World().Find("HUD")->FindChild("Countdown")->Get<tiltstreak::Countdown>();
    ASSERT_NE(countdown, nullptr);
    bool counted = false;
    int frame = 0;
    // The countdown may be inactive at first too, so the loop ends only once it has been seen
    // active and has gone again. The 600 frames keep a countdown that never ends from hanging the
    // test.
    for (; frame < 600 && !(counted && !countdown->Object().ActiveInHierarchy()); ++frame) {
        const bool active = countdown->Object().ActiveInHierarchy();
        counted = counted || active;
        // Starts slightly before the last half second, so that the far pose stays out of the
        // averaged span.
        const bool last = active && countdown->timer <= 0.55f;
        // Two poses in turn at the end, a far one before: only the end counts.
        const engine::Quaternion pose = !last       ? engine::Quaternion{0.7f, 0.5f, 0.0f, 0.5f}
                                        : frame % 2 ? engine::Quaternion{0.3f, 0.1f, 0.0f, 0.95f}
                                                    : engine::Quaternion{0.5f, 0.3f, 0.0f, 0.8f};
        world.Input().SetAttitude(pose);
        world.Frames(1);
    }
    ASSERT_TRUE(counted);
    world.Input().SetAttitude({0.4f, 0.2f, 0.0f, 0.9f});
    world.Frames(2);
    // The poses average to (0.4, 0.2), and the stored X comes from the attitude's y, the stored Y
    // from its x. The tolerance allows for one pose being counted once more than the other: over
    // 31 samples that shifts the mean by only about 0.003.
    EXPECT_NEAR(world.Settings().GetFloat(tiltstreak::keys::tiltNeutralX), 0.2f, 0.01f);
    EXPECT_NEAR(world.Settings().GetFloat(tiltstreak::keys::tiltNeutralY), 0.4f, 0.01f);
    EXPECT_NEAR(Player().moveInput.x, 0.0f, 0.01f);
    EXPECT_NEAR(Player().moveInput.y, 0.0f, 0.01f);
}

TEST(SteeringTest, DragSteersByTheFingersOffsetFromWhereItWentDown) {
    GameWorld world;
    world.Settings().SetString(tiltstreak::keys::steeringMode, tiltstreak::keys::steeringDrag);
    world.Load(1);
    // The tilt no longer steers.
    world.Input().SetAttitude(leaning);
    world.Frames(2);
    EXPECT_EQ(Player().moveInput.x, 0.0f);
    EXPECT_EQ(Player().moveInput.y, 0.0f);

    // The screen is 540 pixels wide; an input of 1 takes the drag's span of that.
    const float unit = 540.0f * Player().drag.span;
    world.Input().PressPointer({200.0f, 800.0f});
    // The press needs a frame of its own, so that its position is taken as the origin before the
    // finger moves.
    world.Frames(1);
    world.Input().MovePointer({200.0f + 0.25f * unit, 800.0f - 0.5f * unit});
    world.Frames(2);
    EXPECT_FLOAT_EQ(Player().moveInput.x, 0.25f);
    EXPECT_FLOAT_EQ(Player().moveInput.y, -0.5f);
    EXPECT_NEAR(Player().rb->Velocity().x, 0.25f * Player().moveSpeed, 1e-4f);
    // One and a half spans to the right would give 1.5, but the input stops at 1.
    world.Input().MovePointer({200.0f + 1.5f * unit, 800.0f});
    world.Frames(1);
    EXPECT_FLOAT_EQ(Player().moveInput.x, 1.0f);
    world.Input().ReleasePointer();
    world.Frames(1);
    EXPECT_EQ(Player().moveInput.x, 0.0f);

    // A press on the pause button pauses; it does not steer.
    engine::SceneObject* pause = world.World().Find("PauseButton");
    const engine::Vector2 centre = pause->Get<engine::RectTransform>()->ScreenCenter();
    world.Input().PressPointer(centre);
    world.Frames(1);
    // The finger has to move as well, since a press alone has no offset and would give zero input
    // anyway.
    world.Input().MovePointer(centre - engine::Vector2{150.0f, 150.0f});
    world.Frames(1);
    EXPECT_EQ(Player().moveInput.x, 0.0f);
    EXPECT_EQ(Player().moveInput.y, 0.0f);
}

}  // namespace
