#include "game/scenes/tables/ThemePalette.h"

#include "engine/platform/Settings.h"
#include "game/core/SettingsKeys.h"
#include "game/scenes/tables/MenuColors.h"

namespace tiltstreak {

using engine::Color;

namespace {

// The night the theme is mixed into: dark enough that every theme keeps the hazards and the
// warning flash readable on the field.
constexpr Color night{0.08f, 0.09f, 0.15f, 1.0f};

Color Mix(const Color& from, const Color& to, float t) {
    Color mixed = Color::Lerp(from, to, t);
    mixed.a = 1.0f;
    return mixed;
}

}  // namespace

ThemePalette ThemePalette::From(const Color& theme) {
    const Color white{1.0f, 1.0f, 1.0f, 1.0f};
    ThemePalette palette;
    palette.theme = theme;
    palette.backdrop = Mix(theme, night, 0.18f);
    palette.platform = Mix(theme, night, 0.38f);
    palette.rim = Mix(theme, white, 0.55f);
    palette.stud = Mix(theme, white, 0.75f);
    palette.cream = Mix(white, theme, 0.07f);
    palette.ink = menucolors::ink;
    palette.highlight = Mix(theme, night, 0.3f);
    // The bright red reads on most fields; on a red one the pale red stands out instead.
    const Color brightRed = Color::FromBytes(0xFF, 0x4D, 0x5E);
    const Color paleRed = Color::FromBytes(0xFF, 0xB3, 0xBD);
    palette.warning = Color::PerceivedDistance(brightRed, palette.backdrop) >=
                              Color::PerceivedDistance(paleRed, palette.backdrop)
                          ? brightRed
                          : paleRed;
    return palette;
}

ThemePalette ThemePalette::Stored() {
    // A stored theme that is no colour is the menu's to report; the run just keeps the default.
    const std::string stored =
        engine::Settings::Current().GetString(keys::theme, std::string(keys::themeDefault));
    const auto parsed = Color::FromHtml(stored);
    return From(parsed ? *parsed : *Color::FromHtml(keys::themeDefault));
}

}  // namespace tiltstreak
