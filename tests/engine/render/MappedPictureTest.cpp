/*
 * Checks drawing a picture, or one flat colour, through a map that may turn, scale and mirror it,
 * against values worked out pixel by pixel. Laid builds the map from screen pixels to texels, and
 * the same map goes to the drawing call and to the reference, so both agree on where the picture
 * lies. Expected samples and blends in floating point, and a drawn picture may differ from it by a
 * few levels a channel, while the flat fill has to equal the one-pixel blend exactly. Both tests
 * skip pixels whose centre is almost on an edge line.
 */
#include "engine/render/desktop/MappedPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

using engine::MappedPicture;
using engine::PixelBlend;

namespace {

constexpr int screenWidth = 160;
constexpr int screenHeight = 120;
constexpr uint32_t background = 0xff336699u;

// Channel 0 is the lowest byte, blue, and 3 the highest, alpha: 0xff336699 gives 153, 102, 51 and
// 255.
float Channel(uint32_t p, int c) {
    return static_cast<float>((p >> (8 * c)) & 0xffu);
}

// The map that lays a `width` x `height` texel picture centred on (cx, cy) pixels, `scale`
// pixels a texel, turned `degrees` clockwise on screen and mirrored left to right if asked.
MappedPicture::Mapping Laid(float width, float height, float cx, float cy, float scale,
                            float degrees, bool mirrored) {
    const float a = degrees * 3.14159265f / 180.0f;
    const float cs = std::cos(a), sn = std::sin(a);
    const float flip = mirrored ? -1.0f : 1.0f;
    MappedPicture::Mapping map;
    // The map runs from screen to texels, so it holds the inverse of the turn and divides by the
    // scale: at 14 pixels a texel, unturned, one pixel to the right moves u by 1/14. The flip
    // negates both u steps and neither v step, which mirrors left to right only.
    map.uPerX = flip * cs / scale;
    map.uPerY = flip * sn / scale;
    map.vPerX = -sn / scale;
    map.vPerY = cs / scale;
    // The 0.5 goes from a pixel's index to its centre, so u0 and v0 belong to the centre of pixel
    // (0, 0). For a width of 50 centred on 80 at scale 1, unturned, u0 is 25 - 79.5 = -54.5, and
    // pixel 80 gets u = 25.5.
    const float dx = 0.5f - cx, dy = 0.5f - cy;
    map.u0 = 0.5f * width + map.uPerX * dx + map.uPerY * dy;
    map.v0 = 0.5f * height + map.vPerX * dx + map.vPerY * dy;
    return map;
}

// What one pixel should show: the bilinear sample in floating point, tinted and blended over
// the background; nothing drawn when its centre falls outside the picture.
std::vector<float> Expected(const std::vector<uint32_t>& texels, int width, int height,
                            const MappedPicture::Mapping& map, const PixelBlend::Look& look, int x,
                            int y, bool& drawn, bool& nearEdge) {
    // Worked out afresh from the pixel's indices, not stepped along the row, so no rounding error
    // builds up.
    const float u = map.u0 + map.uPerX * x + map.uPerY * y;
    const float v = map.v0 + map.vPerX * x + map.vPerY * y;
    drawn = u >= 0.0f && v >= 0.0f && u < width && v < height;
    // On an edge line rounding decides whether a centre counts as inside, so the caller leaves out
    // centres within a thousandth of a texel of one.
    nearEdge =
        std::min({std::fabs(u), std::fabs(v), std::fabs(u - width), std::fabs(v - height)}) < 1e-3f;
    std::vector<float> out(4);
    for (int c = 0; c < 4; ++c)
        out[c] = Channel(background, c);
    if (!drawn)
        return out;
    // Texel centres lie at halves, hence the shift; the clamp repeats the border texel across the
    // outer half texel.
    const float su = std::clamp(u - 0.5f, 0.0f, width - 1.0f);
    const float sv = std::clamp(v - 0.5f, 0.0f, height - 1.0f);
    // The cap keeps the right and lower neighbours within the texture, which must be at least 2
    // texels each way. With width 8, u = 7.8 clamps to su = 7, iu becomes 6 and fu 1, so the last
    // texel gets the full weight.
    const int iu = std::min(static_cast<int>(su), width - 2);
    const int iv = std::min(static_cast<int>(sv), height - 2);
    const float fu = su - iu, fv = sv - iv;
    const float tint[4] = {look.b / 255.0f, look.g / 255.0f, look.r / 255.0f, look.a / 255.0f};
    float s[4];
    for (int c = 0; c < 4; ++c) {
        const auto at = [&](int tx, int ty) { return Channel(texels[ty * width + tx], c); };
        s[c] = ((1 - fu) * (1 - fv) * at(iu, iv) + fu * (1 - fv) * at(iu + 1, iv) +
                (1 - fu) * fv * at(iu, iv + 1) + fu * fv * at(iu + 1, iv + 1)) *
               tint[c];
    }
    const float a = s[3] / 255.0f;
    for (int c = 0; c < 3; ++c)
        out[c] = s[c] * a + out[c] * (1.0f - a);
    // The source term is 255, not s[3], because a already carries the sampled alpha; over this
    // opaque background the result stays 255.
    out[3] = 255.0f * a + out[3] * (1.0f - a);
    return out;
}

TEST(MappedPicture, TurnedScaledAndMirroredPicturesShowTheirBilinearSamples) {
    struct Case {
        const char* name;
        int width, height;
        float scale, degrees;
        bool mirrored;
        PixelBlend::Look look;
    };
    // Magnified ones are drawn in stretches between the same four texels, the others a pixel
    // at a time; both must show the same samples.
    const Case cases[] = {
        {"magnified, turned", 8, 6, 14.0f, 25.0f, false, {}},
        {"magnified, turned back, tinted", 8, 6, 11.0f, -140.0f, false, {255, 128, 64, 160}},
        {"magnified, mirrored, barely turned", 7, 5, 19.0f, 0.3f, true, {200, 255, 255, 255}},
        {"magnified past every side", 6, 6, 40.0f, 70.0f, false, {}},
        {"near its size, turned", 60, 40, 1.3f, 33.0f, true, {255, 255, 255, 200}},
        {"shrunk, turned", 200, 120, 0.45f, -12.0f, false, {90, 255, 180, 255}},
    };
    // A fixed seed repeats the same texels on each run. The cases share the generator, so
    // reordering them changes their pictures.
    std::mt19937 random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint32_t> texels(static_cast<size_t>(c.width * c.height));
        for (uint32_t& t : texels) {
            t = random();
            // Clear, solid and repeated texels all take paths of their own.
            const uint32_t pick = random() % 6;
            if (pick == 0)
                t &= 0x00ffffffu;
            else if (pick == 1)
                t |= 0xff000000u;
            else if (pick >= 4 && &t != texels.data())
                t = *(&t - 1);
        }
        const PixelBlend::Texels from{texels.data(), c.width, c.height, c.width * 4};
        const MappedPicture::Repeats repeats = MappedPicture::Repeats::Find(from);
        const MappedPicture::Mapping map =
            Laid(static_cast<float>(c.width), static_cast<float>(c.height), 77.3f, 61.6f, c.scale,
                 c.degrees, c.mirrored);
        // The repeats are optional, and the picture must come out right with and without them. The
        // cast gives both list entries one type, which the loop needs to deduce its list.
        for (const MappedPicture::Repeats* known :
             {&repeats, static_cast<decltype(&repeats)>(nullptr)}) {
            SCOPED_TRACE(known != nullptr ? "with its repeats" : "without");
            std::vector<uint32_t> pixels(screenWidth * screenHeight, background);
            MappedPicture::Over(from, known, 0, 0, c.width, c.height, map, c.look,
                                {pixels.data(), screenWidth, screenHeight, screenWidth * 4});
            int drawnCount = 0, worst = 0;
            for (int y = 0; y < screenHeight; ++y) {
                for (int x = 0; x < screenWidth; ++x) {
                    bool drawn = false, nearEdge = false;
                    const std::vector<float> want =
                        Expected(texels, c.width, c.height, map, c.look, x, y, drawn, nearEdge);
                    const uint32_t got = pixels[y * screenWidth + x];
                    if (nearEdge)
                        continue;
                    drawnCount += drawn ? 1 : 0;
                    if (!drawn) {
                        // A pixel outside the picture must keep the background exactly; the
                        // tolerance below is for blended ones.
                        ASSERT_EQ(got, background) << x << "," << y;
                        continue;
                    }
                    for (int ch = 0; ch < 4; ++ch) {
                        const int off =
                            static_cast<int>(std::lround(std::fabs(Channel(got, ch) - want[ch])));
                        worst = std::max(worst, off);
                        ASSERT_LE(off, 3) << "channel " << ch << " at " << x << "," << y;
                    }
                }
            }
            // Guards against a pass in which hardly anything was compared: the smallest picture,
            // 60 x 40 at 1.3, covers about 4,056 pixels.
            EXPECT_GT(drawnCount, 1000);
            EXPECT_LE(worst, 3);
        }
    }
}

