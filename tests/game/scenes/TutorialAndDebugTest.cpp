#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/ui/UI.h"
#include "game/core/GameManager.h"
#include "game/core/SettingsKeys.h"
#include "game/gameplay/Game.h"
#include "game/player/PlayerScript.h"
#include "game/text/WobblyText.h"
#include "support/GameWorld.h"
#include "support/MenuTestKit.h"

using namespace engine;

namespace {

// Which tutorial boxes are active, as "100" for the first only.
std::string Shown(const SceneObject& tutorial) {
    std::string flags;
    for (SceneObject* box : tutorial.Children())
        flags += box->ActiveSelf() ? '1' : '0';
    return flags;
}

// Runs until the box's continue indicator shows (at most `limit` seconds).
bool TypeOut(testing_support::GameWorld& game, const SceneObject& box, float limit = 6.0f) {
    for (float t = 0; t < limit && !box.FindChild("Resume")->ActiveSelf(); t += 1.0f / 60.0f)
        game.Frames(1);
    return box.FindChild("Resume")->ActiveSelf();
}

}  // namespace

TEST(Tutorial, TypesTheTranslatedSentencesBoxByBoxAndClosesAfterTheLast) {
    testing_support::GameWorld game;
    game.Settings().SetInt(tiltstreak::keys::playbutton, 1);
    game.Load(1);
    SceneObject& tutorial = *tiltstreak::Game::Instance->tutorial;
    ASSERT_TRUE(tutorial.ActiveSelf());
    game.Frames(1);
    EXPECT_EQ(Shown(tutorial), "100");

    // Yellow big enemies are prey worth 3 too, not hazards.
    const char* sentences[] = {"Tilt your phone to move.",
                               "Catch the green ones for points, the big yellow ones for 3!",
                               "Dodge spiky balls and marked squares, they <b>hurt</b>!"};
    for (int i = 0; i < 3; ++i) {
        SceneObject& box = *tutorial.Child(static_cast<size_t>(i));
        ASSERT_TRUE(TypeOut(game, box)) << "box " << i;
        EXPECT_EQ(box.FindChild("Text")->Get<RichText>()->GetText(), sentences[i]);
        game.Input().Tap(Key::Space);
        game.RunSeconds(0.5f);
    }
    EXPECT_FALSE(tutorial.ActiveSelf());
    EXPECT_EQ(Shown(tutorial), "000");
}

// Hazards on the field: launched clones of the machine's templates.
int Hazards(testing_support::GameWorld& game) {
    int count = 0;
    game.World().ForEachObject([&count](SceneObject& object) {
        const bool hazard =
            object.Name() == "Blaster" || object.CompareTag("Enemy") || object.CompareTag("Bait");
        count += hazard && !object.IsDestroying() ? 1 : 0;
    });
    return count;
}

// A new player reads the boxes over an empty field: the machine waits for the last box to
// close, and the key that moves a box on is not also the key that launches. On a phone a tap on
// the box moves on.
TEST(Tutorial, TheLaunchMachineWaitsForTheLastBoxAndItsKeyLaunchesNothing) {
    testing_support::GameWorld game;
    game.Settings().SetInt(tiltstreak::keys::playbutton, 1);
    game.Load(1);
    SceneObject& tutorial = *tiltstreak::Game::Instance->tutorial;
    game.RunSeconds(8.0f);
    EXPECT_EQ(Hazards(game), 0) << "the first box still waits for its key";
    for (int i = 0; i < 3; ++i) {
        SceneObject& box = *tutorial.Child(static_cast<size_t>(i));
        ASSERT_TRUE(TypeOut(game, box)) << "box " << i;
        if (i == 0)
            game.Input().TapPointer(box.Get<RectTransform>()->ScreenCenter());
        else
            game.Input().Tap(Key::Space);
        game.Frames(2);
        EXPECT_EQ(Hazards(game), 0) << "box " << i;
        game.RunSeconds(0.5f);
    }
    EXPECT_FALSE(tutorial.ActiveSelf());
    EXPECT_EQ(tiltstreak::Game::Instance->player->health, 3);
    // The rhythm starts once the dialogue has gone.
    game.RunSeconds(6.0f);
    EXPECT_GT(Hazards(game), 0);
    // And Space launches again, as the developer's aid it is.
    const int before = Hazards(game);
    game.Input().Tap(Key::Space);
    game.Frames(1);
    EXPECT_GT(Hazards(game), before);
}

