/*
 * Builds the sprites and pop sounds of the hazards and the player's rim and shadow in code,
 * without loading image or audio files. Fixed assets sit in function-local statics: the first call
 * builds one and later calls return the same object, so callers may hold the reference. The enemy
 * body depends on a colour and is returned by value instead. Polygon shapes are shaded per pixel
 * from their distance to the outline, while boxes, circles and crosses are layered strokes and
 * fills; both use the same light and ink edge colours.
 */
#include "game/content/HazardContent.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/Synth.h"
#include "engine/core/Mathf.h"
#include "engine/render/ArtCanvas.h"
#include "engine/render/SpriteArt.h"

namespace tiltstreak {

namespace {

// At this density a 56-pixel sprite spans 0.56 units. The player's rim and shadow use 200 instead.
constexpr float pixelsPerUnit = 100.0f;

using engine::Vector2;

// Widths of the edge bands in canvas pixels at 100 pixels per unit: about one screen pixel each.
constexpr float lightWidth = 2.5f;
constexpr float inkWidth = 3.5f;

// Signed distance in pixels from `p` to a closed polygon's outline, positive inside.
float PolygonDistance(Vector2 p, const std::vector<Vector2>& corners) {
    float nearest = 1e9f;
    bool inside = false;
    // The index j trails i and starts at the last corner, so the closing edge is measured too.
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vector2 a = corners[j], b = corners[i];
        const Vector2 ab = b - a, ap = p - a;
        // The nearest point on the edge is the projection of p, clamped to the segment's ends.
        // Neighbouring corners must differ, because the squared edge length is the divisor.
        const float t =
            std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
        const Vector2 off = ap - ab * t;
        nearest = std::min(nearest, std::sqrt(off.x * off.x + off.y * off.y));
        // Counts the edges crossed by a ray running from p towards +x; an odd count means inside,
        // which also holds for concave shapes. The two y tests differ only if the edge spans p.y,
        // so a horizontal edge is skipped before the division by ab.y, and a corner shared by two
        // edges is not counted twice.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * ab.x / ab.y)
            inside = !inside;
    }
    return inside ? nearest : -nearest;
}

// The colour at `d` pixels inside an outline: the light rim, then the dark edge, then the fill,
// each blended into the next over one pixel.
engine::Color Banded(float d, const engine::Color& fill) {
    // Turns a signed distance into a blend weight: 0 at -0.5 or less, 0.5 at 0, and 1 from 0.5 on.
    const auto ramp = [](float v) { return std::clamp(v + 0.5f, 0.0f, 1.0f); };
    // The rim is pure light up to d = 2 and pure ink from d = 3.
    const engine::Color edge =
        engine::Color::Lerp(HazardContent::edgeLight, HazardContent::edgeInk, ramp(d - lightWidth));
    // The bands end at 2.5 + 3.5 = 6, so ink gives way to the fill between d = 5.5 and d = 6.5.
    return engine::Color::Lerp(edge, fill, ramp(d - lightWidth - inkWidth));
}

// A polygon of `corners` (canvas pixels) in `fill` within the field's edge bands.
engine::Sprite DrawBanded(int width, int height, const std::vector<Vector2>& corners,
                          const engine::Color& fill, const char* name) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width * height), 0u);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Distances are taken at pixel centres, hence the half-pixel shift.
            const float d = PolygonDistance({x + 0.5f, y + 0.5f}, corners);
            if (d > -0.5f) {
                engine::Color color = Banded(d, fill);
                // Alpha smooths the silhouette: 0.5 right on the outline, and full from half a
                // pixel inside. Pixels further out than half a pixel keep the zero they were
                // created with.
                color.a = std::min(1.0f, d + 0.5f);
                pixels[static_cast<size_t>(y * width + x)] = color.ToRgba8();
            }
        }
    }
    return engine::Sprite(width, height, std::move(pixels), pixelsPerUnit, name);
}

// The blaster's area: a square frame with a cross through it, so it reads as a target and not
// as a wall, both in the blaster's colour within the field's edge bands.
engine::Sprite DrawBlasterFrame(int size) {
    constexpr float stroke = 8.0f;
    constexpr float crossStroke = 7.0f;
    constexpr float cornerRadius = 12.0f;
    return engine::Sprite::Deferred(
        size, size,
        [size] {
            engine::ArtCanvas canvas(size, size);
            const float half = static_cast<float>(size) * 0.5f;
            const Vector2 centre{half, half};
            // The frame is pulled in so that its widest pass just fits. For size 150 this is 75 -
            // 4 - 3.5 - 2.5 = 65, and the 20-pixel light stroke reaches 65 + 10 = 75, the canvas
            // edge.
            const float frameHalf = half - stroke * 0.5f - inkWidth - lightWidth;
            const float from = static_cast<float>(size) / 5.0f;
            const float to = static_cast<float>(size) - from;
            // One pass draws the whole figure, widened by `extra` on both sides of its strokes.
            // The passes must run from wide to narrow: the frame's stroke is 20 pixels in light,
            // then 15 in ink, then 8 in colour, and what stays uncovered forms the bands.
            // Finishing a colour for frame and cross together keeps the edges from cutting across
            // places where strokes meet.
            const auto draw = [&](float extra, const engine::Color& color) {
                canvas.StrokeRoundedBox(centre, {frameHalf, frameHalf}, cornerRadius,
                                        stroke + 2.0f * extra, color);
                canvas.StrokeLine({from, half}, {to, half}, crossStroke + 2.0f * extra, color);
                canvas.StrokeLine({half, from}, {half, to}, crossStroke + 2.0f * extra, color);
            };
            draw(inkWidth + lightWidth, HazardContent::edgeLight);
            draw(inkWidth, HazardContent::edgeInk);
            draw(0.0f, HazardContent::blasterColor);
            return canvas.ToPixels();
        },
        pixelsPerUnit, "blaster_frame");
}

