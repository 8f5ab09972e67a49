#include "game/content/ShopArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/content/HazardContent.h"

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

    /// Puts `color` under everything drawn so far, reaching `width` (fraction of the side) beyond
    /// its outline: a dark edge that keeps pale pictures plain on a white tile and on the field.
    void Edge(float width, const engine::Color& color) {
        const float reach = width * size;
        const int r = static_cast<int>(std::ceil(reach));
        std::vector<uint32_t> under(pixels.size(), 0u);
        for (int py = 0; py < size; ++py) {
            for (int px = 0; px < size; ++px) {
                float cover = 0.0f;
                for (int dy = -r; dy <= r && cover < 1.0f; ++dy) {
                    for (int dx = -r; dx <= r; ++dx) {
                        const int qx = px + dx, qy = py + dy;
                        if (qx < 0 || qy < 0 || qx >= size || qy >= size)
                            continue;
                        const float alpha =
                            (pixels[static_cast<size_t>(qy) * size + qx] & 0xFF) / 255.0f;
                        const float near = std::clamp(
                            reach + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f,
                            1.0f);
                        cover = std::max(cover, alpha * near);
                    }
                }
                if (cover > 0.0f)
                    Blend(under[static_cast<size_t>(py) * size + px], color, cover);
            }
        }
        for (size_t i = 0; i < pixels.size(); ++i) {
            const uint32_t top = pixels[i];
            const float a = (top & 0xFF) / 255.0f;
            if (a > 0.0f) {
                const engine::Color c((top >> 24) / 255.0f, ((top >> 16) & 0xFF) / 255.0f,
                                      ((top >> 8) & 0xFF) / 255.0f, 1.0f);
                Blend(under[i], c, a);
            }
        }
        pixels = std::move(under);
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

constexpr engine::Color ink{0.1f, 0.1f, 0.12f, 1.0f};
// The shop's pictures wear the field's dark edge, as wide as the player's own dark ring is on
// its body.
constexpr engine::Color edgeInk = HazardContent::edgeInk;
constexpr float edgeWidth = 0.035f;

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
        // The dark edge keeps even the white colour plain on a white tile.
        canvas.Fill([](float u, float v) { return InEllipse(u, v, 0.5f, 0.5f, 0.49f, 0.49f); },
                    edgeInk);
        canvas.Fill([](float u, float v) { return InEllipse(u, v, 0.5f, 0.5f, 0.455f, 0.455f); },
                    rim);
        canvas.Fill([](float u, float v) { return InEllipse(u, v, 0.5f, 0.5f, 0.39f, 0.39f); },
                    color);
    });
}

engine::Sprite ShopArt::NoFace(float worldSize, int size) {
    // Nothing at all: on its tile the bare head says it.
    return Drawn(size, worldSize, "no face", [](Canvas&) {});
}

engine::Sprite ShopArt::Mannequin(int size) {
    return Drawn(size, 1.0f, "mannequin", [](Canvas& canvas) {
        canvas.Fill([](float u, float v) { return InEllipse(u, v, 0.5f, 0.5f, 0.5f, 0.5f); },
                    edgeInk);
        canvas.Fill([](float u, float v) { return InEllipse(u, v, 0.5f, 0.5f, 0.43f, 0.43f); },
                    engine::Color{0.86f, 0.87f, 0.9f, 1.0f});
    });
}

// The stylings sit on the upper part of the head, a little below the top of its square so
// that their dark edge fits inside the picture.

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
                return InTriangle(u, v, 0.84f, 0.2f, 0.95f, 0.09f, 0.94f, 0.3f);
            },
            red);
        canvas.Edge(edgeWidth, edgeInk);
    });
}

engine::Sprite ShopArt::Cap(float worldSize, int size) {
    return Drawn(size, worldSize, "cap", [=](Canvas& canvas) {
        const engine::Color blue{0.2f, 0.45f, 0.95f, 1.0f};
        canvas.Fill([](float u,
                       float v) { return v < 0.29f && InEllipse(u, v, 0.5f, 0.31f, 0.42f, 0.26f); },
                    blue);
        canvas.Fill(
            [](float u, float v) { return u > 0.5f && v > 0.25f && v < 0.32f && u < 0.95f; },
            engine::Color{0.12f, 0.3f, 0.75f, 1.0f});
        canvas.Fill([](float u, float v) { return InEllipse(u, v, 0.5f, 0.08f, 0.05f, 0.03f); },
                    ink);
        canvas.Edge(edgeWidth, edgeInk);
    });
}

engine::Sprite ShopArt::Bow(float worldSize, int size) {
    return Drawn(size, worldSize, "bow", [=](Canvas& canvas) {
        const engine::Color pink{1.0f, 0.45f, 0.7f, 1.0f};
        canvas.Fill(
            [](float u, float v) {
                return InTriangle(u, v, 0.5f, 0.17f, 0.28f, 0.05f, 0.28f, 0.29f);
            },
            pink);
        canvas.Fill(
            [](float u, float v) {
                return InTriangle(u, v, 0.5f, 0.17f, 0.72f, 0.05f, 0.72f, 0.29f);
            },
            pink);
        canvas.Fill([](float u, float v) { return InEllipse(u, v, 0.5f, 0.17f, 0.06f, 0.06f); },
                    engine::Color{0.85f, 0.25f, 0.5f, 1.0f});
        canvas.Edge(edgeWidth, edgeInk);
    });
}

engine::Sprite ShopArt::Crown(float worldSize, int size) {
    return Drawn(size, worldSize, "crown", [=](Canvas& canvas) {
        const engine::Color gold{1.0f, 0.8f, 0.2f, 1.0f};
        canvas.Fill([](float u, float v) { return u > 0.26f && u < 0.74f && v > 0.2f && v < 0.3f; },
                    gold);
        for (float tip : {0.3f, 0.5f, 0.7f}) {
            canvas.Fill(
                [tip](float u, float v) {
                    return InTriangle(u, v, tip - 0.1f, 0.21f, tip + 0.1f, 0.21f, tip, 0.05f);
                },
                gold);
        }
        canvas.Fill([](float u, float v) { return InEllipse(u, v, 0.5f, 0.25f, 0.035f, 0.035f); },
                    engine::Color{0.85f, 0.2f, 0.3f, 1.0f});
        canvas.Edge(edgeWidth, edgeInk);
    });
}

engine::Sprite ShopArt::Halo(float worldSize, int size) {
    return Drawn(size, worldSize, "halo", [=](Canvas& canvas) {
        canvas.Fill(
            [](float u, float v) {
                return InEllipse(u, v, 0.5f, 0.12f, 0.3f, 0.07f) &&
                       !InEllipse(u, v, 0.5f, 0.12f, 0.22f, 0.035f);
            },
            engine::Color{1.0f, 0.95f, 0.55f, 1.0f});
        canvas.Edge(edgeWidth, edgeInk);
    });
}

}  // namespace tiltstreak
