/*
 * Checks what bait and enemies do to health, score and streak, and that each bursts at most once
 * whatever ends it. Hazards are spawned at an offset, either on the player to cause a touch or
 * clear of the player to let them expire or be cleaned up. Bursts are counted as objects named
 * "Burst", and an engine::Ref shows whether a hazard still exists, since it turns false when its
 * object is destroyed.
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "game/hazards/BaitScript.h"
#include "game/hazards/EnemyDetectionArea.h"
#include "game/hazards/EnemyScript.h"
#include "game/scenes/run/HazardTemplates.h"
#include "support/HazardScene.h"

using tiltstreak::BaitScript;
using tiltstreak::EnemyScript;
using tiltstreak::HazardTemplates;

namespace {

const engine::Vector3 far{0.0f, 3.0f, 0.0f};

class BaitAndEnemyTest : public testing_support::HazardScene {
protected:
    // The default offset keeps the enemy clear of the player, while an empty one puts it where it
    // is touched.
    EnemyScript& Enemy(engine::Vector3 offset = far) {
        return *Spawn(HazardTemplates::Enemy(), offset).Get<EnemyScript>();
    }
};

TEST_F(BaitAndEnemyTest, BaitCostsOneHealthHoweverLongThePlayerStaysOnIt) {
    tiltstreak::StreakSystem::Instance->Streak();
    engine::Ref<engine::SceneObject> bait(Spawn(HazardTemplates::Bait()));
    game.RunSeconds(0.5f);
    EXPECT_EQ(script->health, 2);
    EXPECT_EQ(Streak(), 0);
    EXPECT_EQ(Count("Burst"), 1u);
    game.RunSeconds(0.6f);
    EXPECT_FALSE(bait);
    EXPECT_EQ(script->health, 2);
}

TEST_F(BaitAndEnemyTest, EnemyTouchedScoresItsValueOnceAndBurstsOnce) {
    EnemyScript& enemy = Enemy({});
    engine::Ref<EnemyScript> taken(enemy);
    game.Frames(2);
    EXPECT_EQ(Score(), 1);
    EXPECT_EQ(Streak(), 1);
    ASSERT_TRUE(taken);
    EXPECT_TRUE(taken->destroyed);
    EXPECT_TRUE(taken->audioSource->IsPlaying());

    // Every later cause of a burst comes too late: the solid ring, the run's clean-up and the
    // shadow running out within the last second.
    engine::Collision2D touch;
    // A collision made by hand stands in for the player meeting the ring, which makes the late
    // touch happen at a known moment.
    touch.gameObject = player;
    taken->Object()
        .FindChild("DetectionArea")
        ->Get<tiltstreak::EnemyDetectionArea>()
        ->OnCollisionEnter(touch);
    tiltstreak::Game::Instance->StartRoutine(taken->Destroy(false, false));
    taken->shrinkSpeed = 100000.0f;
    game.Frames(5);
    EXPECT_EQ(Score(), 1);
    EXPECT_EQ(Count("Burst"), 1u);
    game.RunSeconds(1.0f);
    EXPECT_FALSE(taken);
}

TEST_F(BaitAndEnemyTest, ExpiredEnemySoundsAtTheStreakPitchAndScoresNothing) {
    for (int i = 0; i < 5; ++i)
        tiltstreak::StreakSystem::Instance->Streak();
    EnemyScript& enemy = Enemy();
    engine::Ref<EnemyScript> expiring(enemy);
    // As the last test checks on bait, a frame takes shrinkSpeed / 100000 off the shadow's scale.
    // This value takes off 1.0 per frame, so the shadow is gone almost at once.
    enemy.shrinkSpeed = 100000.0f;
    game.Frames(3);
    // The sound plays on the enemy's own source, so the object has to outlive the moment it is
    // marked destroyed.
    ASSERT_TRUE(expiring);
    EXPECT_TRUE(expiring->destroyed);
    // Five streak steps of a tenth raise the pitch from 1.0 to 1.5.
    EXPECT_FLOAT_EQ(expiring->audioSource->Pitch(), 1.5f);
    EXPECT_TRUE(expiring->audioSource->IsPlaying());
    EXPECT_EQ(Score(), 0);
}

TEST_F(BaitAndEnemyTest, CleanUpBurstsSilentlyWithoutScore) {
    EnemyScript& enemy = Enemy();
    auto& bait = *Spawn(HazardTemplates::Bait(), {2.0f, 3.0f, 0.0f}).Get<BaitScript>();
    game.Frames(1);
    tiltstreak::Game::Instance->StartRoutine(enemy.Destroy(false, false));
    tiltstreak::Game::Instance->StartRoutine(bait.Destroy(false));
    // No frame passes between starting the routines and these checks, so the bursts must come from
    // the part that runs straight away.
    EXPECT_FALSE(enemy.audioSource->IsPlaying());
    EXPECT_EQ(Count("Burst"), 2u);
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(script->health, 3);
}

TEST_F(BaitAndEnemyTest, ShadowsCountFramesNotTimeAndSpeedZeroNeverExpires) {
    EnemyScript& lasting = Enemy();
    lasting.shrinkSpeed = 0.0f;
    engine::Ref<EnemyScript> kept(lasting);
    auto& bait = *Spawn(HazardTemplates::Bait(), {2.0f, 3.0f, 0.0f}).Get<BaitScript>();
    game.Frames(2);
    const float before = bait.shadow->transform.LocalScale().x;
    // With time stopped, whatever shrinking happens over the 30 frames can come only from counting
    // frames.
    engine::Time::SetTimeScale(0.0f);
    game.Frames(30);
    EXPECT_NEAR(bait.shadow->transform.LocalScale().x,
                before - 30.0f * bait.shrinkSpeed / 100000.0f, 1e-4f);
    engine::Time::SetTimeScale(1.0f);
    game.RunSeconds(30.0f);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->destroyed);
}

}  // namespace
