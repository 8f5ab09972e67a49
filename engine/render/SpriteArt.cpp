/*
 * Builds sprites whose pixels are painted later: each factory packs its arguments into a closure
 * that the sprite runs when it needs its pixels. Circle, Ring, SoftShadow, Face and Dot go through
 * Drawn, which supplies the canvas, while RoundedBox and BoxOutline take finished pixels from
 * ArtCanvas. Canvas y grows downward, but arc angles are as seen, with 90 degrees at the top.
 */
#include "engine/render/SpriteArt.h"

#include <algorithm>

#include "engine/render/ArtCanvas.h"

namespace engine {

namespace {

const Color white{1.0f, 1.0f, 1.0f, 1.0f};

Vector2 Centre(const ArtCanvas& canvas) {
    return {canvas.Width() * 0.5f, canvas.Height() * 0.5f};
}

// A closed eye: a short arc bulging up (as seen), like a resting lid.
void ClosedEye(ArtCanvas& canvas, Vector2 at, float size, float stroke, const Color& ink) {
    // The arc's centre sits below the eye point so that the lid straddles it: at size 100 the
    // centre is 4 pixels below and, with radius 7, the top is 3 above.
    canvas.StrokeArc(at + Vector2{0.0f, 0.04f * size}, 0.07f * size, 20.0f, 160.0f, stroke, ink);
}

void CrossEye(ArtCanvas& canvas, Vector2 at, float size, float stroke, const Color& ink) {
    const float r = 0.06f * size;
    canvas.StrokeLine(at - Vector2{r, r}, at + Vector2{r, r}, stroke, ink);
    canvas.StrokeLine(at + Vector2{-r, r}, at + Vector2{r, -r}, stroke, ink);
}

// Art is drawn the first time it is shown; `paint` fills a fresh canvas of the sprite's size.
template <class Paint>
Sprite Drawn(int width, int height, float pixelsPerUnit, const char* name, Paint paint) {
    // The same width and height go to the sprite and to its canvas, so the pixels painted later
    // fit the size declared now.
    return Sprite::Deferred(
        width, height,
        [width, height, paint] {
            ArtCanvas canvas(width, height);
            paint(canvas);
            return canvas.ToPixels();
        },
        pixelsPerUnit, name);
}

void DrawFace(ArtCanvas& canvas, FaceStyle style, const Color& ink) {
    const float s = static_cast<float>(canvas.Width());
    const Vector2 leftEye{0.34f * s, 0.42f * s};
    const Vector2 rightEye{0.66f * s, 0.42f * s};
    const float eye = 0.075f * s;
    // Below about 27 pixels the floor of 1.5 takes over and keeps the lines of small faces
    // visible: size 20 would give 1.1, size 100 gives 5.5.
    const float stroke = std::max(1.5f, 0.055f * s);
    const Vector2 mouth{0.5f * s, 0.64f * s};

    // A new FaceStyle needs its own case, since an unmatched value paints nothing.
    switch (style) {
        case FaceStyle::Happy:
            canvas.FillCircle(leftEye, eye, ink);
            canvas.FillCircle(rightEye, eye, ink);
            // A smile is the lower part of a circle centred above the mouth point: at size 100 the
            // centre is at y 54 and the curve dips to 71.
            canvas.StrokeArc(mouth - Vector2{0.0f, 0.1f * s}, 0.17f * s, 205.0f, 335.0f, stroke,
                             ink);
            break;
        case FaceStyle::Neutral:
            canvas.FillCircle(leftEye, eye, ink);
            canvas.FillCircle(rightEye, eye, ink);
            canvas.StrokeLine(mouth - Vector2{0.12f * s, 0.0f}, mouth + Vector2{0.12f * s, 0.0f},
                              stroke, ink);
            break;
        case FaceStyle::Surprised:
            canvas.FillCircle(leftEye, eye * 1.2f, ink);
            canvas.FillCircle(rightEye, eye * 1.2f, ink);
            canvas.StrokeCircle(mouth + Vector2{0.0f, 0.02f * s}, 0.07f * s, stroke, ink);
            break;
        case FaceStyle::Sad:
            canvas.FillCircle(leftEye, eye, ink);
            canvas.FillCircle(rightEye, eye, ink);
            canvas.StrokeArc(mouth + Vector2{0.0f, 0.14f * s}, 0.15f * s, 35.0f, 145.0f, stroke,
                             ink);
            break;
        case FaceStyle::Angry:
            canvas.FillCircle(leftEye, eye, ink);
            canvas.FillCircle(rightEye, eye, ink);
            // Brows slanting down toward the nose.
            canvas.StrokeLine(leftEye + Vector2{-0.1f * s, -0.14f * s},
                              leftEye + Vector2{0.08f * s, -0.08f * s}, stroke, ink);
            canvas.StrokeLine(rightEye + Vector2{0.1f * s, -0.14f * s},
                              rightEye + Vector2{-0.08f * s, -0.08f * s}, stroke, ink);
            canvas.StrokeArc(mouth + Vector2{0.0f, 0.12f * s}, 0.12f * s, 40.0f, 140.0f, stroke,
                             ink);
            break;
        case FaceStyle::Sleepy:
            ClosedEye(canvas, leftEye, s, stroke, ink);
            ClosedEye(canvas, rightEye, s, stroke, ink);
            canvas.FillEllipse(mouth, Vector2{0.05f * s, 0.04f * s}, ink);
            break;
        case FaceStyle::Dizzy:
            CrossEye(canvas, leftEye, s, stroke, ink);
            CrossEye(canvas, rightEye, s, stroke, ink);
            // Two half circles meet at the mouth point, the left one bulging up and the right one
            // down, which gives a wavy line.
            canvas.StrokeArc(mouth + Vector2{-0.06f * s, 0.0f}, 0.06f * s, 0.0f, 180.0f, stroke,
                             ink);
            canvas.StrokeArc(mouth + Vector2{0.06f * s, 0.0f}, 0.06f * s, 180.0f, 360.0f, stroke,
                             ink);
            break;
        case FaceStyle::Wink:
            canvas.FillCircle(leftEye, eye, ink);
            ClosedEye(canvas, rightEye, s, stroke, ink);
            canvas.StrokeArc(mouth - Vector2{0.0f, 0.1f * s}, 0.17f * s, 205.0f, 335.0f, stroke,
                             ink);
            break;
    }
}

}  // namespace

Sprite SpriteArt::Circle(int diameter, float pixelsPerUnit) {
    return Drawn(diameter, diameter, pixelsPerUnit, "Circle", [diameter](ArtCanvas& canvas) {
        canvas.FillCircle(Centre(canvas), diameter * 0.5f, white);
    });
}

Sprite SpriteArt::Ring(int diameter, float thickness, float pixelsPerUnit) {
    return Drawn(diameter, diameter, pixelsPerUnit, "Ring", [=](ArtCanvas& canvas) {
        // The radius runs to the middle of the line, so half the thickness is taken off to keep
        // the outer edge inside the sprite: diameter 64 and thickness 8 give radius 28, covering
        // 24 to 32.
        canvas.StrokeCircle(Centre(canvas), (diameter - thickness) * 0.5f, thickness, white);
    });
}

Sprite SpriteArt::RoundedBox(int width, int height, float cornerRadius, float pixelsPerUnit) {
    return Sprite::Deferred(
        width, height,
        [=] { return ArtCanvas::WhiteRoundedBoxPixels(width, height, cornerRadius); },
        pixelsPerUnit, "RoundedBox");
}

Sprite SpriteArt::BoxOutline(int width, int height, float cornerRadius, float thickness,
                             float pixelsPerUnit) {
    return Sprite::Deferred(
        width, height,
        [=] { return ArtCanvas::WhiteBoxOutlinePixels(width, height, cornerRadius, thickness); },
        pixelsPerUnit, "BoxOutline");
}

Sprite SpriteArt::SoftShadow(int width, int height, float blur, float pixelsPerUnit) {
    // A blur of half a side or more would leave no radius, so 1 pixel is the least: width 100 with
    // blur 10 gives 40, width 20 with blur 16 gives 1.
    return Drawn(width, height, pixelsPerUnit, "SoftShadow", [=](ArtCanvas& canvas) {
        // The rim sits `blur` inside the edge so the fade ends at the sprite's border.
        const Vector2 radii{std::max(1.0f, width * 0.5f - blur),
                            std::max(1.0f, height * 0.5f - blur)};
        canvas.FillSoftEllipse(Centre(canvas), radii, blur, white);
    });
}

Sprite SpriteArt::Face(FaceStyle style, int size, const Color& ink, float pixelsPerUnit) {
    // `ink` comes in by reference, but the closure stores a copy, so the caller's colour may be
    // gone before the face is painted.
    return Drawn(size, size, pixelsPerUnit, "Face",
                 [=](ArtCanvas& canvas) { DrawFace(canvas, style, ink); });
}

const Sprite& SpriteArt::Dot() {
    // Built on the first call and shared by later ones. Radius 22 plus a blur of 8 reaches 30 of
    // the 32 pixels to the border, leaving a clear margin.
    static const Sprite dot = Drawn(64, 64, 64.0f, "Dot", [](ArtCanvas& canvas) {
        canvas.FillSoftEllipse(Centre(canvas), Vector2{22.0f, 22.0f}, 8.0f, white);
    });
    return dot;
}

}  // namespace engine