// A ball with eight triangular spikes in the bait's colour.
engine::Sprite DrawSpikedBall(int size) {
    std::vector<Vector2> corners;
    const float centre = static_cast<float>(size) * 0.5f;
    const float body = static_cast<float>(size) * 0.32f;
    // Half a pixel is left free at the canvas border for the fading edge. For size 64 the tips
    // reach 31.5 and the valleys 20.48 pixels from the centre.
    const float tip = static_cast<float>(size) * 0.5f - 0.5f;
    for (int k = 0; k < 16; ++k) {
        const float angle = static_cast<float>(k) * 3.14159265f / 8.0f;
        // Corners come every 22.5 degrees, with even ones as tips and odd ones as valleys, so 16
        // corners make eight spikes.
        const float reach = k % 2 == 0 ? tip : body;
        corners.push_back({centre + reach * engine::Mathf::Cos(angle),
                           centre + reach * engine::Mathf::Sin(angle)});
    }
    return DrawBanded(size, size, corners, HazardContent::baitColor, "spiked_ball");
}

}  // namespace

const engine::Sprite& HazardContent::BaitMarker() {
    // A dart pointing along +x.
    static const engine::Sprite sprite =
        DrawBanded(56, 56, {{54.0f, 28.0f}, {3.0f, 3.0f}, {16.0f, 28.0f}, {3.0f, 53.0f}}, baitColor,
                   "bait_marker");
    return sprite;
}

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

// Every call makes a new sprite, so a caller that needs one colour repeatedly should keep the
// result. The colour is captured by value because the drawing function can outlive this call.
engine::Sprite HazardContent::EnemyBody(const engine::Color& color) {
    constexpr int size = 56;
    return engine::Sprite::Deferred(
        size, size,
        [color] {
            engine::ArtCanvas canvas(size, size);
            const Vector2 centre{size * 0.5f, size * 0.5f};
            const float half = size * 0.5f;
            const float corner = 18.0f;
            canvas.FillRoundedBox(centre, {half, half}, corner, edgeLight);
            // Each inner box shrinks its corner radius by the same amount as its half size: 28,
            // 25.5 and 22 with radii 18, 15.5 and 12. That keeps the bands equally wide around the
            // corners.
            canvas.FillRoundedBox(centre, {half - lightWidth, half - lightWidth},
                                  corner - lightWidth, edgeInk);
            const float inset = lightWidth + inkWidth;
            canvas.FillRoundedBox(centre, {half - inset, half - inset}, corner - inset, color);
            return canvas.ToPixels();
        },
        pixelsPerUnit, "enemy_body");
}

const engine::Sprite& HazardContent::PlayerRim() {
    static const engine::Sprite sprite = [] {
        // The dark ring overlaps the body's edge by 2 pixels and reaches 6 beyond it.
        constexpr float ring = 10.0f;
        constexpr float light = 4.0f;
        // This gives 140 + 12 + 8 = 160 pixels, or 0.8 units at the density of 200.
        constexpr int size = 140 + 12 + 2 * static_cast<int>(light);
        return engine::Sprite::Deferred(
            size, size,
            [=] {
                engine::ArtCanvas canvas(size, size);
                const Vector2 centre{size * 0.5f, size * 0.5f};
                const float outer = size * 0.5f;
                // A stroke is centred on its radius, so half its width is taken off. From the
                // centre, light covers 76 to 80 pixels and ink 66 to 76, which makes the two meet
                // without a gap.
                canvas.StrokeCircle(centre, outer - light * 0.5f, light, edgeLight);
                canvas.StrokeCircle(centre, outer - light - ring * 0.5f, ring, edgeInk);
                return canvas.ToPixels();
            },
            200.0f, "player_rim");
    }();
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
                // The centre moves from (100, 100) to (120, 128), so a radius of 70 reaches 190
                // and 198 on a 200-pixel canvas. A larger offset or radius needs a larger canvas.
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
        // A square tone gliding up to three times its starting pitch, with a short high sine
        // joining near its end.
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
        // The closing fade brings the samples down to zero, since a clip cut off at a non-zero
        // sample ends in a click.
        return pop.Fade(0.0f, 0.02f).ToClip("enemy_pop");
    }();
    return clip;
}

const engine::AudioClip& HazardContent::BigEnemyPop() {
    static const engine::AudioClip clip = [] {
        engine::Synth synth;
        // The heavier pop falls in pitch where the small one rises, from 220 to 90.
        engine::Signal thud = synth.Tone({.wave = engine::Wave::Triangle,
                                          .frequency = 220.0f,
                                          .endFrequency = 90.0f,
                                          .duration = 0.16f,
                                          .envelope = {0.003f, 0.08f, 0.4f, 0.1f},
                                          .volume = 0.6f,
                                          .vibratoRate = 18.0f,
                                          .vibratoDepth = 1.0f});
        // A brief noise burst at the start gives the thud its attack. The fixed seed keeps the
        // clip the same on every run.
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
        // The low-pass comes after the mixing, so it softens the noise burst along with the tones.
        return thud.LowPass(6000.0f).Fade(0.0f, 0.03f).ToClip("big_enemy_pop");
    }();
    return clip;
}

}  // namespace tiltstreak
