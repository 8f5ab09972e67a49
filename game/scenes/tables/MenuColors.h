/*
 * Compile-time RGBA constants with channels from 0 to 1; ThemePalette takes its ink from here, so
 * changing that value recolours the run's panels as well as the menu.
 */
#pragma once

#include "engine/core/Color.h"

namespace tiltstreak {

/// The menu's palette.
namespace menucolors {
inline constexpr engine::Color card{1.0f, 1.0f, 1.0f, 0.94f};
inline constexpr engine::Color ink{0.17f, 0.18f, 0.26f, 1.0f};
inline constexpr engine::Color soft{0.55f, 0.56f, 0.62f, 1.0f};
inline constexpr engine::Color accent{0.17f, 0.18f, 0.26f, 1.0f};
inline constexpr engine::Color gold{1.0f, 0.78f, 0.2f, 1.0f};
inline constexpr engine::Color red{0.9f, 0.22f, 0.25f, 1.0f};
inline constexpr engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace menucolors

}  // namespace tiltstreak
