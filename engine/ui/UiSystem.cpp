/*
 * Keeps the list of registered canvases and walks their object trees in two ways: once per pointer
 * press to find the button under it, and once per Draw to paint. Both walks start from
 * SortedCanvases, go parent before child, and resolve each child's rectangle from its parent's, so
 * the last button hit is also the one drawn on top. BeginFrame turns input into PointerPressed and
 * PointerReleased, which share the single `pressed` reference. Draw sets the painter up with Begin
 * and closes it with End, and DrawNode sets alpha and transform before each graphic paints.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiPainter.h"

namespace engine {

UiSystem::UiSystem(int layerOrder)
    : layerOrder(layerOrder), painter(std::make_unique<UiPainter>()) {}

// Defaulted here rather than in the header because the unique_ptr needs the complete UiPainter
// type to delete it.
UiSystem::~UiSystem() = default;

int UiSystem::LastDrawCalls() const {
    return painter->DrawCalls();
}

void UiSystem::Register(Canvas& canvas) {
    for (const Ref<Canvas>& entry : canvases) {
        if (entry.get() == &canvas)
            return;
    }
    canvases.emplace_back(canvas);
}

// Also sweeps out entries whose canvas is already gone; SortedCanvases only skips those.
void UiSystem::Unregister(Canvas& canvas) {
    std::erase_if(canvases, [&](const Ref<Canvas>& entry) {
        return entry.get() == nullptr || entry.get() == &canvas;
    });
}

// Refills one shared buffer, so the next call overwrites the list an earlier caller still holds.
// Do not call this, or ButtonAt, while looping over the result.
const std::vector<Canvas*>& UiSystem::SortedCanvases() {
    sorted.clear();
    for (const Ref<Canvas>& entry : canvases) {
        Canvas* canvas = entry.get();
        if (canvas == nullptr || !canvas->Object().ActiveInHierarchy())
            continue;
        // A canvas nested under another is left out, since the walk from the outer canvas already
        // reaches its objects; listing it would draw and hit them twice.
        const SceneObject* parent = canvas->Object().Parent();
        if (parent != nullptr && parent->GetInParent<Canvas>() != nullptr)
            continue;
        sorted.push_back(canvas);
    }
    // Insertion sort: few canvases, stable, and no scratch memory.
    for (size_t i = 1; i < sorted.size(); ++i) {
        Canvas* item = sorted[i];
        size_t j = i;
        // Strictly greater, so equal orders keep registration order: A2, B1, C1 becomes B1, C1,
        // A2.
        while (j > 0 && sorted[j - 1]->sortingOrder > item->sortingOrder) {
            sorted[j] = sorted[j - 1];
            --j;
        }
        sorted[j] = item;
    }
    return sorted;
}

Button* UiSystem::ButtonAt(Vector2 screenPixels) {
    Button* hit = nullptr;
    for (Canvas* canvas : SortedCanvases()) {
        HitNode(canvas->Object(), canvas->RootRect(), {}, canvas->ScreenToCanvas(screenPixels),
                true, hit);
    }
    return hit;
}

Button* UiSystem::PointerPressed(Vector2 screenPixels) {
    // Ends any earlier press first, so at most one button is held at a time.
    PointerReleased();
    Button* button = ButtonAt(screenPixels);
    if (button == nullptr)
        return nullptr;
    button->pressed = true;
    pressed = button;
    // Runs after the walk has finished and `pressed` is set, so a handler that ends the press
    // finds this button.
    button->onClick.Invoke();
    return button;
}

void UiSystem::PointerReleased() {
    if (Button* button = pressed.get())
        button->pressed = false;
    pressed.Reset();
}

void UiSystem::BeginFrame() {
    if (Input::GetPointerDown()) {
        // A press a button took is the UI's: the game's own pointer readers (a drag that steers)
        // never see it, as with an overlay's.
        if (PointerPressed(Input::PointerPosition()) != nullptr)
            Input::ConsumePointer();
    } else if (pressed && !Input::GetPointer()) {
        PointerReleased();
    }
}

void UiSystem::SceneUnloading() {
    PointerReleased();
}

void UiSystem::HitNode(const SceneObject& object, const UiRect& rect, const Affine2D& toCanvas,
                       Vector2 point, bool parentInteractable, Button*& hit) const {
    if (!object.ActiveSelf() || object.IsDestroying())
        return;
    bool interactable = parentInteractable;
    if (const CanvasGroup* group = object.Get<CanvasGroup>(); group && group->IsEnabled()) {
        // Rays pass through the whole subtree to whatever lies behind it.
        if (!group->blocksRaycasts)
            return;
        // Once a group turns this off, no group further down can turn it on again.
        interactable = interactable && group->interactable;
    }
    if (Button* button = object.Get<Button>()) {
        if (interactable && button->interactable && button->IsEnabled() &&
            rect.Contains(toCanvas.Inverse().Apply(point))) {
            hit = button;
        }
    }
    for (const SceneObject* child : object.Children()) {
        UiRect childRect;
        Affine2D toParent;
        RectTransform::Resolve(*child, rect, childRect, toParent);
        // Children are visited even when the point misses this object, because they may reach
        // outside its rectangle.
        HitNode(*child, childRect, toCanvas * toParent, point, interactable, hit);
    }
}

void UiSystem::Draw(RenderBackend& backend) {
    painter->Begin(backend);
    const float screenHeight = static_cast<float>(Screen::Height());
    for (Canvas* canvas : SortedCanvases()) {
        // Backend y is the screen height minus scaled canvas y: at height 1080 and scale 2, canvas
        // y 100 lands at 1080 - 200 = 880.
        const float scale = canvas->ScaleFactor();
        // Canvas units, y up -> backend pixels, y down.
        const Affine2D canvasToBackend{scale, 0.0f, 0.0f, -scale, 0.0f, screenHeight};
        DrawNode(canvas->Object(), canvas->RootRect(), canvasToBackend, 1.0f);
    }
    painter->End();
}

void UiSystem::DrawNode(const SceneObject& object, const UiRect& rect, const Affine2D& toBackend,
                        float parentAlpha) {
    if (!object.ActiveSelf() || object.IsDestroying())
        return;
    float alpha = parentAlpha;
    if (const CanvasGroup* group = object.Get<CanvasGroup>(); group && group->IsEnabled()) {
        // Nested groups multiply: 0.5 inside 0.5 draws at 0.25. At zero the whole subtree is
        // skipped.
        alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    }
    if (alpha <= 0.0f)
        return;

    const Outline* outline = object.Get<Outline>();
    if (outline != nullptr && !outline->IsEnabled())
        outline = nullptr;
    painter->SetAlpha(alpha);
    for (const auto& component : object.Components()) {
        auto* graphic = detail::As<Graphic>(component.get());
        if (graphic == nullptr || !graphic->IsAlive() || !graphic->IsEnabled())
            continue;
        if (outline != nullptr) {
            const Vector2 d = outline->effectDistance;
            const Vector2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
            painter->SetOverrideColor(&outline->effectColor);
            for (const Vector2& offset : offsets) {
                // The shift applies before the element's own map, so it scales and turns with the
                // element: a distance of 1 at scale 2 moves the copy 2 pixels.
                painter->SetTransform(toBackend * Affine2D::Translation(offset));
                graphic->Paint(*painter, rect);
            }
            // Cleared before the graphic's own pass, which would otherwise take the outline's
            // colour too.
            painter->SetOverrideColor(nullptr);
        }
        painter->SetTransform(toBackend);
        graphic->Paint(*painter, rect);
    }

    for (const SceneObject* child : object.Children()) {
        UiRect childRect;
        Affine2D toParent;
        RectTransform::Resolve(*child, rect, childRect, toParent);
        DrawNode(*child, childRect, toBackend * toParent, alpha);
    }
}

}  // namespace engine
