/*
 * Checks the menu's themes, version line and outgoing links on the real menu scene. A Menu loads
 * that scene with an optional stored theme, and the tests then act through the ThemeManager and
 * MenuManager singletons. Choosing another theme stores its code and moves the frame at once,
 * while the background fades over the following frames. The link tests create a Links::Recording
 * before they click, which collects the requested addresses and can be told to fail.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/AppInfo.h"
#include "engine/platform/Links.h"
#include "engine/ui/UI.h"
#include "game/core/Utils.h"
#include "game/menus/MenuManager.h"
#include "game/menus/Theme.h"
#include "game/menus/ThemeManager.h"
#include "game/text/MultiLang.h"
#include "engine/render/Camera.h"
#include "support/GameWorld.h"
#include "support/MenuTestKit.h"

using namespace tiltstreak;
using menutest::Find;

namespace {

// The theme is stored before the scene loads, as at a relaunch; an empty one leaves the key unset,
// as at a first launch.
struct Menu {
    explicit Menu(const std::string& storedTheme = "") {
        if (!storedTheme.empty())
            game.Settings().SetString("theme", storedTheme);
        game.Load(0);
        game.Frames(1);
    }
    ThemeManager& Themes() { return *ThemeManager::Instance; }
    engine::Color Background() { return MenuManager::instance->background->GetColor(); }
    // Collects every framed swatch and not just the first, so a test also fails when an old frame
    // stays behind or none is drawn.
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

// The result is dereferenced unchecked, so the text must be a valid colour.
engine::Color Hex(const char* text) {
    return *engine::Color::FromHtml(text);
}

}  // namespace

TEST(Themes, FirstLaunchFramesTheDefaultAndFadesToItWithoutStoringIt) {
    Menu menu;
    EXPECT_EQ(menu.Framed(), std::vector<std::string>{"#FC9F5B"});
    // The fade is still under way one frame after loading and 0.1 s later, and has ended after
    // another 0.15 s.
    EXPECT_NE(menu.Background(), Hex("#FC9F5B"));
    menu.game.RunSeconds(0.1f);
    EXPECT_NE(menu.Background(), Hex("#FC9F5B"));
    menu.game.RunSeconds(0.15f);
    EXPECT_EQ(menu.Background(), Hex("#FC9F5B"));
    EXPECT_FALSE(menu.game.Settings().HasKey("theme"));
    // Each swatch is painted in its own code; the second one serves as the sample.
    EXPECT_EQ(menu.Swatch(1).color->GetColor(), Hex(menu.Swatch(1).hexCode.c_str()));
}

TEST(Themes, ChoosingTheCurrentSwatchOnlyPlaysChangeAndAnotherOneMovesTheFrame) {
    Menu menu;
    // Lets the opening fade finish, so that what follows comes from the choice alone.
    menu.game.RunSeconds(1.0f);
    menutest::StopSounds();
    // Swatch 0 is the default already in effect: the sound plays, but the choice is not stored.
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
    // The manager's own index names the swatch that counts as current, so choosing it must leave
    // both the stored code and the frame as they were.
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

// The privacy policy is a page that comes with the game, opened from the folder the game runs
// from: no placeholder site, nothing to fetch.
TEST(Themes, ThePrivacyPageShipsWithTheGame) {
    Menu menu;
    engine::Links::Recording links;
    MenuManager::instance->PrivacyPolicy();
    ASSERT_EQ(links.Urls().size(), 1u);
    const std::string url = links.Urls()[0];
    const std::string scheme = "file://";
    // Searching backwards from position 0 can match only there, so this asks whether the url
    // starts with the scheme.
    ASSERT_EQ(url.rfind(scheme, 0), 0u) << url;
    // The page's path, with the few escapes a file url of this tree can hold undone.
    std::string path;
    for (size_t i = scheme.size(); i < url.size(); ++i) {
        // In "%20" the two digits are read in base 16, giving 32, a space. The index then skips
        // them, and the bound makes sure that two characters follow the percent sign.
        if (url[i] == '%' && i + 2 < url.size()) {
            path += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            path += url[i];
        }
    }
    std::ifstream page(path);
    ASSERT_TRUE(page) << path;
    const std::string text{std::istreambuf_iterator<char>(page), std::istreambuf_iterator<char>()};
    // One page has to carry both the English and the German text.
    EXPECT_NE(text.find("<html"), std::string::npos);
    EXPECT_NE(text.find("Privacy"), std::string::npos);
    EXPECT_NE(text.find("Datenschutz"), std::string::npos);
}

// A link that cannot be opened (no opener, or one that gives up) is told on screen, in the
// player's language, for a few seconds.
TEST(Themes, ALinkThatCannotBeOpenedIsToldOnScreen) {
    for (const char* button : {"PrivacyButton", "RateButton"}) {
        SCOPED_TRACE(button);
        // A new menu for each button, so a notice left by the first cannot pass for the second
        // one's.
        Menu menu;
        menutest::OpenPage(menu.game, "SettingsButton");
        engine::SceneObject* notice = MenuManager::instance->linkProblem.get();
        ASSERT_NE(notice, nullptr);
        EXPECT_FALSE(notice->ActiveInHierarchy());
        engine::Links::Recording links;
        links.failing = true;
        ASSERT_TRUE(menutest::Click(menu.game, button));
        menu.game.Frames(2);
        EXPECT_TRUE(notice->ActiveInHierarchy());
        const std::string said = notice->Get<engine::RichText>()->GetText();
        EXPECT_EQ(said, MultiLang::GetTranslation("link_failed"));
        // Without this, an empty notice would match an empty translation.
        EXPECT_FALSE(said.empty());
        menu.game.RunSeconds(5.0f);
        EXPECT_FALSE(notice->ActiveInHierarchy());
    }
}

// A browser cannot open the store's own link: Rate us then opens the store's page on the web,
// when the build names one, and says the link failed only when that fails too.
TEST(Themes, RateUsFallsBackToTheStoresWebPageWhereTheStoreLinkIsRefused) {
    Menu menu;
    menutest::OpenPage(menu.game, "SettingsButton");
    MenuManager::instance->storeWebUrl = "https://store.example/app?id=tiltstreak";
    engine::Links::Recording links;
    links.failing = true;
    ASSERT_TRUE(menutest::Click(menu.game, "RateButton"));
    menu.game.Frames(3);
    // Refused addresses are recorded too, so both attempts show, in the order they were made.
    ASSERT_EQ(links.Urls().size(), 2u);
    EXPECT_EQ(links.Urls()[0], engine::AppInfo::StoreUrl());
    EXPECT_EQ(links.Urls()[1], "https://store.example/app?id=tiltstreak");
    EXPECT_TRUE(MenuManager::instance->linkProblem->ActiveInHierarchy());
}

// Around a phone's 9:16 menu the screen is the camera's clear colour: the theme's, not a dark
// bar, from the start and after a change.
TEST(Themes, TheScreenAroundTheMenuIsInTheThemesColour) {
    Menu menu("#5BC0EB");
    // Checked a single frame after loading: the camera has the stored colour from the start, with
    // no fade to wait for.
    EXPECT_EQ(engine::Camera::Main()->BackgroundColor(), *engine::Color::FromHtml("#5BC0EB"));
    menu.Themes().ChangeTheme(menu.Swatch(3));
    // Longer than the fade, so the camera must have reached the new colour.
    menu.game.RunSeconds(0.5f);
    EXPECT_EQ(engine::Camera::Main()->BackgroundColor(), *engine::Color::FromHtml(menu.Swatch(3).hexCode));
}