TEST(Tutorial, TheFirstSentenceNamesTheControlsInUse) {
    struct Case {
        const char* frontEndKey;
        const char* steeringMode;
        const char* sentence;
    };
    const Case cases[] = {
        {"tutorial_tilt", "tilt", "Tilt your phone to move."},
        {"tutorial_tilt_keys", "tilt", "Steer with the arrows or WASD, Esc pauses."},
        {"tutorial_tilt_mouse", "tilt", "Move the mouse to tilt, Esc pauses."},
        // A drag steers in place of keys or tilt, so the line says so on every front end.
        {"tutorial_tilt_keys", "drag", "Hold and drag on the field to steer."},
        {"tutorial_tilt", "drag", "Hold and drag on the field to steer."},
    };
    for (const Case& c : cases) {
        testing_support::GameWorld game;
        game.SetSceneOptions({.steerKey = c.frontEndKey});
        game.Settings().SetInt(tiltstreak::keys::playbutton, 1);
        game.Settings().SetString(tiltstreak::keys::steeringMode, c.steeringMode);
        game.Load(1);
        SceneObject& box = *tiltstreak::Game::Instance->tutorial->Child(0);
        ASSERT_TRUE(TypeOut(game, box)) << c.frontEndKey;
        EXPECT_EQ(box.FindChild("Text")->Get<RichText>()->GetText(), c.sentence)
            << c.frontEndKey << " " << c.steeringMode;
    }
}

// A player reads the tutorial once: on the first run from PLAY, and again only when they ask
// for it with "How to play" in the settings, which starts a run that shows it.
TEST(Tutorial, ShowsOnTheFirstRunAndWhenAskedForOnly) {
    testing_support::GameWorld game;
    for (const bool shown : {true, false, false}) {
        game.Settings().SetInt(tiltstreak::keys::playbutton, 1);
        game.Load(1);
        EXPECT_EQ(tiltstreak::Game::Instance->tutorial->ActiveSelf(), shown);
    }
    game.Load(0);
    game.RunSeconds(1.0f);
    ASSERT_TRUE(menutest::Click(game, "SettingsButton"));
    game.RunSeconds(1.0f);
    ASSERT_TRUE(menutest::Click(game, "HowToPlayButton"));
    game.RunSeconds(2.0f);
    ASSERT_EQ(game.World().ActiveSceneIndex(), 1);
    EXPECT_TRUE(tiltstreak::Game::Instance->tutorial->ActiveSelf());
    game.Settings().SetInt(tiltstreak::keys::playbutton, 1);
    game.Load(1);
    EXPECT_FALSE(tiltstreak::Game::Instance->tutorial->ActiveSelf());
}

// The hint under each box names only the input the device has.
TEST(Tutorial, TheContinueHintNamesTheInputInUse) {
    const std::pair<const char*, const char*> cases[] = {
        {"tutorial_continue_tap", "Tap >"},
        {"tutorial_continue_keys", "Click or Space >"},
    };
    for (const auto& [key, hint] : cases) {
        testing_support::GameWorld game;
        game.SetSceneOptions({.continueKey = key});
        game.Settings().SetInt(tiltstreak::keys::playbutton, 1);
        game.Load(1);
        SceneObject& box = *tiltstreak::Game::Instance->tutorial->Child(0);
        ASSERT_TRUE(TypeOut(game, box)) << key;
        game.Frames(1);
        EXPECT_EQ(box.FindChild("Resume")->Get<RichText>()->GetText(), hint) << key;
    }
}

TEST(Tutorial, TheWobbleRangeOfTheFirstSentenceCoversItsTaggedWord) {
    testing_support::GameWorld game;
    game.Settings().SetInt(tiltstreak::keys::playbutton, 1);
    game.Load(1);
    SceneObject& box = *tiltstreak::Game::Instance->tutorial->Child(0);
    ASSERT_TRUE(TypeOut(game, box));
    // "Tilt your phone to " is 19 characters; "move" ends at 23.
    EXPECT_EQ(box.FindChild("Text")->Get<tiltstreak::WobblyText>()->indexs,
              (std::vector<std::string>{"19:23"}));
}

TEST(DebugLabel, ShowsThePlayersTiltShakeOnlyInDebugMode) {
    struct Case {
        bool debug;
        // Through the menu's play button the game manager that lives on into the run is the
        // menu's, not the run's own.
        bool throughTheMenu;
    };
    for (const Case c :
         {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::string(c.debug ? "debug" : "plain") +
                     (c.throughTheMenu ? ", through the menu" : ", straight into a run"));
        testing_support::GameWorld game;
        game.SetSceneOptions({.debugMode = c.debug});
        game.Input().SetAttitude(Quaternion(0.5f, 0.1f, 0.0f, 0.86f));
        if (c.throughTheMenu) {
            game.Load(0);
            game.Frames(3);
            GameArchitecture::GameManager::Instance->LoadScene(1);
            game.RunSeconds(1.0f);
            ASSERT_NE(tiltstreak::Game::Instance, nullptr);
        } else {
            game.Load(1);
        }
        game.Frames(3);
        SceneObject& panel = *game.World().Find("HUD")->FindChild("DebugPanel");
        EXPECT_EQ(panel.ActiveSelf(), c.debug);
        const std::string shown = panel.FindChild("DebugText")->Get<Text>()->GetText();
        if (c.debug) {
            // |x + y| x 30 / 1000 with x = 0.1 and y = 0.2 - 0.5, so 0.006.
            EXPECT_FALSE(shown.empty());
            EXPECT_NEAR(std::stof(shown), 0.006f, 1e-4f) << shown;
        } else {
            EXPECT_TRUE(shown.empty());
        }
    }
}
