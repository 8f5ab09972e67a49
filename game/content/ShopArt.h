#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace tiltstreak {

/// The shop's own drawings: colour swatches and the stylings a character can wear. Each styling
/// fills a square of the same size as the body it sits on, drawn over its upper part; `worldSize`
/// is that square's side in world units (for sprite renderers; UI images stretch the picture).
/// Swatches and stylings have a dark edge, as the run's player has.
class ShopArt {
public:
    /// A filled disc of `color` with a lighter rim, `size` pixels across.
    static engine::Sprite Swatch(const engine::Color& color, int size = 128);
    /// The picture of "no face": nothing; a bare head shows it.
    static engine::Sprite NoFace(float worldSize = 1.0f, int size = 128);
    /// A bare grey head with a dark edge: what the shop's faces and stylings are shown on.
    static engine::Sprite Mannequin(int size = 128);
    /// A band around the head.
    static engine::Sprite Headband(float worldSize = 1.0f, int size = 128);
    /// A cap with a brim to the right.
    static engine::Sprite Cap(float worldSize = 1.0f, int size = 128);
    /// A bow on the top of the head.
    static engine::Sprite Bow(float worldSize = 1.0f, int size = 128);
    /// A three-pointed crown.
    static engine::Sprite Crown(float worldSize = 1.0f, int size = 128);
    /// A glowing ring above the head.
    static engine::Sprite Halo(float worldSize = 1.0f, int size = 128);
};

}  // namespace tiltstreak
