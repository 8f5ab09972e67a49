#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {
struct ViewTransform;
}

namespace tiltstreak {

/// A short warning for something flying in from beyond the screen: while its object is out of
/// view and its 2D rigid body heads into it, a marker sits just inside the edge where it will
/// come in, pointing the way it flies. Draws nothing once the object shows, when it heads
/// elsewhere, or `showSeconds` after its creation.
class EdgeMarker : public engine::Renderer {
public:
    /// The marker's picture, pointing along +x, drawn untinted at its own size.
    engine::Sprite sprite;
    /// How far from its centre the object shows (world units): it is in view once its centre is
    /// this close to the view.
    float reach = 0.35f;
    /// Scaled seconds after the object's creation during which a marker may show.
    float showSeconds = 1.5f;

    void Animate(float deltaSeconds) override;
    void Draw(engine::DrawBatch& batch) const override;

private:
    /// Where the marker sits in `view` (world units) and which way it points (degrees about z);
    /// false when it shows none.
    bool Placement(const engine::ViewTransform& view, engine::Vector2& centre,
                   float& degrees) const;

    float age = 0.0f;
};

}  // namespace tiltstreak
