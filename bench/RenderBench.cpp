#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/desktop/SoftwareBackend.h"

using namespace engine;

namespace {

constexpr int screenWidth = 540;
constexpr int screenHeight = 960;

// Pictures like the game's largest: a soft shadow, an opaque disc with a smooth rim, a thin ring.
enum class Look { Shadow, Disc, Ring };

std::vector<uint32_t> Drawing(Look look, int width, int height) {
    std::vector<uint32_t> texels(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float dx = (x + 0.5f - width * 0.5f) / (width * 0.5f);
            const float dy = (y + 0.5f - height * 0.5f) / (height * 0.5f);
            const float r = std::sqrt(dx * dx + dy * dy);
            float alpha = 0.0f;
            if (look == Look::Shadow)
                alpha = std::clamp(1.0f - r, 0.0f, 1.0f);
            else if (look == Look::Disc)
                alpha = std::clamp((0.97f - r) * 60.0f, 0.0f, 1.0f);
            else
                alpha = std::clamp((0.06f - std::fabs(r - 0.9f)) * 60.0f, 0.0f, 1.0f);
            texels[y * width + x] = 0xffffff00u | static_cast<uint32_t>(alpha * 255.0f + 0.5f);
        }
    }
    return texels;
}

// One draw of a picture across the screen on the software renderer, straight or turned by
// 0.5 degrees (as a camera shake turns the whole field): the shadow 64 x 32 texels stretched to
// 1350 x 1350 pixels, the disc and the ring 256 x 256 texels at 540 and 640 pixels.
void PictureAcrossTheScreen(benchmark::State& state) {
    const auto look = static_cast<Look>(state.range(0));
    const float degrees = static_cast<float>(state.range(1)) * 0.5f;
    const int width = look == Look::Shadow ? 64 : 256;
    const int height = look == Look::Shadow ? 32 : 256;
    const float size = look == Look::Shadow ? 1350.0f : look == Look::Disc ? 540.0f : 640.0f;
    const Color tint =
        look == Look::Shadow ? Color{0.0f, 0.0f, 0.0f, 0.25f} : Color{1.0f, 0.85f, 0.7f, 1.0f};
    SoftwareBackend backend(screenWidth, screenHeight);
    const std::vector<uint32_t> texels = Drawing(look, width, height);
    const TextureId texture = backend.CreateTexture(width, height, texels.data());
    const float a = degrees * 3.14159265f / 180.0f;
    const float xs[4] = {-1, 1, 1, -1}, ys[4] = {-1, -1, 1, 1};
    const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
    RenderVertex quad[4];
    for (int i = 0; i < 4; ++i) {
        const float x = xs[i] * size * 0.5f, y = ys[i] * size * 0.5f;
        quad[i] = {screenWidth * 0.5f + x * std::cos(a) - y * std::sin(a),
                   screenHeight * 0.5f + x * std::sin(a) + y * std::cos(a), tint, us[i], vs[i]};
    }
    const int indices[] = {0, 1, 2, 0, 2, 3};
    backend.Clear({0.3f, 0.2f, 0.1f, 1.0f});
    for (auto _ : state) {
        backend.DrawGeometry(texture, quad, 4, indices, 6);
        backend.Present();
    }
}
BENCHMARK(PictureAcrossTheScreen)
    ->ArgNames({"look", "turned"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Clearing the 540 x 960 software surface.
void ClearSoftwareSurface(benchmark::State& state) {
    SoftwareBackend backend(screenWidth, screenHeight);
    for (auto _ : state)
        backend.Clear({0.3f, 0.2f, 0.1f, 1.0f});
}
BENCHMARK(ClearSoftwareSurface)->Unit(benchmark::kMillisecond);

}  // namespace
