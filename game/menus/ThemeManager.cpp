/*
 * Applies a picked theme by storing its code, having the menu fade its background and moving the
 * highlight to the matching swatch. StoredTheme is the common way for the menu and the swatches to
 * read the theme, with a fallback for text that is no colour.
 */
#include "game/menus/ThemeManager.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "game/audio/AudioManager.h"
#include "game/core/SettingsKeys.h"
#include "game/menus/MenuManager.h"
#include "game/menus/Theme.h"

namespace tiltstreak {

using GameArchitecture::AudioManager;

void ThemeManager::OnCreate() {
    TruncateAll();
    if (!Instance) {
        Instance = this;
    } else if (Instance.get() != this) {
        Object().GetWorld().Destroy(Object());
    }
}

void ThemeManager::TruncateAll() {
    for (const auto& theme : themes) {
        if (theme && theme->outline)
            theme->outline->SetColor(disabledColor);
    }
}

void ThemeManager::ChangeTheme(Theme& theme) {
    engine::Log::Info(theme.hexCode + " " + std::to_string(currentThemeIndex));
    if (AudioManager::Instance)
        AudioManager::Instance->PlayClipWithRandomPitch("change", 0.9f, 1.1f);
    if (currentThemeIndex >= 0 && currentThemeIndex < static_cast<int>(themes.size()) &&
        themes[currentThemeIndex] && themes[currentThemeIndex]->hexCode == theme.hexCode)
        return;
    // Has to be stored before the menu is told, because ChangeBackgroundTheme reads the colour
    // back through StoredTheme.
    engine::Settings::Current().SetString(keys::theme, theme.hexCode);
    if (MenuManager::instance)
        MenuManager::instance->ChangeBackgroundTheme();
    // The first swatch with this code wins; if none has it, the index stays where it was.
    for (size_t i = 0; i < themes.size(); ++i) {
        if (themes[i] && themes[i]->hexCode == theme.hexCode) {
            currentThemeIndex = static_cast<int>(i);
            break;
        }
    }
    // Resets every outline first, so that the previous swatch loses its highlight.
    TruncateAll();
    if (currentThemeIndex >= 0 && currentThemeIndex < static_cast<int>(themes.size()) &&
        themes[currentThemeIndex] && themes[currentThemeIndex]->outline)
        themes[currentThemeIndex]->outline->SetColor(selectedColor);
}

std::string ThemeManager::StoredTheme() {
    // Works without a manager too, using the built-in default.
    const std::string fallback =
        Instance ? Instance->defaultTheme : std::string(keys::themeDefault);
    const std::string stored = engine::Settings::Current().GetString(keys::theme, fallback);
    if (engine::Color::FromHtml(stored))
        return stored;
    // The flag lives in the manager, so without one each call with a bad value logs the error.
    if (!Instance || !Instance->badThemeReported) {
        if (Instance)
            Instance->badThemeReported = true;
        engine::Log::Error("ERROR: the stored theme is no colour; the default theme " + fallback +
                           " is used");
    }
    // The fallback itself is not parsed here, so callers still check that it is a colour.
    return fallback;
}

}  // namespace tiltstreak
