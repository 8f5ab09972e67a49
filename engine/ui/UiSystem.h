#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/core/Vector2.h"
#include "engine/render/RenderLayer.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Button;
class Canvas;
class SceneObject;
class UiPainter;

/// Runs the screen-space UI: routes pointer presses to buttons and draws every canvas as a render
/// layer. Canvases register themselves while active. Add it with `world.AddSystem<UiSystem>()`
/// and register it with the render system as a layer.
class UiSystem : public System, public RenderLayer {
public:
    /// `layerOrder`: where the UI draws among the render layers.
    explicit UiSystem(int layerOrder = 100);
    ~UiSystem() override;

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    /// Active canvases in drawing order (ascending sorting order, ties by registration).
    const std::vector<Canvas*>& SortedCanvases();

    /// A pointer press at `screenPixels` (origin bottom-left, y up): clicks the topmost
    /// interactable button there whose canvas groups all let rays through. Returns it, or nullptr.
    Button* PointerPressed(Vector2 screenPixels);
    /// The pointer went up: the pressed button shows its normal tint again.
    void PointerReleased();
    /// The button a press at `screenPixels` (origin bottom-left, y up) would click, or nullptr.
    Button* ButtonAt(Vector2 screenPixels);

    /// Reads this frame's pointer input; a press that clicks a button is consumed
    /// (Input::ConsumePointer), so the game's frame hooks do not see it.
    void BeginFrame() override;
    void SceneUnloading() override;

    int Order() const override { return layerOrder; }
    /// Draws every canvas; children after parents, canvases by sorting order.
    void Draw(RenderBackend& backend) override;
    /// Draw calls of the last Draw.
    int LastDrawCalls() const;

private:
    // `rect` is the object's own rectangle, the map goes from its space to backend pixels.
    void DrawNode(const SceneObject& object, const UiRect& rect, const Affine2D& toBackend,
                  float parentAlpha);
    // `point` is in canvas units; the last hit in drawing order is the topmost.
    void HitNode(const SceneObject& object, const UiRect& rect, const Affine2D& toCanvas,
                 Vector2 point, bool parentInteractable, Button*& hit) const;

    int layerOrder;
    std::vector<Ref<Canvas>> canvases;
    std::vector<Canvas*> sorted;
    std::unique_ptr<UiPainter> painter;
    Ref<Button> pressed;
};

}  // namespace engine
