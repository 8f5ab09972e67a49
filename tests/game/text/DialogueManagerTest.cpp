/*
 * Checks how a dialogue steps through its boxes, using a small scene built in code instead of a
 * shipped one. Next and Finish start the closing animation of the box on show, and the visible
 * change follows only when that animation has run out. The tests therefore count frames of a fixed
 * length and read which boxes are active.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Anim.h"
#include "game/text/DialogueManager.h"
#include "support/GameWorld.h"

using namespace engine;
using tiltstreak::DialogueManager;

namespace {

constexpr int sceneIndex = 93;
// Frames of 1/64 s add up exactly: the half-second animations take 32 of them.
constexpr float frameSeconds = 1.0f / 64.0f;
constexpr int closeFrames = 32;

// Opening scales a box from 0 to 1 in half a second, and the "end" trigger switches to the
// reverse.
std::shared_ptr<const AnimatorController> BoxController() {
    AnimatorControllerBuilder b;
    b.State("open").Clip(AnimationClip("open").Scale("", {{0.0f, {0, 0, 1}}, {0.5f, {1, 1, 1}}}));
    b.State("close").Clip(AnimationClip("close").Scale("", {{0.0f, {1, 1, 1}}, {0.5f, {0, 0, 1}}}));
    b.From("open").To("close").OnTrigger("end");
    return b.Build();
}

class Dialogue : public ::testing::Test {
protected:
    // The scene function runs during Load, so the manager pointer is set only after that call. The
    // boxes are children of the manager's object, in the order they are shown.
    void SetUp() override {
        game.World().RegisterScene(sceneIndex, [this](World& w) {
            SceneObject& root = w.CreateObject("Dialogue");
            manager = &root.Add<DialogueManager>();
            for (int i = 0; i < 3; ++i)
                w.CreateObject("Box" + std::to_string(i), &root).Add<Animator>(BoxController());
        });
        game.Load(sceneIndex);
        game.Frames(1, frameSeconds);
    }
    // Which boxes are active, as "100" for the first only.
    std::string Shown() const {
        std::string flags;
        for (SceneObject* box : manager->Object().Children())
            flags += box->ActiveSelf() ? '1' : '0';
        return flags;
    }
    void Frames(int n) { game.Frames(n, frameSeconds); }

    testing_support::GameWorld game;
    DialogueManager* manager = nullptr;
};

}  // namespace

TEST_F(Dialogue, NextShowsTheFollowingBoxOnceTheShownOneHasClosed) {
    EXPECT_EQ(Shown(), "100");
    for (const char* after : {"010", "001"}) {
        manager->Next();
        // 31 frames are 0.484 s, just short of the half second; the next one completes it.
        Frames(closeFrames - 1);
        EXPECT_NE(Shown(), after) << "the box on show stays up while it closes";
        Frames(1);
        EXPECT_EQ(Shown(), after);
    }
    EXPECT_EQ(manager->index, 2);
}

// The index moves on with each call, from 0 to 2, although the first box is still closing, so the
// middle box is passed over.
TEST_F(Dialogue, TwoQuickNextsBothCloseTheSameBoxAndSkipOne) {
    manager->Next();
    Frames(3);
    manager->Next();
    Frames(closeFrames + 3);
    EXPECT_EQ(manager->index, 2);
    EXPECT_EQ(Shown(), "001");
}

TEST_F(Dialogue, FinishHidesEveryBoxAndTheDialogue) {
    manager->Next();
    Frames(closeFrames);
    manager->Finish();
    Frames(closeFrames);
    EXPECT_EQ(Shown(), "000");
    EXPECT_FALSE(manager->Object().ActiveSelf());
}
