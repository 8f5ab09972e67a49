#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

/// Draws the graphics of its object four more times, behind them, in `effectColor`, shifted by
/// (±x, ±y) of `effectDistance`: an outline around an image's shape or a label's glyphs.
class Outline : public Behaviour {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    /// Shift in the element's own canvas units.
    Vector2 effectDistance{1.0f, -1.0f};
};

}  // namespace engine
