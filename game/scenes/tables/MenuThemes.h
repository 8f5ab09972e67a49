#pragma once

#include <array>
#include <string_view>

namespace tiltstreak {

/// The theme picker's swatches, in display order; the first is the default theme.
inline constexpr std::array<std::string_view, 6> menuThemes{"#FC9F5B", "#5BC0EB", "#9BC53D",
                                                            "#E55934", "#7D5BA6", "#2E4057"};

}  // namespace tiltstreak
