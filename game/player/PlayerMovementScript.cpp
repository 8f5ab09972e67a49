/*
 * Steers the body and holds it inside the playable area. In the physics step the input and speed
 * that PlayerScript worked out become the body's velocity; each frame the resulting position is
 * clamped to the screen and then pushed out of the HUD elements. The limits come from the camera's
 * half height, taken once at creation, and the current screen shape, so OnCreate has to find a
 * camera before OnFrame refreshes them.
 */
#include "game/player/PlayerMovementScript.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/player/PlayerScript.h"

namespace tiltstreak {

namespace {

struct WorldBox {
    engine::Vector2 low;
    engine::Vector2 high;
};

}  // namespace

void PlayerMovementScript::OnCreate() {
    playerScript = Get<PlayerScript>();
    cam = engine::Camera::Main();
    if (!cam)
        return;
    restHalfHeight = cam->OrthographicSize();
    UpdateScreenLimits();
    // The larger axis scale counts, by absolute value because a mirrored object has a negative
    // one: radius 0.5 at scale (2, -3) gives 1.5.
    if (const auto* circle = Get<engine::CircleCollider2D>()) {
        const engine::Vector3 scale = GetTransform().LocalScale();
        bodyRadius = circle->Radius() * std::max(std::fabs(scale.x), std::fabs(scale.y));
    }
}

void PlayerMovementScript::UpdateScreenLimits() {
    const auto width = static_cast<float>(std::max(1, engine::Screen::Width()));
    const auto height = static_cast<float>(std::max(1, engine::Screen::Height()));
    // The half height is fixed and the width follows the aspect ratio: 5 on a 1920x1080 screen
    // gives about (8.89, 5). The lower bound of 1 pixel keeps the division defined.
    screenLimits = {restHalfHeight * width / height, restHalfHeight};
}

engine::Vector2 PlayerMovementScript::ClearOfHud(engine::Vector2 position, float reach) const {
    const auto width = static_cast<float>(std::max(1, engine::Screen::Width()));
    const auto height = static_cast<float>(std::max(1, engine::Screen::Height()));
    // Maps pixel 0 to the negative limit and the full width or height to the positive one.
    const auto toWorld = [&](engine::Vector2 screen) {
        return engine::Vector2{(screen.x / width * 2.0f - 1.0f) * screenLimits.x,
                               (screen.y / height * 2.0f - 1.0f) * screenLimits.y};
    };
    for (const auto& element : keepClearOf) {
        if (!element || !element->Object().ActiveInHierarchy())
            continue;
        const engine::UiRect rect = element->Rect();
        const engine::Affine2D toScreen = element->LocalToScreen();
        const engine::Vector2 a = toWorld(toScreen.Apply(rect.Min()));
        const engine::Vector2 b = toWorld(toScreen.Apply(rect.Max()));
        // The transform may swap the corners, so they are sorted again. Growing the box by `reach`
        // lets the body be tested as a single point, its centre.
        const WorldBox box{{std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach},
                           {std::max(a.x, b.x) + reach, std::max(a.y, b.y) + reach}};
        // Touching the border counts as outside, so a body just pushed onto it is left alone on
        // the next frame.
        if (position.x <= box.low.x || position.x >= box.high.x || position.y <= box.low.y ||
            position.y >= box.high.y)
            continue;
        // Out by the shortest way that stays on screen: the body slides along the element's
        // side or its bottom. A side beyond the screen's edge is no way out.
        constexpr float never = 1e9f;
        // With limitX 8 and a box from x 6 to 9.5 and from y 3 up, a body at (6.4, 4) has 0.4 to
        // the left, 1 to the bottom and no way right, so x becomes 6. Ties go to the bottom.
        const float limitX = screenLimits.x - reach;
        const float toLeft = box.low.x >= -limitX ? position.x - box.low.x : never;
        const float toRight = box.high.x <= limitX ? box.high.x - position.x : never;
        const float toBottom = position.y - box.low.y;
        if (toBottom <= toLeft && toBottom <= toRight)
            position.y = box.low.y;
        else if (toLeft <= toRight)
            position.x = box.low.x;
        else
            position.x = box.high.x;
    }
    return position;
}

void PlayerMovementScript::OnFrame() {
    if (restHalfHeight > 0.0f)
        UpdateScreenLimits();
    // The centre alone on screen let the player sit mostly off it in a corner, out of reach.
    const float reach = bodyRadius + edgeMargin;
    // On a screen narrower than the body the limit stops at 0; a negative one would hand
    // std::clamp a lower bound above its upper bound, which is undefined.
    const float limitX = std::max(0.0f, screenLimits.x - reach);
    const float limitY = std::max(0.0f, screenLimits.y - reach);
    const engine::Vector3 position = GetTransform().Position();
    engine::Vector2 kept{std::clamp(position.x, -limitX, limitX),
                         std::clamp(position.y, -limitY, limitY)};
    kept = ClearOfHud(kept, reach);
    GetTransform().SetPosition({kept.x, kept.y, 0.0f});
}

// The input is not normalised: (1, 1) at speed 4 moves the body at about 5.7 units per second.
void PlayerMovementScript::OnPhysicsStep() {
    if (!playerScript)
        return;
    if (auto* body = Get<engine::RigidBody2D>())
        body->SetVelocity(playerScript->moveInput * playerScript->moveSpeed);
}

}  // namespace tiltstreak
