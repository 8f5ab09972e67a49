/*
 * Builds the picture of an ad from flat coloured quads and hands it to the backend in one draw
 * call. Draw appends to a local Quads batch from back to front, because later quads cover earlier
 * ones: dimmed screen, card with its mark, reward bar, close button, countdown. Text is made of
 * seven-segment bars from Glyph. CloseButton alone decides where the button sits, so the drawn box
 * and any hit test on it agree. It answers with y up, while drawing has y down, so Draw flips the
 * box.
 */
#include "engine/ads/AdOverlay.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

namespace {

// Collects flat quads so that the whole overlay goes to the backend in one call.
struct Quads {
    std::vector<RenderVertex> vertices;
    std::vector<int> indices;

    // A box in backend pixels (origin top-left), with a top and a bottom colour.
    void Add(float x, float y, float w, float h, const Color& top, const Color& bottom) {
        // Indices count from the vertices already in the batch, so this must be read before the
        // pushes: a second quad has base 4 and gets 4, 5, 6, 4, 6, 7.
        const int base = static_cast<int>(vertices.size());
        vertices.push_back({x, y, top});
        vertices.push_back({x + w, y, top});
        vertices.push_back({x + w, y + h, bottom});
        vertices.push_back({x, y + h, bottom});
        for (int i : {0, 1, 2, 0, 2, 3})
            indices.push_back(base + i);
    }
    void Add(float x, float y, float w, float h, const Color& color) {
        Add(x, y, w, h, color, color);
    }
    // A bar from (x0, y0) to (x1, y1) of the given thickness.
    void Line(float x0, float y0, float x1, float y1, float thickness, const Color& color) {
        // Half the thickness along the bar's direction; turned by 90 degrees it becomes the offset
        // n that pushes both ends out to either side.
        const Vector2 d = Vector2{x1 - x0, y1 - y0}.Normalized() * (thickness * 0.5f);
        const Vector2 n{-d.y, d.x};
        const int base = static_cast<int>(vertices.size());
        vertices.push_back({x0 + n.x, y0 + n.y, color});
        vertices.push_back({x1 + n.x, y1 + n.y, color});
        vertices.push_back({x1 - n.x, y1 - n.y, color});
        vertices.push_back({x0 - n.x, y0 - n.y, color});
        for (int i : {0, 1, 2, 0, 2, 3})
            indices.push_back(base + i);
    }
};

// Seven-segment glyphs (segments a..g as bits 0..6) keep the overlay free of any font.
constexpr unsigned char digitSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                             0x6D, 0x7D, 0x07, 0x7F, 0x6F};
constexpr unsigned char letterA = 0x77;
constexpr unsigned char letterD = 0x5E;

// Draws the lit segments as bars inside a box h tall and 0.55 h wide, with (x, y) its top-left
// corner. Bars overlap where they meet, which shows only with a translucent colour.
void Glyph(Quads& q, unsigned char segments, float x, float y, float h, const Color& color) {
    const float w = h * 0.55f;
    const float t = h * 0.12f;
    // Top of the middle bar, centred on the height: h = 100 gives t = 12 and mid = 44, so the bar
    // spans 44 to 56.
    const float mid = y + (h - t) * 0.5f;
    if (segments & 0x01)
        q.Add(x, y, w, t, color);  // a
    if (segments & 0x02)
        q.Add(x + w - t, y, t, h * 0.5f, color);  // b
    if (segments & 0x04)
        q.Add(x + w - t, mid, t, h * 0.5f, color);  // c
    if (segments & 0x08)
        q.Add(x, y + h - t, w, t, color);  // d
    if (segments & 0x10)
        q.Add(x, mid, t, h * 0.5f, color);  // e
    if (segments & 0x20)
        q.Add(x, y, t, h * 0.5f, color);  // f
    if (segments & 0x40)
        q.Add(x, mid, w, t, color);  // g
}

// Step from one glyph's left edge to the next: 0.75 h against a width of 0.55 h leaves a gap of
// 0.2 h.
float GlyphAdvance(float h) {
    return h * 0.75f;
}

}  // namespace

