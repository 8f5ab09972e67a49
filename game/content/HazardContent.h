#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace tiltstreak {

/// Drawings and sounds of the field (the hazards, the player's rim and shadow), made once at
/// first use and shared by every clone.
class HazardContent {
public:
    // Palette of the field.
    static constexpr engine::Color blasterColor{1.0f, 0.33f, 0.25f, 1.0f};
    static constexpr engine::Color baitColor{0.62f, 0.36f, 0.95f, 1.0f};
    static constexpr engine::Color enemyColor{0.33f, 0.85f, 0.55f, 1.0f};
    static constexpr engine::Color bigEnemyColor{0.98f, 0.78f, 0.25f, 1.0f};
    static constexpr engine::Color shadowColor{0.0f, 0.0f, 0.0f, 0.35f};
    // The player and everything fired or dropped at it wear a dark edge inside a thin light rim:
    // one of the two stands out by brightness from any theme's ground, dark or light, whatever
    // the thing's own colour, and the hit flash's too.
    static constexpr engine::Color edgeInk{0.06f, 0.07f, 0.14f, 1.0f};
    static constexpr engine::Color edgeLight{1.0f, 0.98f, 0.95f, 1.0f};

    /// A square frame with a cross: the blaster's area, in its colour (draw untinted).
    static const engine::Sprite& BlasterFrame();
    static const engine::Sprite& BlasterCore();
    /// A spiked ball in the bait's colour (draw untinted).
    static const engine::Sprite& BaitBody();
    /// A dart pointing along +x in the bait's colour: where bait will come in (draw untinted).
    static const engine::Sprite& BaitMarker();
    /// A round-cornered body of an enemy in `color` (draw untinted); make one per kind.
    static engine::Sprite EnemyBody(const engine::Color& color);
    /// The angry face drawn over an enemy's body.
    static const engine::Sprite& EnemyFace();
    static const engine::Sprite& Shadow();
    /// The player's shadow: a soft disc of the body's size, set off to the lower right as a
    /// light from the upper left throws it, at 200 pixels per world unit. Its pixels are a mid
    /// grey, so a tint of the player's colour shows as a darker shade of it.
    static const engine::Sprite& PlayerShadow();
    /// The edge bands around the player's 140-pixel body at 200 pixels per world unit (draw
    /// untinted).
    static const engine::Sprite& PlayerRim();
    static const engine::Sprite& Ring();
    static const engine::Sprite& Disc();

    /// A short upward chirp: the small enemy bursting.
    static const engine::AudioClip& EnemyPop();
    /// A low wobbling thud with a sparkle: the big enemy bursting.
    static const engine::AudioClip& BigEnemyPop();
};

}  // namespace tiltstreak
