#include "game/content/ShopArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tiltstreak {

namespace {

// A square canvas in unit coordinates (0..1, y down) that paints covered pixels with
// anti-aliased coverage from 4x4 samples per pixel.
class Canvas {
public:
    explicit Canvas(int size) : size(size), pixels(static_cast<size_t>(size) * size, 0u) {}

    template <class Inside>
    void Fill(const Inside& inside, const engine::Color& color) {
        const auto at = [&](int px, int py, int sx, int sy) {
            return inside((px + (sx + 0.5f) / 4.0f) / size, (py + (sy + 0.5f) / 4.0f) / size);
        };
        for (int py = 0; py < size; ++py) {
            for (int px = 0; px < size; ++px) {
                // Most pixels lie wholly inside or outside: when the four corner samples agree,
                // the pixel takes their answer and skips the other twelve.
                const int corners =
                    at(px, py, 0, 0) + at(px, py, 3, 0) + at(px, py, 0, 3) + at(px, py, 3, 3);
                int hits = corners * 4;
                if (corners % 4 != 0) {
                    hits = 0;
                    for (int sy = 0; sy < 4; ++sy) {
                        for (int sx = 0; sx < 4; ++sx)
                            hits += at(px, py, sx, sy) ? 1 : 0;
                    }
                }
                if (hits > 0)
                    Blend(pixels[static_cast<size_t>(py) * size + px], color, hits / 16.0f);
            }
        }
    }

    std::vector<uint32_t> Done() { return std::move(pixels); }

private:
    static void Blend(uint32_t& pixel, const engine::Color& color, float coverage) {
        const float a = color.a * coverage;
        const float dr = ((pixel >> 24) & 0xFF) / 255.0f;
        const float dg = ((pixel >> 16) & 0xFF) / 255.0f;
        const float db = ((pixel >> 8) & 0xFF) / 255.0f;
        const float da = (pixel & 0xFF) / 255.0f;
        const float outA = a + da * (1.0f - a);
        auto mix = [&](float src, float dst) {
            return outA > 0.0f ? (src * a + dst * da * (1.0f - a)) / outA : 0.0f;
        };
        pixel = engine::Color(mix(color.r, dr), mix(color.g, dg), mix(color.b, db), outA).ToRgba8();
    }

