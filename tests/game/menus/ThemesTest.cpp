#include <gtest/gtest.h>

#include <string>

#include "engine/platform/AppInfo.h"
#include "engine/platform/Links.h"
#include "engine/ui/UI.h"
#include "game/core/Utils.h"
#include "game/menus/MenuManager.h"
#include "game/menus/Theme.h"
#include "game/menus/ThemeManager.h"
#include "support/GameWorld.h"
#include "support/MenuTestKit.h"

using namespace tiltstreak;
using menutest::Find;

namespace {

struct Menu {
    explicit Menu(const std::string& storedTheme = "") {
        if (!storedTheme.empty())
            game.Settings().SetString("theme", storedTheme);
        game.Load(0);
        game.Frames(1);
    }
    ThemeManager& Themes() { return *ThemeManager::Instance; }
    engine::Color Background() { return MenuManager::instance->background->GetColor(); }
    std::vector<std::string> Framed() {
        std::vector<std::string> framed;
        for (const auto& theme : Themes().themes) {
            if (theme->outline->GetColor() == Themes().selectedColor)
                framed.push_back(theme->hexCode);
        }
        return framed;
    }
    Theme& Swatch(int index) { return *Themes().themes.at(index); }

    testing_support::GameWorld game;
};

engine::Color Hex(const char* text) {
    return *engine::Color::FromHtml(text);
}

}  // namespace

TEST(Themes, FirstLaunchFramesTheDefaultAndFadesToItWithoutStoringIt) {
    Menu menu;
    EXPECT_EQ(menu.Framed(), std::vector<std::string>{"#FC9F5B"});
    EXPECT_NE(menu.Background(), Hex("#FC9F5B"));
    menu.game.RunSeconds(0.1f);
    EXPECT_NE(menu.Background(), Hex("#FC9F5B"));
    menu.game.RunSeconds(0.15f);
    EXPECT_EQ(menu.Background(), Hex("#FC9F5B"));
    EXPECT_FALSE(menu.game.Settings().HasKey("theme"));
    EXPECT_EQ(menu.Swatch(1).color->GetColor(), Hex(menu.Swatch(1).hexCode.c_str()));
}

TEST(Themes, ChoosingTheCurrentSwatchOnlyPlaysChangeAndAnotherOneMovesTheFrame) {
    Menu menu;
    menu.game.RunSeconds(1.0f);
    menutest::StopSounds();
    menu.Themes().ChangeTheme(menu.Swatch(0));
    EXPECT_TRUE(menutest::SoundPlaying("change"));
    EXPECT_FALSE(menu.game.Settings().HasKey("theme"));
    EXPECT_EQ(menu.Framed(), std::vector<std::string>{"#FC9F5B"});

    const std::string other = menu.Swatch(2).hexCode;
    menu.Themes().ChangeTheme(menu.Swatch(2));
    EXPECT_EQ(menu.game.Settings().GetString("theme"), other);
    EXPECT_EQ(menu.Themes().currentThemeIndex, 2);
    EXPECT_EQ(menu.Framed(), std::vector<std::string>{other});
    menu.game.RunSeconds(0.5f);
    EXPECT_EQ(menu.Background(), Hex(other.c_str()));
}

TEST(Themes, AfterARelaunchTheSwatchAtTheSceneIndexOnlyPlaysChange) {
    Menu menu("#7D5BA6");
    EXPECT_EQ(menu.Framed(), std::vector<std::string>{"#7D5BA6"});
    menu.game.RunSeconds(1.0f);
    EXPECT_EQ(menu.Background(), Hex("#7D5BA6"));
    menu.Themes().ChangeTheme(menu.Swatch(menu.Themes().currentThemeIndex));
    EXPECT_EQ(menu.game.Settings().GetString("theme"), "#7D5BA6");
    EXPECT_EQ(menu.Framed(), std::vector<std::string>{"#7D5BA6"});
}

TEST(Themes, VersionLineAndTheTwoLinksComeFromTheBuild) {
    Menu menu;
    EXPECT_EQ(Find<engine::RichText>(menu.game, "Version").GetText(),
              "version " + std::string(engine::AppInfo::Version()));
    engine::Links::Recording links;
    MenuManager::instance->RateTheGame();
    MenuManager::instance->PrivacyPolicy();
    ASSERT_EQ(links.Urls().size(), 2u);
    EXPECT_EQ(links.Urls()[0], "market://details?id=" + std::string(engine::AppInfo::PackageId()));
    EXPECT_EQ(links.Urls()[1], engine::AppInfo::PrivacyUrl());
}
