#pragma once

#include <cstddef>

namespace engine {

/// Keys and buttons the game reads. Arrows double as the development axes; Back is the phone's
/// back button and reads the same as Escape.
enum class Key {
    Space,
    C,
    W,
    A,
    S,
    D,
    Up,
    Down,
    Left,
    Right,
    Escape,
    Back,
    Return,
    F11,
    Count,
    // The up arrow under the name the game code uses for it.
    UpArrow = Up,
};

inline constexpr std::size_t keyCount = static_cast<std::size_t>(Key::Count);

}  // namespace engine
