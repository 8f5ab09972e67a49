#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "game/hazards/ColliderState.h"
#include "game/hazards/EventState.h"

namespace engine {
class Collider2D;
struct Collision2D;
}  // namespace engine

namespace tiltstreak {

using ColliderEvent = engine::Event;

/// Turns tagged 2D contacts into events bound in the scene; can remove itself after firing.
class Collider : public engine::Behaviour {
public:
    /// Tag lists: unset admits every tag, a set list (even empty) exactly its own.
    using TagList = std::optional<std::vector<std::string>>;

    EventState eventState = EventState::Enter;
    ColliderState colliderState = ColliderState::Trigger;
    TagList enterTags;
    ColliderEvent enterEvent;
    TagList exitTags;
    ColliderEvent exitEvent;
    TagList stayTags;
    ColliderEvent stayEvent;
    bool destroyTrigger = false;
    engine::Sprite spr_Trigger;
    engine::Sprite spr_Collision;

    /// True when eventState includes the phase `state` (Enter, Exit or Stay only).
    bool canInteract(EventState state) const;

    void OnCreate() override;
    void OnTriggerEnter(engine::Collider2D& other) override;
    void OnTriggerExit(engine::Collider2D& other) override;
    void OnTriggerStay(engine::Collider2D& other) override;
    void OnCollisionEnter(const engine::Collision2D& collision) override;
    void OnCollisionExit(const engine::Collision2D& collision) override;
    void OnCollisionStay(const engine::Collision2D& collision) override;

private:
    void Contact(EventState phase, ColliderState kind, const engine::SceneObject* other);

    bool spent = false;
};

}  // namespace tiltstreak
