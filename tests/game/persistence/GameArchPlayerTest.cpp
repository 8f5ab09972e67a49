/*
 * Builds a small scene holding one side-view player and checks how many jumps it allows, how it
 * runs along its axis and which way its sprite faces. The fixture loads the scene before each test
 * and keeps a pointer to the player made there. Key presses go in through the scripted input and
 * are judged by the body's vertical speed, while landings are made by calling touchGround
 * directly, so the scene needs no ground.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/LogCapture.h"
#include "game/persistence/GameArchPlayer.h"
#include "support/GameWorld.h"

using namespace engine;
using tiltstreak::GameArchPlayer;

namespace {

constexpr int sampleScene = 90;
constexpr float testJumpSpeed = 4.0f;

class SideViewPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        // The callback fills player while the scene is being built, so the pointer can be used
        // only once game.Load has returned.
        game.World().RegisterScene(sampleScene, [this](World& w) {
            SceneObject& object = w.CreateObject("Player");
            object.Add<SpriteRenderer>();
            object.Add<RigidBody2D>();
            player = &object.Add<GameArchPlayer>();
            player->playerSpeed = 3.0f;
            player->jumpSpeed = testJumpSpeed;
            player->maxJump = 2;
        });
        game.Load(sampleScene);
    }
    // Presses W for one frame; true when the player jumped (the body gained the jump's speed).
    bool Jump() {
        const float before = player->rb->Velocity().y;
        game.Input().Tap(Key::W);
        game.Frames(2);
        // A jump adds about 4 to the vertical speed, and half of that is the threshold, so speed
        // lost within the two frames does not hide a jump and an ignored press does not count as
        // one.
        return player->rb->Velocity().y > before + testJumpSpeed * 0.5f;
    }

    testing_support::GameWorld game;
    GameArchPlayer* player = nullptr;
};

struct JumpCase {
    // J: a press of W, L: a landing.
    const char* script;
    // One letter per press: y jumped, n ignored.
    const char* jumps;
};

class SideViewJumps : public SideViewPlayer, public ::testing::WithParamInterface<JumpCase> {};

}  // namespace

TEST_P(SideViewJumps, CountsJumpsUntilMaxJumpAndOnlyALandingAllowsMore) {
    std::string jumps;
    for (const char* step = GetParam().script; *step != '\0'; ++step) {
        if (*step == 'L')
            player->touchGround();
        else
            jumps += Jump() ? 'y' : 'n';
    }
    EXPECT_EQ(jumps, GetParam().jumps) << GetParam().script;
}

// With maxJump 2, the landing after a single jump adds nothing, while in "JLJLJJJ" the second
// landing follows two jumps and allows two more.
INSTANTIATE_TEST_SUITE_P(Scripts, SideViewJumps,
                         ::testing::Values(JumpCase{"JJJ", "yyn"}, JumpCase{"JJJLJJ", "yynyy"},
                                           // A landing does not reset the count.
                                           JumpCase{"JLJJ", "yyn"}, JumpCase{"JLJLJJJ", "yyyyn"}));

TEST_F(SideViewPlayer, RunsAlongItsAxisAndFacesTheWayItRuns) {
    LogCapture log;
    game.Input().SetAxis("Horizontal", -1.0f);
    game.RunSeconds(1.0f);
    // A playerSpeed of 3 with the axis held at -1 for one second gives x = -3.
    EXPECT_NEAR(player->GetTransform().Position().x, -3.0f, 0.1f);
    EXPECT_TRUE(player->spriteRenderer->FlipX());
    game.Input().SetAxis("Horizontal", 0.0f);
    game.Frames(2);
    EXPECT_TRUE(player->spriteRenderer->FlipX()) << "standing still keeps the facing";
    game.Input().SetAxis("Horizontal", 0.5f);
    game.Frames(2);
    EXPECT_FALSE(player->spriteRenderer->FlipX());
    player->touchGround();
    EXPECT_TRUE(log.Contains("touched the ground"));
}
