/*
 * Builds the colour table by value and recolours entries in a vector the caller holds. Each Table
 * call starts from these constants again, so ShopColor, which calls it, does not see changes made
 * through Set.
 */
#include "game/scenes/tables/NamedColors.h"

namespace tiltstreak {

std::vector<GameArchitecture::GameColor> NamedColors::Table() {
    using engine::Color;
    return {
        {"warning", Color::FromBytes(0xFF, 0x4D, 0x5E)},
        {"menu02", Color::FromBytes(0xFF, 0xD1, 0x66)},
        {"cr02", Color::FromBytes(0xFF, 0x7A, 0x59)},
        {"Coral", Color::FromBytes(0xFF, 0x7F, 0x6B)},
        {"Mint", Color::FromBytes(0x5E, 0xE6, 0xB0)},
        {"Sky", Color::FromBytes(0x5A, 0xB8, 0xFF)},
        {"Lemon", Color::FromBytes(0xFF, 0xE4, 0x5C)},
        {"Grape", Color::FromBytes(0xA7, 0x7B, 0xFF)},
        {"Snow", Color::FromBytes(0xF4, 0xF6, 0xFA)},
    };
}

void NamedColors::Set(std::vector<GameArchitecture::GameColor>& colors, std::string_view name,
                      const engine::Color& color) {
    for (auto& entry : colors) {
        // The loop does not stop at a match, so duplicates of the name are recoloured too.
        if (entry.name == name)
            entry.color = color;
    }
}

}  // namespace tiltstreak
