/*
 * Filters physics callbacks and turns those that pass into scene events. The callbacks all funnel
 * into Contact with their phase and kind; it checks the configured phases, the kind and the tag
 * list of that phase before invoking the matching event. With destroyTrigger set, the first event
 * fired also schedules the object's removal.
 */
#include "game/hazards/Collider.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"

namespace tiltstreak {

namespace {

// Tells whether a configured set contains one single phase: EnterStay holds for Enter and for
// Stay, but not for Exit.
bool Includes(EventState eventState, EventState phase) {
    switch (eventState) {
        case EventState::Enter:
            return phase == EventState::Enter;
        case EventState::Exit:
            return phase == EventState::Exit;
        case EventState::Stay:
            return phase == EventState::Stay;
        case EventState::EnterExit:
            return phase == EventState::Enter || phase == EventState::Exit;
        case EventState::EnterStay:
            return phase == EventState::Enter || phase == EventState::Stay;
        case EventState::ExitStay:
            return phase == EventState::Exit || phase == EventState::Stay;
        case EventState::EnterExitStay:
            return phase == EventState::Enter || phase == EventState::Exit ||
                   phase == EventState::Stay;
    }
    return false;
}

bool Admits(const Collider::TagList& tags, const std::string& tag) {
    // The unset test must come first, as the search after it dereferences the list.
    return !tags || std::find(tags->begin(), tags->end(), tag) != tags->end();
}

}  // namespace

bool Collider::canInteract(EventState state) const {
    // Only a single phase can be asked about: a combined value such as EnterExit gets false, even
    // when eventState has that same value.
    if (state != EventState::Enter && state != EventState::Exit && state != EventState::Stay)
        return false;
    return Includes(eventState, state);
}

void Collider::OnCreate() {
    if (auto* sprite = Get<engine::SpriteRenderer>())
        sprite->SetEnabled(false);
}

void Collider::Contact(EventState phase, ColliderState kind, const engine::SceneObject* other) {
    // A one-shot trigger stays silent from its first event until its removal at the frame's end.
    if (spent)
        return;
    // Trigger callbacks pass the address of a reference, but collisions pass a pointer that is
    // checked here before its tag is read.
    if (!canInteract(phase) || colliderState != kind || other == nullptr)
        return;
    // Only the three single phases get past canInteract, so the last branch can only mean Stay.
    // The same holds for the event chosen below.
    const TagList& tags = phase == EventState::Enter  ? enterTags
                          : phase == EventState::Exit ? exitTags
                                                      : stayTags;
    if (!Admits(tags, other->Tag()))
        return;
    const ColliderEvent& event = phase == EventState::Enter  ? enterEvent
                                 : phase == EventState::Exit ? exitEvent
                                                             : stayEvent;
    event.Invoke();
    // Contacts turned away above never get here, so a wrong tag or phase does not use up the one
    // shot.
    if (destroyTrigger) {
        spent = true;
        engine::Destroy(Object());
    }
}

void Collider::OnTriggerEnter(engine::Collider2D& other) {
    Contact(EventState::Enter, ColliderState::Trigger, &other.Object());
}

void Collider::OnTriggerExit(engine::Collider2D& other) {
    Contact(EventState::Exit, ColliderState::Trigger, &other.Object());
}

void Collider::OnTriggerStay(engine::Collider2D& other) {
    Contact(EventState::Stay, ColliderState::Trigger, &other.Object());
}

void Collider::OnCollisionEnter(const engine::Collision2D& collision) {
    Contact(EventState::Enter, ColliderState::Collision, collision.gameObject);
}

void Collider::OnCollisionExit(const engine::Collision2D& collision) {
    Contact(EventState::Exit, ColliderState::Collision, collision.gameObject);
}

void Collider::OnCollisionStay(const engine::Collision2D& collision) {
    Contact(EventState::Stay, ColliderState::Collision, collision.gameObject);
}

}  // namespace tiltstreak
