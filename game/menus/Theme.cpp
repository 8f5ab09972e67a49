/*
 * Paints one swatch in its own colour and, when its code equals the stored theme as text, marks
 * its outline with the manager's selected colour.
 */
#include "game/menus/Theme.h"

#include "engine/platform/Settings.h"
#include "game/core/SettingsKeys.h"
#include "game/menus/ThemeManager.h"

namespace tiltstreak {

void Theme::OnFirstFrame() {
    const std::string stored = ThemeManager::StoredTheme();
    if (stored == hexCode && outline && ThemeManager::Instance)
        outline->SetColor(ThemeManager::Instance->selectedColor);
    if (color) {
        // A code that does not parse leaves the image's colour as it was.
        if (const auto parsed = engine::Color::FromHtml(hexCode))
            color->SetColor(*parsed);
    }
}

}  // namespace tiltstreak
