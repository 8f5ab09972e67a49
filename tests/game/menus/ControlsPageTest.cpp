/*
 * Works the menu's controls page through its buttons, checks what each click shows and stores,
 * then loads scene 1 and reads the player's steering to see the stored values arrive there. Both
 * helpers find a row object by name and then a component beneath it, so rows that share child
 * names such as "Value" or "Plus" stay apart. The menu part has to come first, because the run
 * picks up the settings it leaves in the same GameWorld.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/ScriptedInput.h"
#include "engine/ui/UI.h"
#include "game/core/SettingsKeys.h"
#include "game/player/PlayerScript.h"
#include "support/GameWorld.h"
#include "support/MenuTestKit.h"

namespace {

using testing_support::GameWorld;
namespace keys = tiltstreak::keys;

std::string Shown(GameWorld& game, const std::string& row, const std::string& label) {
    engine::SceneObject* object = game.World().Find(row);
    auto* text = object ? menutest::FindUnder<engine::RichText>(*object, label) : nullptr;
    return text ? text->GetText() : "<none>";
}

// A failed ASSERT leaves this helper only; the calling test carries on with its next line.
void Click(GameWorld& game, const std::string& row, const std::string& button) {
    engine::SceneObject* object = game.World().Find(row);
    ASSERT_NE(object, nullptr) << row;
    auto* target = menutest::FindUnder<engine::Button>(*object, button);
    ASSERT_NE(target, nullptr) << row << "/" << button;
    EXPECT_TRUE(target->Click()) << row << "/" << button;
}

TEST(ControlsPage, ControlsStoreTheirKeysAndTheNextRunSteersByThem) {
    GameWorld game;
    game.Load(0);
    game.Frames(1);
    menutest::OpenPage(game, "SettingsButton");
    menutest::OpenPage(game, "ControlsButton");

    // Defaults on show: the tilt as it is, full shake, flash and vibration on.
    EXPECT_EQ(Shown(game, "SensitivityXSetting", "Value"), "1.0");
    EXPECT_EQ(Shown(game, "ShakeSetting", "Value"), "10");
    EXPECT_EQ(Shown(game, "SteeringSetting", "Option"), "Tilt");
    EXPECT_EQ(Shown(game, "FlashSetting", "Option"), "On");

    Click(game, "SensitivityXSetting", "Plus");
    Click(game, "SensitivityXSetting", "Plus");
    EXPECT_EQ(Shown(game, "SensitivityXSetting", "Value"), "1.2");
    // More clicks than the range needs, so the last ones press against the minimum. The store
    // holds a whole number while the row shows a decimal.
    for (int i = 0; i < 20; ++i)
        Click(game, "SensitivityYSetting", "Minus");
    EXPECT_EQ(Shown(game, "SensitivityYSetting", "Value"), "0.5");
    EXPECT_EQ(game.Settings().GetInt(keys::tiltSensitivityY), keys::tiltSensitivityMin);
    Click(game, "ShakeSetting", "Minus");
    EXPECT_EQ(game.Settings().GetInt(keys::shakeLevel), 9);

    // An option is stored once applied.
    Click(game, "SteeringSetting", "NextOption");
    EXPECT_EQ(Shown(game, "SteeringSetting", "Option"), "Drag");
    // Stepping to "Drag" is a preview: the key must stay unset until ChangeButton is clicked.
    EXPECT_FALSE(game.Settings().HasKey(keys::steeringMode));
    Click(game, "SteeringSetting", "ChangeButton");
    EXPECT_EQ(game.Settings().GetString(keys::steeringMode), keys::steeringDrag);

    // The page's calibrate button makes the phone's pose of the moment neutral.
    game.Input().SetAttitude({0.35f, 0.1f, 0.0f, 0.93f});
    game.Frames(2);
    ASSERT_TRUE(menutest::Click(game, "CalibrateButton"));
    // The axes swap: neutral X is the attitude's second number, 0.1, and neutral Y its first,
    // 0.35.
    EXPECT_FLOAT_EQ(game.Settings().GetFloat(keys::tiltNeutralX), 0.1f);
    EXPECT_FLOAT_EQ(game.Settings().GetFloat(keys::tiltNeutralY), 0.35f);
    // It says so on the button for a moment.
    const auto& caption = *menutest::FindUnder<engine::RichText>(
        *game.World().Find("CalibrateButton"), "Caption");
    game.Frames(1);
    EXPECT_EQ(caption.GetText(), "Calibrated!");
    game.RunSeconds(3.0f);
    EXPECT_EQ(caption.GetText(), "Calibrate tilt");

    game.Load(1);
    game.Frames(1);
    const auto& steering = engine::FindWithTag("Player")->Get<tiltstreak::PlayerScript>()->steering;
    EXPECT_FLOAT_EQ(steering.sensitivityX, 1.2f);
    EXPECT_FLOAT_EQ(steering.sensitivityY, 0.5f);
    EXPECT_TRUE(steering.drag);
    EXPECT_FLOAT_EQ(steering.neutralY, 0.35f);
}

}  // namespace
