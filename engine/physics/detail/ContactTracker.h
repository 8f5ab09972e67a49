#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

class b2Contact;
class b2World;

namespace engine {

class Collider2D;
class Component;

/// Turns the simulation's begin/end contact callbacks into enter, stay and exit hooks. Events are
/// recorded while the simulation steps and run afterwards, so hooks may freely switch colliders
/// off, deactivate or destroy objects; each call first checks that both colliders are still the
/// ones that touched. The vectors keep their capacity, so a steady scene does not allocate.
class ContactTracker {
public:
    /// Called by the simulation's listener while it steps.
    void Began(b2Contact& contact);
    void Ended(b2Contact& contact);
    /// True between `BeginStep` and `EndStep`: contacts ended outside a step (a collider
    /// removed) are dropped without hooks.
    void BeginStep();
    /// Gathers the step's enters, the stays of every still-touching contact and the exits.
    void EndStep(b2World& world);
    /// Runs the gathered hooks in the order enter, stay, exit.
    void Deliver();

    /// Called by the trigger pass during a step: the overlap of `a` and `b` began, went on or
    /// ended (hooks run on `a`'s side first).
    void TriggerBegan(Collider2D& a, Collider2D& b);
    void TriggerStayed(Collider2D& a, Collider2D& b);
    void TriggerEnded(Collider2D& a, Collider2D& b);

private:
    enum class Phase : uint8_t { Enter, Stay, Exit };
    struct Event {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        uint64_t serialA = 0;
        uint64_t serialB = 0;
        Phase phase = Phase::Enter;
        bool trigger = false;
        bool hasPoint = false;
        // World point and normal from a to b, for solid contacts.
        Vector2 point{};
        Vector2 normal{};
    };

    static Event MakeEvent(b2Contact& contact, Phase phase);
    static Event MakeTriggerEvent(Collider2D& a, Collider2D& b, Phase phase);
    static bool StillTouching(const Event& event);
    /// Runs the event's hook on every component that hears `self` touch `other`.
    static void DeliverSide(const Event& event, Collider2D& self, Collider2D& other, bool selfIsA);
    static void Call(Component& component, const Event& event, Collider2D& self, Collider2D& other,
                     bool selfIsA);

    bool stepping = false;
    std::vector<Event> entered;
    std::vector<Event> exited;
    // From the trigger pass.
    std::vector<Event> triggersEntered;
    std::vector<Event> stayed;
    std::vector<Event> triggersExited;
    std::vector<const b2Contact*> enteredContacts;
    std::vector<Event> events;
};

}  // namespace engine
