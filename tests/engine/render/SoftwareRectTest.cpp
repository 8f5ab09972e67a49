#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/desktop/SoftwareBackend.h"
#include "engine/render/desktop/QuadFit.h"

using namespace engine;

namespace {

constexpr int screenWidth = 200;
constexpr int screenHeight = 160;
const Color background{0.2f, 0.4f, 0.6f, 1.0f};

// 4 x 2 blocks of 30 x 30 texels: every block its own colour, the last one half transparent.
const uint32_t blocks[8] = {0xFF0000FFu, 0x00FF00FFu, 0x0000FFFFu, 0xFFFF00FFu,
                             0xFF00FFFFu, 0x00FFFFFFu, 0xFFFFFFFFu, 0x80402080u};

std::vector<uint32_t> Texels() {
    std::vector<uint32_t> texels(120 * 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x)
            texels[y * 120 + x] = blocks[(y / 30) * 4 + x / 30];
    return texels;
}

Color Texel(int tx, int ty) {
    const uint32_t p = blocks[ty * 4 + tx];
    return Color::FromBytes(p >> 24, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// Straight alpha over the background.
Color Over(const Color& texel, const Color& tint) {
    const float a = texel.a * tint.a;
    auto mix = [a](float s, float d) { return s * a + d * (1.0f - a); };
    return {mix(texel.r * tint.r, background.r), mix(texel.g * tint.g, background.g),
            mix(texel.b * tint.b, background.b), 1.0f};
}

struct Case {
    const char* name;
    float degrees;
    bool flipX;
    Color tint;
    float scale = 1.0f;
    // Drawn in the tint alone, with no texture.
    bool flat = false;
};

// The quad's corners (top-left, top-right, bottom-right, bottom-left as the texture is laid),
// 120 x 60 pixels times the scale about (100, 80), turned clockwise on screen.
std::vector<RenderVertex> Corners(const Case& c) {
    const float a = c.degrees * 3.14159265f / 180.0f;
    const float cs = std::cos(a), sn = std::sin(a);
    const float hw = 60.0f * c.scale, hh = 30.0f * c.scale;
    const float xs[4] = {-hw, hw, hw, -hw}, ys[4] = {-hh, -hh, hh, hh};
    const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
    std::vector<RenderVertex> out;
    for (int i = 0; i < 4; ++i) {
        out.push_back({100.0f + xs[i] * cs - ys[i] * sn, 80.0f + xs[i] * sn + ys[i] * cs, c.tint,
                       c.flipX ? 1.0f - us[i] : us[i], vs[i]});
    }
    return out;
}

// Where the centre of block (tx, ty) lands on screen.
void TexelCentre(const Case& c, int tx, int ty, int& x, int& y) {
    const float a = c.degrees * 3.14159265f / 180.0f;
    const int column = c.flipX ? 3 - tx : tx;
    const float lx = (-60.0f + 30.0f * column + 15.0f) * c.scale;
    const float ly = (-30.0f + 30.0f * ty + 15.0f) * c.scale;
    x = static_cast<int>(std::floor(100.0f + lx * std::cos(a) - ly * std::sin(a)));
    y = static_cast<int>(std::floor(80.0f + lx * std::sin(a) + ly * std::cos(a)));
}

// Draws the quad as two triangles in the order a renderer's batches use, or in an order no
// rectangle is recognised in, which leaves it to SDL's triangle rasteriser.
void Draw(SoftwareBackend& backend, TextureId texture, const Case& c, bool asRect) {
    const std::vector<RenderVertex> quad = Corners(c);
    const int rect[] = {0, 1, 2, 0, 2, 3};
    const int triangles[] = {0, 1, 3, 1, 2, 3};
    backend.Clear(background);
    backend.DrawGeometry(texture, quad.data(), 4, asRect ? rect : triangles, 6);
}

bool Near(const Color& a, const Color& b, float tolerance) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

}  // namespace

TEST(SoftwareRect, TexturedQuadsShowTheirTexelsTintedAndBlended) {
    const Case cases[] = {
        {"straight", 0.0f, false, Color{1, 1, 1, 1}},
        {"tinted half alpha", 0.0f, false, Color{1.0f, 0.5f, 0.25f, 0.5f}},
        {"mirrored", 0.0f, true, Color{1, 1, 1, 1}},
        {"mirrored tinted", 0.0f, true, Color{0.5f, 1.0f, 1.0f, 0.75f}},
        {"turned by a hair", 0.05f, false, Color{1, 1, 1, 1}},
        {"turned 30", 30.0f, false, Color{1.0f, 1.0f, 0.5f, 0.8f}},
        {"turned 90 mirrored", 90.0f, true, Color{1, 1, 1, 1}},
        {"upside down", 180.0f, false, Color{1, 1, 1, 1}},
        {"scaled up tinted", 0.0f, false, Color{0.5f, 0.5f, 1.0f, 0.6f}, 1.5f},
        {"scaled down mirrored", 0.0f, true, Color{1, 1, 1, 1}, 0.5f},
        {"scaled turned", -20.0f, false, Color{1, 1, 1, 1}, 1.3f},
        {"scaled past the sides", 0.0f, false, Color{1, 1, 1, 1}, 2.0f},
        {"scaled past the sides tinted", 0.0f, true, Color{0.5f, 1.0f, 0.5f, 0.5f}, 2.0f},
    };
    SoftwareBackend backend(screenWidth, screenHeight);
    const std::vector<uint32_t> texels = Texels();
    const TextureId texture = backend.CreateTexture(120, 60, texels.data());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool asRect : {true, false}) {
            SCOPED_TRACE(asRect ? "as a rectangle" : "as triangles");
            Draw(backend, texture, c, asRect);
            for (int ty = 0; ty < 2; ++ty) {
                for (int tx = 0; tx < 4; ++tx) {
                    int x = 0, y = 0;
                    TexelCentre(c, tx, ty, x, y);
                    EXPECT_TRUE(Near(backend.PixelAt(x, y), Over(Texel(tx, ty), c.tint), 0.02f))
                        << "texel " << tx << "," << ty << " at " << x << "," << y;
                }
            }
            // Outside the quad the background shows.
            EXPECT_TRUE(Near(backend.PixelAt(2, 2), background, 0.01f));
        }
    }
}

