#pragma once

#include "engine/platform/FontFiles.h"

namespace engine {

/// The choices the game makes about the fonts its labels are drawn with.
class Fonts {
public:
    /// Chinese and Japanese characters in labels laid out from now on take the forms of that
    /// language (a label keeps the glyphs it already has until it lays its text out again).
    static void UseHanForms(HanForms forms);
};

}  // namespace engine
