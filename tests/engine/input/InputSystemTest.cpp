/*
 * Feeds scripted keys, sticks, pointer and attitude into the input system and checks what game
 * code reads through Input. The script is changed between frames, the next world.Frame takes the
 * change in, and the values then hold until the following frame, so a test can read them after
 * Frame returns. KeyWatcher reads them from inside the frame hook instead and keeps one entry per
 * frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Core.h"
#include "engine/input/InputModule.h"

using namespace engine;

namespace {

constexpr float frameSeconds = 1.0f / 60.0f;

// Records what the game code sees in its frame hook, frame by frame.
class KeyWatcher : public Behaviour {
public:
    explicit KeyWatcher(Key key) : key(key) {}
    void OnFrame() override {
        down.push_back(Input::GetKeyDown(key));
        held.push_back(Input::GetKey(key));
        up.push_back(Input::GetKeyUp(key));
    }
    Key key;
    // The three lists grow together, so an index stands for the same frame in each.
    std::vector<bool> down, held, up;
};

struct InputWorld {
    // Must stay above script, whose initializer adds the input system to this world.
    World world;
    ScriptedInput& script;
    KeyWatcher* watcher = nullptr;

    explicit InputWorld(Key key = Key::Space)
        : script(*world.AddSystem<InputSystem>().SourceAs<ScriptedInput>()) {
        // The lambda holds this and the constructor's key by reference, so it must not run after
        // the constructor ends; LoadSceneNow runs it at once.
        world.RegisterScene(
            0, [&](World& w) { watcher = &w.CreateObject("Watcher").Add<KeyWatcher>(key); });
        world.LoadSceneNow(0);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Frame(frameSeconds);
    }
};

}  // namespace

TEST(Input, TapIsDownForExactlyOneFrameAndUpInTheNext) {
    InputWorld w;
    w.Frames(1);
    w.script.Tap(Key::Space);
    w.Frames(3);
    // The first entry is the frame before the tap. The second has the key both down and held, and
    // the third has only the release.
    EXPECT_EQ(w.watcher->down, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(w.watcher->held, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(w.watcher->up, (std::vector<bool>{false, false, true, false}));
}

TEST(Input, HeldKeyReportsDownOnceThenHeldUntilReleased) {
    InputWorld w;
    w.script.Press(Key::Space);
    w.Frames(3);
    // Pressing a key that is already held is no new press.
    w.script.Press(Key::Space);
    w.Frames(1);
    w.script.Release(Key::Space);
    w.Frames(2);
    // Six frames in all: three held, one after the repeated press, two after the release. The
    // fourth entry stays false because the key was already down.
    EXPECT_EQ(w.watcher->down, (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_EQ(w.watcher->held, (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_EQ(w.watcher->up, (std::vector<bool>{false, false, false, false, true, false}));
}

TEST(Input, BackAndEscapeReadAlikeAndUpArrowIsUp) {
    InputWorld w(Key::Escape);
    w.script.Tap(Key::Back);
    w.Frames(1);
    // Only Back was tapped, yet both names report it.
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKeyDown(Key::Back));
    w.script.Tap(Key::Up);
    w.Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::UpArrow));
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
}

TEST(Input, AxesCombineKeysAndStickWithinMinusOneToOne) {
    InputWorld w;
    struct Case {
        std::vector<Key> keys;
        // The stick values go in, and the pair below is what the axes should give.
        float stickX, stickY;
        float horizontal, vertical;
    };
    // Keys and stick add up and are then limited: D with 0.75 would be 1.75 and gives 1, Left with
    // Right cancels to 0, and a stick at 3 gives 1.
    const std::vector<Case> cases = {
        {{}, 0.0f, 0.0f, 0.0f, 0.0f},        {{Key::Right}, 0.0f, 0.0f, 1.0f, 0.0f},
        {{Key::A}, 0.0f, 0.0f, -1.0f, 0.0f}, {{Key::W, Key::Left}, 0.0f, 0.0f, -1.0f, 1.0f},
        {{Key::S}, 0.5f, 0.0f, 0.5f, -1.0f}, {{Key::Left, Key::Right}, 0.0f, -0.25f, 0.0f, -0.25f},
        {{Key::D}, 0.75f, 0.0f, 1.0f, 0.0f}, {{}, 0.0f, 3.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        for (Key k : c.keys)
            w.script.Press(k);
        w.script.SetAxis("Horizontal", c.stickX);
        w.script.SetAxis("Vertical", c.stickY);
        w.Frames(1);
        // The address difference is the index of the case, for the failure message.
        EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), c.horizontal) << "case " << (&c - &cases[0]);
        EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), c.vertical) << "case " << (&c - &cases[0]);
        // Without this the keys would still be held in the next case.
        for (Key k : c.keys)
            w.script.Release(k);
    }
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

TEST(Input, AttitudeIsIdentityUntilTheGyroIsEnabled) {
    InputWorld w;
    const Quaternion tilted{0.2f, -0.1f, 0.0f, 0.9747f};
    w.script.SetAttitude(tilted);
    w.Frames(1);
    // The script already supplies a tilt, but it stays hidden while the gyro is off.
    EXPECT_EQ(Input::GyroAttitude(), Quaternion::Identity());
    EXPECT_FALSE(w.script.GyroOn());

    Input::EnableGyro(true);
    w.Frames(1);
    EXPECT_TRUE(w.script.GyroOn()) << "the source hears that the sensor is wanted";
    EXPECT_EQ(Input::GyroAttitude(), tilted);
}

TEST(Input, PointerTapLastsOneFrameAndAnOverlayCanHideIt) {
    InputWorld w;
    w.script.TapPointer({100.0f, 200.0f});
    w.Frames(1);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_EQ(Input::PointerPosition(), (Vector2{100.0f, 200.0f}));
    // Hides the press from whoever reads the pointer later in this same frame.
    Input::ConsumePointer();
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_FALSE(Input::GetPointer());
    w.Frames(1);
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointerUp()) << "a consumed press still ends in the next frame";
}

TEST(Input, ANewWorldStartsWithNoInputAndTheGyroOff) {
    {
        // This inner scope ends the first world, with its key held and gyro on, before the second
        // one is made.
        InputWorld w;
        w.script.Press(Key::C);
        Input::EnableGyro(true);
        w.Frames(1);
        ASSERT_TRUE(Input::GetKey(Key::C));
    }
    InputWorld fresh;
    // No frame has run in the new world, so the old state must be gone from the start.
    EXPECT_FALSE(Input::GetKey(Key::C));
    EXPECT_FALSE(Input::GyroEnabled());
}
