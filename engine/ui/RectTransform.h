#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;

/// Settings of a new rect transform (canvas units and fractions, as the fields below say).
struct RectTransformDef {
    /// Fractions (0..1) of the parent rectangle, lower-left and upper-right anchor.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    /// Fraction (0..1) of the own rectangle that position, scale and rotation refer to.
    Vector2 pivot{0.5f, 0.5f};
    /// Canvas units added to the anchors' span.
    Vector2 sizeDelta{100.0f, 100.0f};
    /// Canvas units from the anchor point to the pivot.
    Vector2 anchoredPosition{};

    /// Over the whole parent rectangle, inset by `inset` canvas units on every side.
    static constexpr RectTransformDef Stretched(float inset = 0.0f) {
        return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {-2.0f * inset, -2.0f * inset}, {}};
    }
};

/// Places a UI element inside its parent's rectangle. The anchors are fractions of the parent
/// rectangle; the element's size is the anchors' span plus `sizeDelta`; its pivot sits at the
/// anchor point (the pivot-weighted point between the anchors) plus `anchoredPosition`. The
/// object's transform adds on top: its local position moves the pivot, and its local scale and
/// z rotation act about the pivot, so animated pulses and panel scales show. An object under a
/// canvas without a RectTransform takes its parent's rectangle.
class RectTransform : public Component {
public:
    RectTransform() = default;
    explicit RectTransform(const RectTransformDef& def)
        : anchorMin(def.anchorMin),
          anchorMax(def.anchorMax),
          pivot(def.pivot),
          sizeDelta(def.sizeDelta),
          anchoredPosition(def.anchoredPosition) {}

    /// Fractions (0..1) of the parent rectangle, lower-left and upper-right anchor.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    /// Fraction (0..1) of the own rectangle that position, scale and rotation refer to.
    Vector2 pivot{0.5f, 0.5f};
    /// Canvas units added to the anchors' span.
    Vector2 sizeDelta{100.0f, 100.0f};
    /// Canvas units from the anchor point to the pivot.
    Vector2 anchoredPosition{};

    /// Anchors, pivot, size and position in one call (canvas units).
    void Set(Vector2 anchorMinValue, Vector2 anchorMaxValue, Vector2 pivotValue,
             Vector2 sizeDeltaValue, Vector2 anchoredPositionValue);
    /// Stretches over the whole parent rectangle, inset by `inset` canvas units on every side.
    void Stretch(float inset = 0.0f);

    /// The element's rectangle in its own space, relative to its pivot (canvas units).
    UiRect Rect() const;
    /// Element space -> canvas space (canvas units, origin bottom-left, y up).
    Affine2D LocalToCanvas() const;
    /// Element space -> screen pixels (origin bottom-left, y up).
    Affine2D LocalToScreen() const;
    /// The pivot's position on screen in pixels (origin bottom-left, y up).
    Vector2 ScreenPosition() const;
    /// The centre of the rectangle on screen in pixels (origin bottom-left, y up).
    Vector2 ScreenCenter() const;
    /// True when the screen point (pixels, origin bottom-left) lies in the element's rectangle.
    bool ContainsScreenPoint(Vector2 screenPixels) const;
    /// The canvas this element belongs to, or nullptr.
    Canvas* GetCanvas() const;

    /// The rectangle and element-to-parent map of `object` inside a parent rectangle (canvas
    /// units). Objects without a RectTransform fill the parent rectangle.
    static void Resolve(const SceneObject& object, const UiRect& parentRect, UiRect& rect,
                        Affine2D& toParent);
    /// Resolves `object` up to its canvas root: its rectangle and element-to-canvas map.
    static void ResolveInCanvas(const SceneObject& object, UiRect& rect, Affine2D& toCanvas);
};

}  // namespace engine