TEST(MappedPicture, FillCoversThePixelsWhoseCentresFallWithin) {
    std::vector<uint32_t> pixels(screenWidth * screenHeight, background);
    const MappedPicture::Mapping map = Laid(50.0f, 20.0f, 80.0f, 60.0f, 1.0f, 30.0f, false);
    MappedPicture::Fill(0x80ff0000u, 50.0f, 20.0f, map,
                        {pixels.data(), screenWidth, screenHeight, screenWidth * 4});
    int covered = 0;
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            const float u = map.u0 + map.uPerX * x + map.uPerY * y;
            const float v = map.v0 + map.vPerX * x + map.vPerY * y;
            const bool inside = u >= 0.0f && v >= 0.0f && u < 50.0f && v < 20.0f;
            if (std::min({std::fabs(u), std::fabs(v), std::fabs(u - 50), std::fabs(v - 20)}) <
                1e-3f)
                continue;
            // No tolerance here: a flat colour needs no sampling, so the fill must round just as
            // the one-pixel blend does.
            const uint32_t want = inside ? PixelBlend::Over(0x80ff0000u, background) : background;
            ASSERT_EQ(pixels[y * screenWidth + x], want) << x << "," << y;
            covered += inside ? 1 : 0;
        }
    }
    // A 50 x 20 rectangle covers about 1,000 pixel centres however it is turned.
    EXPECT_NEAR(covered, 1000, 30);
}

}  // namespace
