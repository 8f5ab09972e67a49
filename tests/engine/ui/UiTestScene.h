#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Screen.h"
#include "engine/ui/UI.h"

namespace uitest {

using namespace engine;

/// A world with the UI system and one canvas on a 540 x 960 screen: the canvas is 1080 x 1920
/// units at scale 0.5.
struct UiScene {
    World world;
    UiSystem& ui;
    Canvas& canvas;

    /// `withInput` adds the input system (a scripted source) ahead of the UI system.
    explicit UiScene(bool withInput = false)
        : ui(AddSystems(world, withInput)), canvas(MakeCanvas(world, "Canvas", 0)) {}

    static UiSystem& AddSystems(World& world, bool withInput) {
        if (withInput)
            world.AddSystem<InputSystem>();
        return world.AddSystem<UiSystem>();
    }
    ScriptedInput& Scripted() { return *world.GetSystem<InputSystem>()->SourceAs<ScriptedInput>(); }

    static Canvas& MakeCanvas(World& world, const std::string& name, int sortingOrder) {
        Screen::SetSize(540, 960);
        SceneObject& object = world.CreateObject(name);
        Canvas& canvas = object.Add<Canvas>();
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }

    /// An element at `rect` (canvas units from the parent's lower-left corner).
    SceneObject& Element(const std::string& name, const UiRect& rect,
                         SceneObject* parent = nullptr) {
        SceneObject& object = world.CreateObject(name, parent ? parent : &canvas.Object());
        object.Add<RectTransform>().Set({0, 0}, {0, 0}, {0, 0}, rect.Size(), rect.Min());
        return object;
    }

    /// A button with a flat image that counts its clicks in `clicks`.
    Button& AddButton(const std::string& name, const UiRect& rect, int& clicks,
                      SceneObject* parent = nullptr) {
        SceneObject& object = Element(name, rect, parent);
        object.Add<Image>(Color(1, 1, 1));
        Button& button = object.Add<Button>();
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    /// Screen pixels (origin bottom-left) of a point given in canvas units.
    static Vector2 Screen(Vector2 canvasUnits) { return canvasUnits * 0.5f; }
};

/// The box of a label's vertices in its own space (canvas units).
struct Bounds {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
};
inline Bounds VertexBounds(TextGraphic& label) {
    Bounds b;
    for (const Vector3& v : label.Vertices()) {
        b.minX = std::min(b.minX, v.x);
        b.maxX = std::max(b.maxX, v.x);
        b.minY = std::min(b.minY, v.y);
        b.maxY = std::max(b.maxY, v.y);
    }
    return b;
}

/// Keeps every draw call's vertices, so tests can read what would be drawn.
class RecordingBackend : public RenderBackend {
public:
    struct Call {
        TextureId texture = 0;
        std::vector<RenderVertex> vertices;
        std::vector<int> indices;
    };
    std::vector<Call> calls;
    int texturesCreated = 0;
    std::vector<TextureId> texturesDestroyed;

    int Width() const override { return engine::Screen::Width(); }
    int Height() const override { return engine::Screen::Height(); }
    TextureId CreateTexture(int, int, const uint32_t*) override { return ++texturesCreated; }
    void DestroyTexture(TextureId texture) override { texturesDestroyed.push_back(texture); }
    void Clear(const Color&) override { calls.clear(); }
    void DrawGeometry(TextureId texture, const RenderVertex* vertices, int vertexCount,
                      const int* indices, int indexCount) override {
        calls.push_back(
            {texture, {vertices, vertices + vertexCount}, {indices, indices + indexCount}});
    }
    void Present() override {}
    bool SavePng(const std::string&) override { return false; }

    /// The first vertex of every quad drawn, in drawing order.
    std::vector<RenderVertex> QuadCorners() const {
        std::vector<RenderVertex> out;
        for (const Call& call : calls) {
            for (size_t i = 0; i < call.vertices.size(); i += 4)
                out.push_back(call.vertices[i]);
        }
        return out;
    }
};

}  // namespace uitest
