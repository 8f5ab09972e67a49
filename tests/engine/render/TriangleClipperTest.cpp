#include <gtest/gtest.h>

#include <vector>

#include "engine/render/desktop/SoftwareBackend.h"
#include "engine/render/desktop/TriangleClipper.h"

using namespace engine;

namespace {
RenderVertex At(float x, float y, float u, float v) {
    return {x, y, Color{1, 1, 1, 1}, u, v};
}
}  // namespace

TEST(TriangleClipper, KeepsWhatLiesInsideAndInterpolatesTextureCoordinates) {
    // A triangle whose right half reaches past x = 100.
    const RenderVertex tri[] = {At(50, 10, 0, 0), At(150, 10, 1, 0), At(50, 90, 0, 1)};
    const int indices[] = {0, 1, 2};
    TriangleClipper clipper;
    clipper.Clip(tri, indices, 3, 100, 100);
    ASSERT_GE(clipper.Indices().size(), 3u);
    for (const RenderVertex& v : clipper.Vertices()) {
        EXPECT_GE(v.x, 0.0f);
        EXPECT_LE(v.x, 100.0f);
        // On the cut edge x = 100 the texture is half way across.
        if (v.x == 100.0f && v.y == 10.0f) {
            EXPECT_FLOAT_EQ(v.u, 0.5f);
        }
    }

    const RenderVertex outside[] = {At(-50, -50, 0, 0), At(-10, -50, 1, 0), At(-50, -10, 0, 1)};
    clipper.Clip(outside, indices, 3, 100, 100);
    EXPECT_TRUE(clipper.Indices().empty());
}

TEST(TriangleClipper, SoftwareBackendDrawsATexturedQuadReachingPastEveryEdge) {
    // A full-screen quad turned by a camera shake: SDL's software rasteriser crashed on it.
    SoftwareBackend backend(540, 960);
    // The texture is as large as the screen (a full-screen backdrop).
    std::vector<uint32_t> pixels(546 * 984, 0xFF0000FFu);
    const TextureId texture = backend.CreateTexture(546, 984, pixels.data());
    const RenderVertex quad[] = {
        At(-7.587647f, -18.984489f, 0, 0), At(544.964294f, -19.038277f, 1, 0),
        At(545.061401f, 976.769714f, 1, 1), At(-7.490605f, 976.823486f, 0, 1)};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    backend.Clear(Color{0, 0, 0, 1});
    for (int i = 0; i < 50; ++i)
        backend.DrawGeometry(texture, quad, 4, indices, 6);
    const Color centre = backend.PixelAt(270, 480);
    EXPECT_NEAR(centre.r, 1.0f, 0.01f);
    EXPECT_NEAR(centre.g, 0.0f, 0.01f);
}
