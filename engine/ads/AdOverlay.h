#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/RenderLayer.h"

namespace engine {

/// The full-screen picture of a shown ad: a dimmed screen, a card, the seconds left and a close
/// button. Drawn above every other layer while visible.
class AdOverlay : public RenderLayer {
public:
    /// A box in Screen pixels, origin bottom-left, y up.
    struct Box {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        bool Contains(const Vector2& p) const {
            return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
        }
    };

    bool visible = false;
    /// Whole seconds left on the countdown; 0 hides the number.
    int secondsLeft = 0;
    /// Rewarded ads show a gold bar that fills up with the countdown (0..1).
    bool rewarded = false;
    float progress = 0.0f;

    /// The close button in a screen of `width` x `height` pixels.
    static Box CloseButton(int width, int height);

    int Order() const override { return 1000000; }
    void Draw(RenderBackend& backend) override;
};

}  // namespace engine
