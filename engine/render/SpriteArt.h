#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

/// The expressions a face drawing can take.
enum class FaceStyle { Happy, Neutral, Surprised, Sad, Angry, Sleepy, Dizzy, Wink };

/// Ready-made sprite drawings. Each is a deferred sprite, rasterised the first time it is shown,
/// so build them with the scene and keep the result.
/// Shapes are white so renderers can tint them; sizes are in pixels and `pixelsPerUnit` sets how
/// many of them make one world unit.
class SpriteArt {
public:
    /// A filled disc of `diameter` pixels.
    static Sprite Circle(int diameter, float pixelsPerUnit = 100.0f);
    /// A circle outline (ring) of `diameter` pixels whose line is `thickness` pixels wide.
    static Sprite Ring(int diameter, float thickness, float pixelsPerUnit = 100.0f);
    /// A filled box with corners rounded by `cornerRadius` pixels.
    static Sprite RoundedBox(int width, int height, float cornerRadius,
                             float pixelsPerUnit = 100.0f);
    /// The outline of a rounded box, `thickness` pixels wide.
    static Sprite BoxOutline(int width, int height, float cornerRadius, float thickness,
                             float pixelsPerUnit = 100.0f);
    /// A blurred ellipse filling the sprite, edge softened over `blur` pixels (drop shadows).
    static Sprite SoftShadow(int width, int height, float blur, float pixelsPerUnit = 100.0f);
    /// Eyes and a mouth on a transparent square of `size` pixels, drawn in `ink`.
    static Sprite Face(FaceStyle style, int size, const Color& ink = Color(0.1f, 0.1f, 0.12f),
                       float pixelsPerUnit = 100.0f);
    /// A shared soft white dot (64 pixels, 64 per unit): the default particle picture.
    static const Sprite& Dot();
};

}  // namespace engine
