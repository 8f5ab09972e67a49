#pragma once

#include "engine/core/Color.h"
#include "engine/core/Tintable.h"
#include "engine/core/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Settings of a new sprite renderer.
struct SpriteRendererDef {
    Sprite sprite;
    Color color{};
    bool flipX = false;
    int sortingOrder = 0;
    bool enabled = true;
};

/// Draws a sprite centred on its object: sprite size / pixels per unit times the lossy scale
/// (world units), turned by the object's rotation about z, tinted by `color`.
class SpriteRenderer : public Renderer, public Tintable {
public:
    SpriteRenderer() : SpriteRenderer(SpriteRendererDef{}) {}
    explicit SpriteRenderer(const SpriteRendererDef& def);

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(const Sprite& value) { sprite = value; }
    Color GetColor() const override { return color; }
    void SetColor(const Color& value) override { color = value; }
    /// Mirrored left to right.
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    /// Drawn size in world units (sprite size x lossy scale of x and y).
    Vector2 WorldSize() const;

    void Draw(DrawBatch& batch) const override;

private:
    Sprite sprite;
    Color color;
    bool flipX;
};

}  // namespace engine
