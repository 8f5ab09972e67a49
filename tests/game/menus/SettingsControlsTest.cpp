/*
 * Checks the two kinds of settings control, first on bare objects built at run time and then on
 * the menu scene's own rows. An option control steps through its choices on screen and stores one
 * when it is confirmed, whereas a value control stores each step that changes it and then calls
 * its listeners. The scene tests follow a level on to the audio manager and a language through the
 * scene reload, after which the controls have to be looked up afresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UI.h"
#include "game/menus/OptionSetting.h"
#include "game/menus/ValueSetting.h"
#include "game/text/MultiLang.h"
#include "support/GameWorld.h"
#include "support/MenuTestKit.h"

using namespace tiltstreak;
using engine::SceneObject;

namespace {

// A small option and value control built at run time, outside any scene.
struct Controls {
    // The menu scene brings the sound catalogue the controls play from.
    Controls() {
        game.Load(0);
        game.Frames(1);
    }

    testing_support::GameWorld game;

    // The stored choice is written before the control exists, and an empty one leaves the key
    // unset. The frame at the end runs with all fields filled in.
    OptionSetting& MakeOption(const std::string& stored) {
        if (!stored.empty())
            game.Settings().SetString("quality", stored);
        SceneObject& object = game.World().CreateObject("Quality");
        OptionSetting& option = object.Add<OptionSetting>();
        option.prefName = "quality";
        option.options = {{"Low", "low"}, {"Mid", "mid"}, {"High", "high"}};
        option.defaultOptionKey = "low";
        option.labelText = game.World().CreateObject("Label", &object).Add<engine::RichText>();
        option.optionText = game.World().CreateObject("Text", &object).Add<engine::RichText>();
        option.changeButton = game.World().CreateObject("Change", &object);
        option.changeButton->SetActive(false);
        game.Frames(1);
        return option;
    }

    // The listener is attached before the frame runs, because the control reports its starting
    // value during that frame. It keeps the caller's pointer, so the counter must still exist
    // whenever the control steps.
    ValueSetting& MakeValue(int* changes) {
        SceneObject& object = game.World().CreateObject("Volume");
        ValueSetting& value = object.Add<ValueSetting>();
        value.prefName = "volume";
        value.defaultValue = 2;
        value.minValue = 0;
        value.maxValue = 3;
        value.valueText = game.World().CreateObject("Text", &object).Add<engine::RichText>();
        value.redLine = game.World().CreateObject("RedLine", &object);
        value.OnChange.AddListener([this, changes] {
            ++*changes;
            seen.push_back(game.Settings().GetInt("volume", -1));
        });
        game.Frames(1);
        return value;
    }

    // What the store held at each OnChange call, with -1 for a key that was not there yet.
    std::vector<int> seen;
};

}  // namespace

TEST(SettingsControls, SteppingShowsTheChangeButtonOnlyAwayFromTheChoiceInEffect) {
    Controls c;
    OptionSetting& option = c.MakeOption("mid");
    EXPECT_EQ(option.optionText->GetText(), "Mid");
    // From "Mid" the steps reach the last option, wrap to the first and come back to the stored
    // one, where there is nothing to confirm.
    const std::pair<const char*, bool> steps[] = {{"High", true}, {"Low", true}, {"Mid", false}};
    for (const auto& [shown, button] : steps) {
        option.NextOption();
        EXPECT_EQ(option.optionText->GetText(), shown);
        EXPECT_EQ(option.changeButton->ActiveSelf(), button) << shown;
    }
    // Three steps have gone by without a Change(), so the store is untouched.
    EXPECT_EQ(c.game.Settings().GetString("quality"), "mid");

    // Confirming "Low" without a reload: the button hides again exactly on "Low".
    option.NextOption();
    option.NextOption();
    option.Change();
    EXPECT_EQ(c.game.Settings().GetString("quality"), "low");
    EXPECT_FALSE(option.changeButton->ActiveSelf());
    // One full round from "Low". The button now compares with the newly confirmed choice, not with
    // the "mid" that was loaded at the start.
    for (const char* shown : {"Mid", "High", "Low"}) {
        option.NextOption();
        EXPECT_EQ(option.changeButton->ActiveSelf(), std::string(shown) != "Low") << shown;
    }
}

TEST(SettingsControls, ValueStepsStayInsideTheLimitsWithTheRedLineAtTheMinimum) {
    Controls c;
    int changes = 0;
    ValueSetting& value = c.MakeValue(&changes);
    // The one call comes from starting up. The default of 2 is shown but not written, so the key
    // does not exist yet.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(value.valueText->GetText(), "2");
    EXPECT_FALSE(c.game.Settings().HasKey("volume"));

    value.IncreaseValue();
    EXPECT_TRUE(menutest::SoundPlaying("increase"));
    EXPECT_EQ(value.valueText->GetText(), "3");
    // Silences the sound of the first step, which would otherwise hide that the second one,
    // already at the maximum of 3, plays nothing.
    menutest::StopSounds();
    value.IncreaseValue();
    EXPECT_FALSE(menutest::SoundPlaying("increase"));
    EXPECT_EQ(c.game.Settings().GetInt("volume"), 3);

    // Three steps lead from 3 to 0; the other two meet the minimum and must neither store nor
    // notify.
    for (int i = 0; i < 5; ++i)
        value.DecreaseValue();
    EXPECT_EQ(value.valueText->GetText(), "0");
    EXPECT_TRUE(value.redLine->ActiveSelf());
    // Listeners find the stored value already written, once per step that happened.
    EXPECT_EQ(c.seen, (std::vector<int>{-1, 3, 2, 1, 0}));
    value.IncreaseValue();
    EXPECT_FALSE(value.redLine->ActiveSelf());
}

TEST(SettingsControls, TheMenuLevelsDriveTheSoundLevelAndTheLanguageReloadsTheScene) {
    testing_support::GameWorld game;
    game.Load(0);
    game.Frames(1);
    menutest::OpenPage(game, "SettingsButton");
    auto& audio = menutest::Find<ValueSetting>(game, "AudioSetting");
    EXPECT_EQ(audio.valueText->GetText(), "8");
    audio.DecreaseValue();
    EXPECT_FLOAT_EQ(GameArchitecture::AudioManager::Instance->audioLevel, 7.0f);

    const std::string before = MultiLang::GetTranslation("menu_play");
    auto& language = menutest::Find<OptionSetting>(game, "LanguageSetting");
    // The reference `language` dies with its scene. This Ref turns false when the control is
    // destroyed, which proves that the scene was rebuilt and not just relabelled.
    engine::Ref<OptionSetting> first(language);
    ASSERT_EQ(language.optionText->GetText(), "English");
    ASSERT_TRUE(menutest::Click(game, "NextOption"));
    ASSERT_TRUE(menutest::Click(game, "ChangeButton"));
    EXPECT_EQ(game.Settings().GetString("language"), "Deutsch");
    // Gives the reload time to happen before the new scene's control is looked up.
    game.RunSeconds(1.0f);
    auto& reloaded = menutest::Find<OptionSetting>(game, "LanguageSetting");
    EXPECT_FALSE(first);
    EXPECT_EQ(reloaded.optionText->GetText(), "Deutsch");
    EXPECT_FALSE(reloaded.changeButton->ActiveSelf());
    EXPECT_NE(MultiLang::GetTranslation("menu_play"), before);
}

// The picker offers every shipped language under its own name; the device's language is shown
// until the player picks one, and from then on the stored pick wins.
TEST(SettingsControls, ThePickerNamesEveryLanguageInItsOwnScriptAndTheDeviceLanguageComesFirst) {
    testing_support::GameWorld game;
    // Stands in for the device's language and has to be set before the scene loads.
    game.SetSceneOptions({.defaultLanguage = "Nihongo"});
    game.Load(0);
    game.Frames(1);
    EXPECT_EQ(MultiLang::GetTranslation("menu_play"), "プレイ");
    menutest::OpenPage(game, "SettingsButton");
    auto& language = menutest::Find<OptionSetting>(game, "LanguageSetting");
    std::vector<std::string> names;
    for (const auto& option : language.options)
        names.push_back(option.name);
    EXPECT_EQ(names, (std::vector<std::string>{"English", "Deutsch", "Español", "Français",
                                               "Italiano", "Português (Brasil)", "Polski", "Türkçe",
                                               "Русский", "日本語", "简体中文"}));
    EXPECT_EQ(language.optionText->GetText(), "日本語");
    // The device's language is shown without being stored, so it does not count as the player's
    // pick.
    EXPECT_FALSE(game.Settings().HasKey("language"));

    // English is one step away, wrapping round.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(menutest::Click(game, "NextOption"));
    // "日本語" is the tenth of eleven names: the first step shows "简体中文" and the second wraps to
    // "English".
    ASSERT_EQ(language.optionText->GetText(), "English");
    ASSERT_TRUE(menutest::Click(game, "ChangeButton"));
    game.RunSeconds(1.0f);
    EXPECT_EQ(game.Settings().GetString("language"), "English");
    EXPECT_EQ(MultiLang::GetTranslation("menu_play"), "PLAY");
    // Loads once more with the scene options unchanged: the stored "English" must win over
    // "Nihongo".
    game.Load(0);
    game.Frames(1);
    EXPECT_EQ(MultiLang::GetTranslation("menu_play"), "PLAY");
}