TEST(SoftwareRect, RectangleCopyMatchesTheTrianglesButForTheEdges) {
    const Case cases[] = {
        {"straight", 0.0f, false, Color{1.0f, 0.8f, 0.6f, 0.7f}},
        {"mirrored", 0.0f, true, Color{1, 1, 1, 1}},
        {"turned 30", 30.0f, true, Color{1, 1, 1, 0.9f}},
        {"turned 150", 150.0f, false, Color{1.0f, 0.6f, 1.0f, 0.8f}},
        {"turned past the sides", 65.0f, false, Color{1, 1, 1, 1}, 2.2f},
        {"flat turned", 20.0f, false, Color{0.3f, 0.9f, 0.2f, 0.6f}, 1.0f, true},
        {"flat turned past the sides", -50.0f, false, Color{0.9f, 0.2f, 0.2f, 1.0f}, 2.5f, true},
    };
    SoftwareBackend backend(screenWidth, screenHeight);
    const std::vector<uint32_t> texels = Texels();
    const TextureId picture = backend.CreateTexture(120, 60, texels.data());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextureId texture = c.flat ? 0 : picture;
        Draw(backend, texture, c, false);
        std::vector<Color> triangles;
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x)
                triangles.push_back(backend.PixelAt(x, y));
        Draw(backend, texture, c, true);
        int differing = 0;
        for (int y = 0; y < screenHeight; ++y) {
            for (int x = 0; x < screenWidth; ++x)
                differing += Near(backend.PixelAt(x, y), triangles[y * screenWidth + x], 0.05f) ? 0 : 1;
        }
        // Edges of the quad and of its blocks may fall a pixel apart: the outline and the seams
        // come to about 700 pixels at full size.
        EXPECT_LT(differing, 700.0f * c.scale) << "of " << 120 * 60 * c.scale * c.scale;
    }
}

