#include "game/content/HazardContent.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/Synth.h"
#include "engine/render/ArtCanvas.h"
#include "engine/render/SpriteArt.h"

namespace tiltstreak {

namespace {

constexpr float pixelsPerUnit = 100.0f;

// A ball with eight triangular spikes, white for tinting.
engine::Sprite DrawSpikedBall(int size) {
    std::vector<uint32_t> pixels(static_cast<size_t>(size * size), 0u);
    const float centre = (static_cast<float>(size) - 1.0f) * 0.5f;
    const float body = static_cast<float>(size) * 0.32f;
    const float tip = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) - centre;
            const float dy = static_cast<float>(y) - centre;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float angle = std::atan2(dy, dx);
            // 8 spikes: the reach falls linearly from the tip to the body between spikes.
            const float phase = std::fabs(std::remainder(angle * 8.0f / 6.2831853f, 1.0f)) * 2.0f;
            const float reach = tip - (tip - body) * phase;
            const float edge = std::max(body, reach) - r;
            if (edge > 0.0f) {
                const float alpha = std::min(1.0f, edge);
                pixels[static_cast<size_t>(y * size + x)] =
                    0xFFFFFF00u | static_cast<uint32_t>(alpha * 255.0f);
            }
        }
    }
    return engine::Sprite(size, size, std::move(pixels), pixelsPerUnit, "spiked_ball");
}

engine::Sprite DrawBlasterFrame(int size) {
    const engine::Sprite frame = engine::SpriteArt::BoxOutline(size, size, 12.0f, 8.0f);
    std::vector<uint32_t> pixels = frame.Pixels();
    // A cross through the middle so the area reads as a target, not a wall.
    const int half = size / 2;
    for (int i = size / 5; i < size - size / 5; ++i) {
        for (int w = -3; w <= 3; ++w) {
            pixels[static_cast<size_t>((half + w) * size + i)] = 0xFFFFFFFFu;
            pixels[static_cast<size_t>(i * size + half + w)] = 0xFFFFFFFFu;
        }
    }
    return engine::Sprite(size, size, std::move(pixels), pixelsPerUnit, "blaster_frame");
}

}  // namespace

const engine::Sprite& HazardContent::BlasterFrame() {
    static const engine::Sprite sprite = DrawBlasterFrame(150);
    return sprite;
}

const engine::Sprite& HazardContent::BlasterCore() {
    static const engine::Sprite sprite = engine::SpriteArt::RoundedBox(150, 150, 12.0f);
    return sprite;
}

const engine::Sprite& HazardContent::BaitBody() {
    static const engine::Sprite sprite = DrawSpikedBall(64);
    return sprite;
}

const engine::Sprite& HazardContent::EnemyBody() {
    static const engine::Sprite sprite = engine::SpriteArt::RoundedBox(56, 56, 18.0f);
    return sprite;
}

const engine::Sprite& HazardContent::EnemyFace() {
    static const engine::Sprite sprite =
        engine::SpriteArt::Face(engine::FaceStyle::Angry, 56, engine::Color(0.1f, 0.1f, 0.12f));
    return sprite;
}

const engine::Sprite& HazardContent::Shadow() {
    static const engine::Sprite sprite = engine::SpriteArt::SoftShadow(64, 32, 8.0f);
    return sprite;
}

const engine::Sprite& HazardContent::PlayerShadow() {
    static const engine::Sprite sprite = [] {
        // The body is 140 pixels across at this density; the canvas leaves room for the offset.
        constexpr int size = 200;
        constexpr float bodyRadius = 70.0f;
        const engine::Vector2 offset{20.0f, 28.0f};
        return engine::Sprite::Deferred(
            size, size,
            [=] {
                engine::ArtCanvas canvas(size, size);
                canvas.FillSoftEllipse(engine::Vector2{size * 0.5f, size * 0.5f} + offset,
                                       {bodyRadius, bodyRadius}, 6.0f, {0.45f, 0.45f, 0.45f, 0.8f});
                return canvas.ToPixels();
            },
            200.0f, "player_shadow");
    }();
    return sprite;
}

const engine::Sprite& HazardContent::Ring() {
    static const engine::Sprite sprite = engine::SpriteArt::Ring(256, 6.0f);
    return sprite;
}

const engine::Sprite& HazardContent::Disc() {
    static const engine::Sprite sprite = engine::SpriteArt::Circle(256);
    return sprite;
}

const engine::AudioClip& HazardContent::EnemyPop() {
    static const engine::AudioClip clip = [] {
        engine::Synth synth;
        engine::Signal pop = synth.Tone({.wave = engine::Wave::Square,
                                         .frequency = 520.0f,
                                         .endFrequency = 1560.0f,
                                         .duration = 0.07f,
                                         .envelope = {0.002f, 0.03f, 0.5f, 0.05f},
                                         .volume = 0.45f,
                                         .duty = 0.3f});
        pop.Mix(synth.Tone({.wave = engine::Wave::Sine,
                            .frequency = 2090.0f,
                            .duration = 0.05f,
                            .envelope = {0.001f, 0.02f, 0.3f, 0.06f},
                            .volume = 0.25f}),
                0.05f);
        return pop.Fade(0.0f, 0.02f).ToClip("enemy_pop");
    }();
    return clip;
}

const engine::AudioClip& HazardContent::BigEnemyPop() {
    static const engine::AudioClip clip = [] {
        engine::Synth synth;
        engine::Signal thud = synth.Tone({.wave = engine::Wave::Triangle,
                                          .frequency = 220.0f,
                                          .endFrequency = 90.0f,
                                          .duration = 0.16f,
                                          .envelope = {0.003f, 0.08f, 0.4f, 0.1f},
                                          .volume = 0.6f,
                                          .vibratoRate = 18.0f,
                                          .vibratoDepth = 1.0f});
        thud.Mix(synth.Tone({.wave = engine::Wave::Noise,
                             .frequency = 3000.0f,
                             .duration = 0.04f,
                             .envelope = {0.001f, 0.02f, 0.2f, 0.04f},
                             .volume = 0.2f,
                             .seed = 7}),
                 0.0f);
        thud.Mix(synth.Tone({.wave = engine::Wave::Sine,
                             .frequency = 1320.0f,
                             .endFrequency = 1760.0f,
                             .duration = 0.06f,
                             .envelope = engine::Envelope{},
                             .volume = 0.2f}),
                 0.12f);
        return thud.LowPass(6000.0f).Fade(0.0f, 0.03f).ToClip("big_enemy_pop");
    }();
    return clip;
}

}  // namespace tiltstreak
