#pragma once

#include "engine/core/Color.h"

namespace tiltstreak {

/// The run's colours, drawn from the menu's theme so that both scenes read as one game: a deep
/// shade of the theme behind the field, a middle one on the platform, and the menu's cream cards
/// and ink buttons on the panels.
class ThemePalette {
public:
    /// The theme colour itself, as the menu background shows it.
    engine::Color theme;
    /// The camera's background behind the field.
    engine::Color backdrop;
    /// The rotating platform's disc, its rim and studs.
    engine::Color platform;
    engine::Color rim;
    engine::Color stud;
    /// The frame around the field and the panels' cards: the menu's cream.
    engine::Color cream;
    /// Button faces and text on cream, as on the menu.
    engine::Color ink;
    /// Text that stands out on a cream card (the high score line).
    engine::Color highlight;
    /// The hit flash of the backdrop (the named colour "warning" in a run).
    engine::Color warning;

    /// The palette for a theme colour.
    static ThemePalette From(const engine::Color& theme);
    /// The palette for the stored theme (the default theme when none is stored).
    static ThemePalette Stored();
};

}  // namespace tiltstreak