// A picture is blended scaled straight from its texture in the first frame it is drawn at a
// size and tint, and from a copy prepared at that size once it is drawn so again: both show the
// same.
TEST(SoftwareRect, FirstFrameShowsWhatThePreparedCopyShows) {
    const Case cases[] = {
        {"scaled up tinted", 0.0f, false, Color{0.5f, 0.8f, 1.0f, 0.6f}, 1.5f},
        {"tinted opaque", 0.0f, false, Color{0.5f, 1.0f, 0.25f, 1.0f}, 1.25f},
        {"scaled down mirrored", 0.0f, true, Color{1, 1, 1, 1}, 0.5f},
        {"tinted past the sides", 0.0f, true, Color{1.0f, 0.5f, 0.5f, 0.9f}, 2.0f},
    };
    SoftwareBackend backend(screenWidth, screenHeight);
    const std::vector<uint32_t> texels = Texels();
    const TextureId texture = backend.CreateTexture(120, 60, texels.data());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Color> first;
        for (int frame = 0; frame < 3; ++frame) {
            Draw(backend, texture, c, true);
            backend.Present();
            for (int y = 0; y < screenHeight; ++y) {
                for (int x = 0; x < screenWidth; ++x) {
                    if (frame == 0)
                        first.push_back(backend.PixelAt(x, y));
                    else
                        ASSERT_TRUE(Near(backend.PixelAt(x, y), first[y * screenWidth + x], 0.01f))
                            << "frame " << frame << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(SoftwareRect, FlatRectanglesBlendAndDrawingOrderHolds) {
    SoftwareBackend backend(screenWidth, screenHeight);
    const Color red{1, 0, 0, 1}, halfGreen{0, 1, 0, 0.5f};
    auto quad = [](float x0, float y0, float x1, float y1, const Color& c) {
        return std::vector<RenderVertex>{
            {x0, y0, c, 0, 0}, {x1, y0, c, 0, 0}, {x1, y1, c, 0, 0}, {x0, y1, c, 0, 0}};
    };
    // One batch: a red rectangle, a blue triangle over part of it, then a half green rectangle
    // over the red; what comes later covers what came before.
    std::vector<RenderVertex> vertices = quad(20, 20, 120, 120, red);
    vertices.push_back({20, 20, Color{0, 0, 1, 1}, 0, 0});
    vertices.push_back({100, 20, Color{0, 0, 1, 1}, 0, 0});
    vertices.push_back({20, 100, Color{0, 0, 1, 1}, 0, 0});
    const std::vector<RenderVertex> green = quad(60, 60, 180, 140, halfGreen);
    vertices.insert(vertices.end(), green.begin(), green.end());
    const int indices[] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 7, 8, 9, 7, 9, 10};
    backend.Clear(background);
    backend.DrawGeometry(0, vertices.data(), static_cast<int>(vertices.size()), indices, 15);
    EXPECT_TRUE(Near(backend.PixelAt(110, 110), {0.5f, 0.5f, 0.0f, 1}, 0.02f));
    EXPECT_TRUE(Near(backend.PixelAt(30, 30), {0, 0, 1, 1}, 0.02f));
    EXPECT_TRUE(Near(backend.PixelAt(110, 30), red, 0.02f));
    EXPECT_TRUE(Near(backend.PixelAt(170, 130), {0.1f, 0.7f, 0.3f, 1}, 0.02f));
    EXPECT_TRUE(Near(backend.PixelAt(170, 30), background, 0.01f));
    // Edges land on the pixels whose centres they cover.
    EXPECT_TRUE(Near(backend.PixelAt(119, 50), red, 0.02f));
    EXPECT_TRUE(Near(backend.PixelAt(120, 50), background, 0.01f));
}

TEST(QuadFit, TellsRectanglesFromOtherQuads) {
    const Color white{1, 1, 1, 1};
    auto corners = [&](float degrees, float scaleY) {
        const float a = degrees * 3.14159265f / 180.0f;
        const float xs[4] = {-50, 50, 50, -50}, ys[4] = {-20, -20, 20, 20};
        const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
        std::vector<RenderVertex> out;
        for (int i = 0; i < 4; ++i) {
            const float y = ys[i] * scaleY;
            out.push_back({100 + xs[i] * std::cos(a) - y * std::sin(a),
                           100 + xs[i] * std::sin(a) + y * std::cos(a), white, us[i], vs[i]});
        }
        return out;
    };
    const int rect[] = {0, 1, 2, 0, 2, 3};
    const int otherWay[] = {0, 3, 2, 0, 2, 1};
    const int fan[] = {0, 1, 3, 1, 2, 3};

    std::optional<QuadFit> fit = QuadFit::Match(corners(0, 1).data(), rect, 1.0f, 200, 200);
    ASSERT_TRUE(fit);
    EXPECT_FALSE(fit->Turned());
    EXPECT_FLOAT_EQ(fit->width, 100.0f);
    EXPECT_FLOAT_EQ(fit->height, 40.0f);
    EXPECT_FLOAT_EQ(fit->uLeft, 0.0f);
    EXPECT_FLOAT_EQ(fit->vBottom, 1.0f);

    // Walked the other way round it is the same rectangle, texture the same way up.
    fit = QuadFit::Match(corners(0, 1).data(), otherWay, 1.0f, 200, 200);
    ASSERT_TRUE(fit);
    EXPECT_FLOAT_EQ(fit->uLeft, 0.0f);
    EXPECT_FLOAT_EQ(fit->vTop, 0.0f);

    // A turn too small to move any shown point by a pixel is drawn straight; a larger one not.
    EXPECT_FALSE(QuadFit::Match(corners(0.3f, 1).data(), rect, 1.0f, 200, 200)->Turned());
    fit = QuadFit::Match(corners(25.0f, 1).data(), rect, 1.0f, 200, 200);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->degrees, 25.0f, 0.01f);
    // Turned half round: straight, with the texture mirrored both ways.
    fit = QuadFit::Match(corners(180.0f, 1).data(), rect, 1.0f, 200, 200);
    ASSERT_TRUE(fit);
    EXPECT_FALSE(fit->Turned());
    EXPECT_FLOAT_EQ(fit->uLeft, 1.0f);
    EXPECT_FLOAT_EQ(fit->vTop, 1.0f);

    // Not rectangles, or not drawn by one copy: another index order, a corner of another colour,
    // a sheared quad, a texture stretched unevenly, a quad of no area.
    EXPECT_FALSE(QuadFit::Match(corners(0, 1).data(), fan, 1.0f, 200, 200));
    std::vector<RenderVertex> quad = corners(0, 1);
    quad[2].color = Color{1, 0, 0, 1};
    EXPECT_FALSE(QuadFit::Match(quad.data(), rect, 1.0f, 200, 200));
    quad = corners(0, 1);
    quad[1].x += 10.0f;
    quad[2].x += 10.0f;
    quad[2].y += 10.0f;
    quad[1].y += 10.0f;
    EXPECT_FALSE(QuadFit::Match(quad.data(), rect, 1.0f, 200, 200));
    quad = corners(0, 1);
    quad[2].u = 0.5f;
    EXPECT_FALSE(QuadFit::Match(quad.data(), rect, 1.0f, 200, 200));
    EXPECT_FALSE(QuadFit::Match(corners(0, 0).data(), rect, 1.0f, 200, 200));
}
