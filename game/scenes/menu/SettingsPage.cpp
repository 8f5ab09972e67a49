/*
 * Lays out the settings page as rows of one panel and ties each control to the manager it drives.
 * Build hands the panel and a height to the row helpers: two value rows whose change events tell
 * the audio and music managers to update, a language choice labelled from the language files, and
 * a row of theme swatches. The click and change handlers look up their managers when they run, so
 * a call to an absent manager is simply left out. The link notice and the version line go to the
 * menu manager.
 */
#include "game/scenes/menu/SettingsPage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Settings.h"
#include "engine/ui/UI.h"
#include "game/audio/AudioManager.h"
#include "game/audio/MusicManager.h"
#include "game/core/GameManager.h"
#include "game/core/SettingsKeys.h"
#include "game/menus/MenuManager.h"
#include "game/menus/MenuPanel.h"
#include "game/menus/OptionSetting.h"
#include "game/menus/Theme.h"
#include "game/menus/ThemeManager.h"
#include "game/menus/ValueSetting.h"
#include "game/scenes/common/Widgets.h"
#include "game/scenes/menu/MenuPages.h"
#include "game/scenes/menu/SettingRows.h"
#include "game/scenes/tables/MenuColors.h"
#include "game/scenes/tables/MenuThemes.h"
#include "game/text/MultiLang.h"
#include "game/text/ShippedLanguages.h"

