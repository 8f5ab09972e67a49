/*
 * Follows a blaster through warning, firing and removal, counting frames at 60 a second, and
 * checks its damage, its background flash and its camera shake. HazardScene supplies the player
 * and the spawning; the shake tests compare the largest camera offset seen with the reach of a
 * single shake. Two tests stop time midway to see that the blaster's timers and shakes stop with
 * it.
 */
#include "game/hazards/BlasterScript.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "game/core/SettingsKeys.h"
#include "game/effects/DynamicBackground.h"
#include "game/gameplay/PausePanelManager.h"
#include "game/scenes/run/HazardTemplates.h"
#include "support/HazardScene.h"

using tiltstreak::BlasterScript;
using tiltstreak::HazardTemplates;

namespace {

class BlasterTest : public testing_support::HazardScene {
protected:
    /// Frames until the blaster fires and starts shaking the camera.
    static constexpr int firesAfter = 92;

    /// The farthest the camera's view moves from its place over `seconds`, world units.
    float LargestShakeOffset(float seconds) {
        float largest = 0.0f;
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            game.Frames(1);
            largest =
                std::max(largest, engine::CameraShake::Instance()->PositionOffset().xy().Length());
        }
        return largest;
    }
    /// How far one shake of a blaster (magnitude 2) reaches at the full shake level.
    static float OneShakeReach() {
        return 2.0f * engine::CameraShake::Instance()->positionInfluence.x;
    }
    static float FieldWidth() { return 2.0f * engine::Camera::Main()->HalfExtents().x; }
};

TEST_F(BlasterTest, HarmlessWhileWarningThenOneHitAtTheNextStepAndGoneAt2500ms) {
    // A streak is built up first, so that the zero after the hit shows a reset.
    tiltstreak::StreakSystem::Instance->Streak();
    engine::Ref<engine::SceneObject> blaster(Spawn(HazardTemplates::Blaster()));
    // This local hides the fixture's member of the same name; this->script below is the one that
    // holds the player's health.
    engine::Ref<BlasterScript> script(blaster->Get<BlasterScript>());
    int frames = 0;
    while (!script->canHurt && frames < 200) {
        game.Frames(1);
        ++frames;
    }
    // Harmful from 1.5 s after its first frame, and not a step before.
    EXPECT_NEAR(frames, 91, 1);
    // The frame that makes the blaster harmful does not hurt yet; the hit lands in the next one.
    EXPECT_EQ(this->script->health, 3);
    const engine::Color before = engine::Camera::Main()->BackgroundColor();

    game.Frames(1);
    EXPECT_EQ(this->script->health, 2);
    EXPECT_EQ(Streak(), 0);
    game.Frames(10);
    EXPECT_NE(engine::Camera::Main()->BackgroundColor(), before);

    // Out and back in while it is still harmful costs nothing more.
    const engine::Vector3 spot = player->transform.Position();
    player->transform.SetPosition(spot + engine::Vector3{2.5f, 0.0f, 0.0f});
    game.Frames(5);
    player->transform.SetPosition(spot);
    game.Frames(5);
    EXPECT_EQ(this->script->health, 2);

    ASSERT_TRUE(blaster);
    // So far frames + 1 + 10 + 5 + 5 have run, which is frames + 21. With frames = 91 this adds 37
    // and stops at 149, one short of the 150 frames in 2.5 s; the two after it pass that mark.
    game.Frames(150 - frames - 21 - 1);
    EXPECT_TRUE(blaster);
    game.Frames(2);
    EXPECT_FALSE(blaster);
    game.RunSeconds(1.0f);
    EXPECT_EQ(engine::Camera::Main()->BackgroundColor(), before);
}

TEST_F(BlasterTest, FreezesWhilePaused) {
    engine::Ref<engine::SceneObject> blaster(Spawn(HazardTemplates::Blaster(), {3.0f, 0.0f, 0.0f}));
    game.RunSeconds(1.0f);
    engine::Time::SetTimeScale(0.0f);
    game.RunSeconds(5.0f);
    ASSERT_TRUE(blaster);
    EXPECT_FALSE(blaster->Get<BlasterScript>()->canHurt);
    engine::Time::SetTimeScale(1.0f);
    // 1.0 s before the pause and 1.6 s after make 2.6 s of game time, just past the blaster's 2.5
    // s life.
    game.RunSeconds(1.6f);
    EXPECT_FALSE(blaster);
}

TEST_F(BlasterTest, OneBlastersRepeatedShakesMoveTheFieldNoFurtherThanOneShake) {
    game.Settings().SetInt(tiltstreak::keys::shakeLevel, 10);
    Spawn(HazardTemplates::Blaster(), {3.0f, 0.0f, 0.0f});
    const float largest = LargestShakeOffset(6.0f);
    // Guards the limits below, which a camera that never shook would also meet.
    EXPECT_GT(largest, 0.0f);
    EXPECT_LE(largest, OneShakeReach() + 1e-4f);
    EXPECT_LE(largest / FieldWidth(), 0.055f);
}

TEST_F(BlasterTest, APauseDuringItsShakeDoesNotPileShakesUp) {
    game.Settings().SetInt(tiltstreak::keys::shakeLevel, 10);
    Spawn(HazardTemplates::Blaster(), {3.0f, 0.0f, 0.0f});
    // Two frames past firing, so the pause falls while the shake is running.
    game.Frames(firesAfter + 2);
    auto* panel = game.World().Find("PausePanel")->Get<tiltstreak::PausePanelManager>();
    panel->Pause(true);
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    game.RunSeconds(5.0f);
    panel->Continue();
    game.RunSeconds(tiltstreak::PausePanelManager::resumeCountSeconds + 0.5f);
    ASSERT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_LE(LargestShakeOffset(5.0f), OneShakeReach() + 1e-4f);
}

}  // namespace
