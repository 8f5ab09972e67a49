/*
 * Turns anchors, pivot, size delta and the object's own transform into a rectangle around the
 * pivot and a map to canvas or screen space. ResolveInCanvas climbs to the outermost canvas first
 * and applies Resolve on the way back down, because a child needs its parent's finished rectangle.
 * The instance queries rerun that climb on each call, so changed fields take effect at the next
 * query.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

constexpr Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

// The outermost canvas decides the tree; canvases nested below it are plain elements.
bool IsCanvasRoot(const SceneObject& object) {
    if (object.Get<Canvas>() == nullptr)
        return false;
    const SceneObject* parent = object.Parent();
    return parent == nullptr || parent->GetInParent<Canvas>() == nullptr;
}

}  // namespace

void RectTransform::Set(Vector2 anchorMinValue, Vector2 anchorMaxValue, Vector2 pivotValue,
                        Vector2 sizeDeltaValue, Vector2 anchoredPositionValue) {
    anchorMin = anchorMinValue;
    anchorMax = anchorMaxValue;
    pivot = pivotValue;
    sizeDelta = sizeDeltaValue;
    anchoredPosition = anchoredPositionValue;
}

void RectTransform::Stretch(float inset) {
    Set({0.0f, 0.0f}, {1.0f, 1.0f}, pivot, {-2.0f * inset, -2.0f * inset}, {});
}

void RectTransform::Resolve(const SceneObject& object, const UiRect& parentRect, UiRect& rect,
                            Affine2D& toParent) {
    const Transform& transform = object.transform;
    Vector2 pivotInParent{};
    if (const RectTransform* rt = object.Get<RectTransform>()) {
        const Vector2 anchorLow = parentRect.Min() + Mul(parentRect.Size(), rt->anchorMin);
        const Vector2 anchorHigh = parentRect.Min() + Mul(parentRect.Size(), rt->anchorMax);
        // With a parent 1080 wide, anchors 0 and 1 and a size delta of -40, the span is 1080 and
        // the size 1040; a pivot of 0.5 then sits at 540.
        const Vector2 size = anchorHigh - anchorLow + rt->sizeDelta;
        pivotInParent = anchorLow + Mul(anchorHigh - anchorLow, rt->pivot) + rt->anchoredPosition;
        // The origin of element space is the pivot, so scale and rotation act about it; a width of
        // 1040 with pivot 0.5 runs from -520 to 520.
        rect = {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};
    } else {
        rect = parentRect;
    }
    pivotInParent += transform.LocalPosition().xy();
    const Vector3& scale = transform.LocalScale();
    // The rightmost factor applies first: scale, then rotate, then move to the pivot's place in
    // the parent.
    toParent = Affine2D::Translation(pivotInParent) *
               Affine2D::Rotation(transform.LocalRotation().ZDegrees()) *
               Affine2D::Scale({scale.x, scale.y});
}

void RectTransform::ResolveInCanvas(const SceneObject& object, UiRect& rect, Affine2D& toCanvas) {
    // The recursion ends here without Resolve, so the root's own transform and anchors do not
    // affect the tree.
    if (IsCanvasRoot(object)) {
        rect = object.Get<Canvas>()->RootRect();
        toCanvas = {};
        return;
    }
    const SceneObject* parent = object.Parent();
    // Without a canvas above, the topmost object is laid out in a rectangle of the screen's size,
    // which makes its units pixels.
    UiRect parentRect{0.0f, 0.0f, static_cast<float>(Screen::Width()),
                      static_cast<float>(Screen::Height())};
    Affine2D parentToCanvas{};
    if (parent != nullptr)
        ResolveInCanvas(*parent, parentRect, parentToCanvas);
    Affine2D toParent{};
    Resolve(object, parentRect, rect, toParent);
    toCanvas = parentToCanvas * toParent;
}

UiRect RectTransform::Rect() const {
    UiRect rect;
    Affine2D toCanvas;
    ResolveInCanvas(Object(), rect, toCanvas);
    return rect;
}

Affine2D RectTransform::LocalToCanvas() const {
    UiRect rect;
    Affine2D toCanvas;
    ResolveInCanvas(Object(), rect, toCanvas);
    return toCanvas;
}

Affine2D RectTransform::LocalToScreen() const {
    const Canvas* canvas = GetCanvas();
    const Affine2D toCanvas = LocalToCanvas();
    // Without a canvas the map already ends in screen pixels and needs no further scaling.
    return canvas != nullptr ? canvas->CanvasToScreen() * toCanvas : toCanvas;
}

Vector2 RectTransform::ScreenPosition() const {
    return LocalToScreen().Apply({});
}

Vector2 RectTransform::ScreenCenter() const {
    return LocalToScreen().Apply(Rect().Center());
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPixels) const {
    // Taking the point back into element space lets a plain rectangle test work for rotated and
    // scaled elements.
    return Rect().Contains(LocalToScreen().Inverse().Apply(screenPixels));
}

Canvas* RectTransform::GetCanvas() const {
    Canvas* found = nullptr;
    for (const SceneObject* o = &Object(); o != nullptr; o = o->Parent()) {
        if (Canvas* canvas = o->Get<Canvas>())
            found = canvas;
    }
    // The loop runs on to the top, so the outermost canvas wins, in line with IsCanvasRoot.
    return found;
}

}  // namespace engine
