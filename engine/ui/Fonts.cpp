/*
 * Passes the chosen Han forms straight on to the GlyphAtlas class.
 */
#include "engine/ui/Fonts.h"

#include "engine/ui/detail/GlyphAtlas.h"

namespace engine {

void Fonts::UseHanForms(HanForms forms) {
    GlyphAtlas::UseHanForms(forms);
}

}  // namespace engine