    int size;
    std::vector<uint32_t> pixels;
};

bool InEllipse(float u, float v, float cx, float cy, float rx, float ry) {
    const float dx = (u - cx) / rx;
    const float dy = (v - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

// Inside the triangle (a, b, c), by the signs of the edge functions.
bool InTriangle(float u, float v, float ax, float ay, float bx, float by, float cx, float cy) {
    auto edge = [&](float x0, float y0, float x1, float y1) {
        return (x1 - x0) * (v - y0) - (y1 - y0) * (u - x0);
    };
    const float e0 = edge(ax, ay, bx, by);
    const float e1 = edge(bx, by, cx, cy);
    const float e2 = edge(cx, cy, ax, ay);
    return (e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0);
}

constexpr engine::Color Ink{0.1f, 0.1f, 0.12f, 1.0f};

// The shop's pictures are drawn when the shop first shows them; `paint` fills a fresh canvas.
template <class Paint>
engine::Sprite Drawn(int size, float worldSize, const char* name, Paint paint) {
    return engine::Sprite::Deferred(
        size, size,
        [size, paint] {
            Canvas canvas(size);
            paint(canvas);
            return canvas.Done();
        },
        static_cast<float>(size) / worldSize, name);
}

}  // namespace

engine::Sprite ShopArt::Swatch(const engine::Color& color, int size) {
    return Drawn(size, 1.0f, "swatch", [=](Canvas& canvas) {
        const engine::Color rim = engine::Color::Lerp(color, {1.0f, 1.0f, 1.0f, 1.0f}, 0.45f);
        // A thin grey edge keeps pale colours visible on a white tile.
        canvas.Fill([](float u, float v) { return InEllipse(u, v, 0.5f, 0.5f, 0.49f, 0.49f); },
                    engine::Color{0.7f, 0.71f, 0.76f, 1.0f});
        canvas.Fill([](float u, float v) { return InEllipse(u, v, 0.5f, 0.5f, 0.47f, 0.47f); },
                    rim);
        canvas.Fill([](float u, float v) { return InEllipse(u, v, 0.5f, 0.5f, 0.40f, 0.40f); },
                    color);
    });
}

engine::Sprite ShopArt::NoFace(float worldSize, int size) {
    return Drawn(size, worldSize, "no face", [=](Canvas& canvas) {
        const engine::Color grey{0.62f, 0.63f, 0.68f, 1.0f};
        canvas.Fill(
            [](float u, float v) {
                return InEllipse(u, v, 0.5f, 0.5f, 0.4f, 0.4f) &&
                       !InEllipse(u, v, 0.5f, 0.5f, 0.33f, 0.33f);
            },
            grey);
        canvas.Fill(
            [](float u, float v) {
                // A band along the diagonal, inside the ring.
                return std::abs(u - v) < 0.05f && InEllipse(u, v, 0.5f, 0.5f, 0.36f, 0.36f);
            },
            grey);
    });
}

engine::Sprite ShopArt::Headband(float worldSize, int size) {
    return Drawn(size, worldSize, "headband", [=](Canvas& canvas) {
        const engine::Color red{0.9f, 0.25f, 0.3f, 1.0f};
        canvas.Fill(
            [](float u, float v) {
                // The part of the head's outline between two heights.
                return v > 0.14f && v < 0.26f && InEllipse(u, v, 0.5f, 0.5f, 0.5f, 0.5f);
            },
            red);
        canvas.Fill(
            [](float u, float v) {
                return InTriangle(u, v, 0.86f, 0.2f, 0.99f, 0.08f, 0.97f, 0.3f);
            },
            red);
    });
}

engine::Sprite ShopArt::Cap(float worldSize, int size) {
    return Drawn(size, worldSize, "cap", [=](Canvas& canvas) {
        const engine::Color blue{0.2f, 0.45f, 0.95f, 1.0f};
        canvas.Fill([](float u,
                       float v) { return v < 0.24f && InEllipse(u, v, 0.5f, 0.26f, 0.42f, 0.26f); },
                    blue);
        canvas.Fill([](float u, float v) { return u > 0.5f && v > 0.2f && v < 0.27f && u < 1.0f; },
                    engine::Color{0.12f, 0.3f, 0.75f, 1.0f});
        canvas.Fill([](float u, float v) { return InEllipse(u, v, 0.5f, 0.03f, 0.05f, 0.03f); },
                    Ink);
    });
}

engine::Sprite ShopArt::Bow(float worldSize, int size) {
    return Drawn(size, worldSize, "bow", [=](Canvas& canvas) {
        const engine::Color pink{1.0f, 0.45f, 0.7f, 1.0f};
        canvas.Fill(
            [](float u, float v) {
                return InTriangle(u, v, 0.5f, 0.12f, 0.28f, 0.0f, 0.28f, 0.24f);
            },
            pink);
        canvas.Fill(
            [](float u, float v) {
                return InTriangle(u, v, 0.5f, 0.12f, 0.72f, 0.0f, 0.72f, 0.24f);
            },
            pink);
        canvas.Fill([](float u, float v) { return InEllipse(u, v, 0.5f, 0.12f, 0.06f, 0.06f); },
                    engine::Color{0.85f, 0.25f, 0.5f, 1.0f});
    });
}

engine::Sprite ShopArt::Crown(float worldSize, int size) {
    return Drawn(size, worldSize, "crown", [=](Canvas& canvas) {
        const engine::Color gold{1.0f, 0.8f, 0.2f, 1.0f};
        canvas.Fill(
            [](float u, float v) { return u > 0.26f && u < 0.74f && v > 0.12f && v < 0.22f; },
            gold);
        for (float tip : {0.3f, 0.5f, 0.7f}) {
            canvas.Fill(
                [tip](float u, float v) {
                    return InTriangle(u, v, tip - 0.1f, 0.13f, tip + 0.1f, 0.13f, tip, -0.04f);
                },
                gold);
        }
        canvas.Fill([](float u, float v) { return InEllipse(u, v, 0.5f, 0.17f, 0.035f, 0.035f); },
                    engine::Color{0.85f, 0.2f, 0.3f, 1.0f});
    });
}

engine::Sprite ShopArt::Halo(float worldSize, int size) {
    return Drawn(size, worldSize, "halo", [=](Canvas& canvas) {
        canvas.Fill(
            [](float u, float v) {
                return InEllipse(u, v, 0.5f, 0.07f, 0.3f, 0.07f) &&
                       !InEllipse(u, v, 0.5f, 0.07f, 0.22f, 0.035f);
            },
            engine::Color{1.0f, 0.95f, 0.55f, 1.0f});
    });
}

}  // namespace tiltstreak
