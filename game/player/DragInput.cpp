#include "game/player/DragInput.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace tiltstreak {

engine::Vector2 DragInput::Update() {
    const engine::Vector2 position = engine::Input::PointerPosition();
    // A press on a button or an overlay is the UI's, and never reaches here.
    if (engine::Input::GetPointerDown()) {
        held = true;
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