namespace tiltstreak {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using W = Widgets;

namespace {

// Each language is offered under its own name, as its file writes it.
std::string OwnName(std::string_view language) {
    // The shipped name doubles as the file name under Languages, so the two have to match exactly.
    // A file that cannot be loaded leaves the table empty, and the lookup below then falls back to
    // the shipped name.
    const std::string path = "Languages/" + std::string(language);
    MultiLang::Table table;
    if (const std::optional<std::string> text = engine::Resources::LoadText(path))
        MultiLang::ParseInto(*text, table);
    // A missing entry and an empty one are treated alike, so an option does not end up with a
    // blank label because of its file.
    const auto found = table.find("language_name");
    return found != table.end() && !found->second.empty() ? found->second : std::string(language);
}

// The shipped files do not change while the game runs: every language file is read once, not on
// each return to the menu.
const std::vector<Option>& LanguageOptions() {
    // The lambda runs on the first call only, and later calls return the same list. The reference
    // stays valid until the program exits.
    static const std::vector<Option> options = [] {
        std::vector<Option> all;
        // The label comes first and the key second. The key is the shipped name, so the default
        // given to AddLanguageRow has to be in that form too, not the language's own name.
        for (const ShippedLanguage& language : ShippedLanguages::All())
            all.push_back({OwnName(language.name), std::string(language.name)});
        return all;
    }();
    return options;
}

void AddLanguageRow(engine::World& world, SceneObject& panel, float y,
                    const std::string& defaultLanguage) {
    OptionRowDef def;
    def.name = "LanguageSetting";
    def.prefName = keys::language;
    def.captionKey = "setting_language";
    def.options = LanguageOptions();
    def.defaultOptionKey = defaultLanguage;
    def.restartSceneWhenOptionChanged = true;
    def.y = y;
    SettingRows::Choice(world, panel, def);
}

// Returns the row's ValueSetting so that Build can attach a listener to its OnChange in the same
// statement.
ValueSetting& AddValueRow(engine::World& world, SceneObject& panel, const char* name,
                          const char* prefName, int defaultValue, const char* captionKey, float y) {
    ValueRowDef def;
    def.name = name;
    def.prefName = prefName;
    def.captionKey = captionKey;
    def.defaultValue = defaultValue;
    def.y = y;
    return SettingRows::Value(world, panel, def);
}

// The caption sits 110 above the row's own height: Build passes -160, which puts the caption at
// -50.
void AddThemePicker(engine::World& world, SceneObject& panel, float y) {
    W::Caption(world, panel, "ThemeCaption", {.size = {960, 70}, .position = {0, y + 110}},
               "setting_theme", {.fontSize = 46, .color = menucolors::ink});
    SceneObject& row = W::Element(world, panel, "Themes", {.size = {960, 150}, .position = {0, y}});
    ThemeManager& manager = row.Add<ThemeManager>();
    manager.selectedColor = menucolors::ink;
    manager.disabledColor = {0.86f, 0.86f, 0.9f, 1.0f};
    manager.currentThemeIndex = 0;
    const float step = 150.0f;
    // Centres the row on zero whatever the number of themes. Five would stand at -300, -150, 0,
    // 150 and 300. Six span 5 * 150 + 130 = 880 and fit the row's 960; a seventh would bring that
    // to 1030.
    const float first = -step * (static_cast<float>(menuThemes.size()) - 1.0f) / 2.0f;
    for (size_t i = 0; i < menuThemes.size(); ++i) {
        SceneObject& swatch =
            W::Element(world, row, "Theme" + std::to_string(i),
                       {.size = {130, 130}, .position = {first + step * static_cast<float>(i), 0}});
        Theme& theme = swatch.Add<Theme>();
        theme.hexCode = std::string(menuThemes[i]);
        // The ring starts in the manager's disabledColor, so that colour has to be set before this
        // loop. The disc is 100 wide inside the ring's 130, which leaves 15 on each side for the
        // frame.
        theme.outline = W::Picture(world, swatch, "Frame", {.size = {130, 130}},
                                   {.sprite = W::Ring(), .color = manager.disabledColor});
        theme.color = W::Picture(world, swatch, "Fill", {.size = {100, 100}},
                                 {.sprite = W::Disc(), .color = menucolors::white});
        // The listener outlives this function, so it holds a Ref to the theme and tests it at the
        // click instead of capturing the local reference.
        swatch.Add<engine::Button>().onClick.AddListener([themeRef = Ref<Theme>(theme)] {
            if (themeRef && ThemeManager::Instance)
                ThemeManager::Instance->ChangeTheme(*themeRef);
        });
        // Swatches are appended in the order of menuThemes, so an index means the same theme in
        // both lists.
        manager.themes.emplace_back(theme);
    }
}

}  // namespace

void SettingsPage::Build(engine::World& world, const MenuPages& pages, MenuManager& menu,
                         const std::string& defaultLanguage) {
    // The rows below are children of the panel and not of the card, so moving the card alone would
    // leave them where they are.
    SceneObject& panel = pages.settings->Object();
    SceneObject& card =
        W::Element(world, panel, "SettingsCard", {.size = {1000, 1300}, .position = {0, -60}});
    card.Add<engine::Image>(W::RoundedBox({1000, 1300}, 48), menucolors::card);
    W::Caption(world, panel, "SettingsTitle", {.size = {900, 100}, .position = {0, 520}},
               "menu_settings", {.fontSize = 64, .color = menucolors::ink, .bold = true});
    // The listener passes no level along: it only asks the manager to update, and the manager has
    // to find the new level itself.
    AddValueRow(world, panel, "AudioSetting", keys::audio, keys::audioDefault, "setting_audio", 370)
        .OnChange.AddListener([] {
            if (GameArchitecture::AudioManager::Instance)
                GameArchitecture::AudioManager::Instance->UpdateAudioLevel();
        });
    AddValueRow(world, panel, "MusicSetting", keys::music, keys::musicDefault, "setting_music", 220)
        .OnChange.AddListener([] {
            if (MusicManager::Instance)
                MusicManager::Instance->UpdateMusicLevel();
        });
    AddLanguageRow(world, panel, 70, defaultLanguage);
    AddThemePicker(world, panel, -160);

    W::TextButton(world, panel, "RateButton", {.size = {420, 120}, .position = {-230, -430}},
                  "menu_rate", {0.95f, 0.6f, 0.2f, 1.0f}, [] {
                      if (MenuManager::instance)
                          MenuManager::instance->RateTheGame();
                  });
    W::TextButton(world, panel, "PrivacyButton", {.size = {420, 120}, .position = {230, -430}},
                  "menu_privacy", {0.45f, 0.5f, 0.6f, 1.0f}, [] {
                      if (MenuManager::instance)
                          MenuManager::instance->PrivacyPolicy();
                  });
    SceneObject& problem =
        W::Caption(world, panel, "LinkProblem", {.size = {900, 50}, .position = {0, -515}},
                   "link_failed", {.fontSize = 32, .color = menucolors::red})
            .Object();
    // Starts hidden. The menu manager gets the whole object, so it can switch the notice on and
    // off without knowing its text.
    problem.SetActive(false);
    menu.linkProblem = problem;
    menu.versionText = W::Label(world, panel, "Version", {.size = {900, 60}, .position = {0, -580}},
                                {.fontSize = 34, .color = menucolors::soft});
    pages.AddBackButton(world, pages.settings, "SettingsBackButton", pages.main);
    W::TextButton(world, panel, "ControlsButton", {.size = {420, 110}, .position = {-230, -300}},
                  "menu_controls", {0.27f, 0.62f, 0.55f, 1.0f}, pages.Show(pages.controls));
    // The tutorial again, in a run of its own.
    W::TextButton(world, panel, "HowToPlayButton", {.size = {420, 110}, .position = {230, -300}},
                  "menu_how_to_play", {0.36f, 0.44f, 0.72f, 1.0f}, [] {
                      // The flag is cleared before the load, so that the loaded scene already
                      // finds it at 0. Without a game manager the flag is still cleared, but no
                      // scene is loaded.
                      engine::Settings::Current().SetInt(keys::tutorialSeen, 0);
                      if (GameArchitecture::GameManager::Instance)
                          GameArchitecture::GameManager::Instance->LoadScene(1);
                  });
}

}  // namespace tiltstreak
