/*
 * Turns a sprite, its tint and its object's transform into one quad in the batch; an empty sprite
 * adds nothing.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawBatch.h"

namespace engine {

SpriteRenderer::SpriteRenderer(const SpriteRendererDef& def)
    : sprite(def.sprite), color(def.color), flipX(def.flipX) {
    SetSortingOrder(def.sortingOrder);
    SetEnabled(def.enabled);
}

Vector2 SpriteRenderer::WorldSize() const {
    const Vector3 scale = GetTransform().LossyScale();
    const Vector2 size = sprite.WorldSize();
    // For example, 200 pixels at 100 per unit under a scale of 1.5 give 3 units.
    return {size.x * scale.x, size.y * scale.y};
}

void SpriteRenderer::Draw(DrawBatch& batch) const {
    if (!sprite)
        return;
    const Transform& transform = GetTransform();
    batch.Quad(sprite, transform.Position().xy(), WorldSize(), transform.Rotation().ZDegrees(),
               color, flipX);
}

}  // namespace engine
