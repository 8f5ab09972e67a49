#include "game/player/DragInput.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"

namespace tiltstreak {

namespace {

// The UI has taken this frame's press before the frame hooks run.
bool OnButton() {
    engine::World* world = engine::World::Current();
    engine::UiSystem* ui = world ? world->GetSystem<engine::UiSystem>() : nullptr;
    return ui != nullptr && ui->PressedButton() != nullptr;
}

}  // namespace

engine::Vector2 DragInput::Update() {
    const engine::Vector2 position = engine::Input::PointerPosition();
    if (engine::Input::GetPointerDown()) {
        held = !OnButton();
        origin = position;
    } else if (!engine::Input::GetPointer()) {
        held = false;
    }
    if (!held)
        return {};
    const float unit = span * static_cast<float>(std::max(1, engine::Screen::Width()));
    const engine::Vector2 offset = (position - origin) / unit;
    return {std::clamp(offset.x, -1.0f, 1.0f), std::clamp(offset.y, -1.0f, 1.0f)};
}

}  // namespace tiltstreak
