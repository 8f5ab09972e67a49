#pragma once

#include <string_view>

namespace engine {

/// Numbers written as text, read the same way in every build (the wasm build's C++ library has no
/// std::from_chars for floating point).
class NumberText {
public:
    /// Reads a decimal number that fills all of `text`, as std::from_chars does: an optional '-',
    /// digits with an optional point and exponent, or inf / nan; no spaces, no '+', no
    /// hexadecimal. False, with `out` unchanged, when the text is not such a number or lies
    /// outside the range of a float.
    static bool ParseFloat(std::string_view text, float& out);
};

}  // namespace engine