AdOverlay::Box AdOverlay::CloseButton(int width, int height) {
    // The button scales with the shorter side but never drops below 44 pixels: a 400 x 800 screen
    // would give 36, so 44 is used, with a margin of 17.6.
    const float size = std::max(44.0f, 0.09f * std::min(width, height));
    const float margin = size * 0.4f;
    return {width - size - margin, height - size - margin, size, size};
}

void AdOverlay::Draw(RenderBackend& backend) {
    if (!visible)
        return;
    const float w = static_cast<float>(backend.Width());
    const float h = static_cast<float>(backend.Height());
    Quads q;

    q.Add(0, 0, w, h, Color{0.02f, 0.02f, 0.05f, 0.92f});
    // The advert itself: a card with a gradient and a bold mark.
    const float cardW = w * 0.8f;
    const float cardH = h * 0.5f;
    const float cardX = (w - cardW) * 0.5f;
    const float cardY = (h - cardH) * 0.5f;
    q.Add(cardX, cardY, cardW, cardH, Color::FromBytes(94, 53, 177), Color::FromBytes(0, 150, 136));
    const float markH = cardH * 0.25f;
    const Color white{1.0f, 1.0f, 1.0f, 1.0f};
    const float markX = cardX + (cardW - GlyphAdvance(markH) * 2.0f) * 0.5f;
    Glyph(q, letterA, markX, cardY + cardH * 0.3f, markH, white);
    Glyph(q, letterD, markX + GlyphAdvance(markH), cardY + cardH * 0.3f, markH, white);

    if (rewarded) {
        const float barH = cardH * 0.05f;
        const float barY = cardY + cardH - barH * 2.0f;
        q.Add(cardX + barH, barY, cardW - 2 * barH, barH, Color{0.0f, 0.0f, 0.0f, 0.4f});
        // The fill lies over the dark track just added; clamping keeps it inside the track
        // whatever progress holds.
        q.Add(cardX + barH, barY, (cardW - 2 * barH) * std::clamp(progress, 0.0f, 1.0f), barH,
              Color::FromBytes(255, 193, 7));
    }

    // The close button, top right; dim while the countdown runs, and the seconds left beside it.
    const Box box = CloseButton(backend.Width(), backend.Height());
    const float bx = box.x;
    // Flips the box to top-left origin. At 400 x 800 box.y is 738.4, so by = 800 - 782.4 = 17.6,
    // the same margin as on the right.
    const float by = h - (box.y + box.height);
    const bool done = secondsLeft <= 0;
    q.Add(bx, by, box.width, box.height,
          done ? Color{1.0f, 1.0f, 1.0f, 0.9f} : Color{1.0f, 1.0f, 1.0f, 0.35f});
    const Color cross{0.1f, 0.1f, 0.1f, 1.0f};
    const float inset = box.width * 0.28f;
    q.Line(bx + inset, by + inset, bx + box.width - inset, by + box.height - inset,
           box.width * 0.1f, cross);
    q.Line(bx + box.width - inset, by + inset, bx + inset, by + box.height - inset,
           box.width * 0.1f, cross);
    if (!done) {
        const float digitH = box.height * 0.8f;
        std::string digits = std::to_string(secondsLeft);
        // Starts far enough left for all digits to end before the button, so a longer number grows
        // leftwards.
        float x = bx - GlyphAdvance(digitH) * static_cast<float>(digits.size()) - box.width * 0.3f;
        for (char c : digits) {
            // secondsLeft is above 0 here, so the text has no minus sign and each character
            // indexes the table within 0 to 9.
            Glyph(q, digitSegments[c - '0'], x, by + box.height * 0.1f, digitH, white);
            x += GlyphAdvance(digitH);
        }
    }

    backend.DrawGeometry(0, q.vertices.data(), static_cast<int>(q.vertices.size()),
                         q.indices.data(), static_cast<int>(q.indices.size()));
}

}  // namespace engine
