#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/core/SettingsKeys.h"

namespace tiltstreak {

class Theme;

/// The theme picker: frames the chosen swatch and stores its colour under "theme".
class ThemeManager : public engine::Behaviour {
public:
    engine::Color selectedColor;
    engine::Color disabledColor;
    std::vector<engine::Ref<Theme>> themes;
    int currentThemeIndex = 0;
    std::string defaultTheme = keys::themeDefault;
    static inline engine::Ref<ThemeManager> Instance;

    /// A swatch's click.
    void ChangeTheme(Theme& theme);
    /// Frames every swatch with `disabledColor`.
    void TruncateAll();
    /// The stored theme, or defaultTheme when none is stored or the stored text is no colour (said
    /// once per menu with an error line).
    static std::string StoredTheme();

    void OnCreate() override;

private:
    bool badThemeReported = false;
};

}  // namespace tiltstreak
