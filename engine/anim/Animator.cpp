/*
 * Runs an animator controller as a state machine on one object. Each Update advances the current
 * state, poses the object through the state's clip, takes at most one transition and finally calls
 * the events that were passed. The controller is shared and read-only; parameter values, current
 * state and state time belong to the animator. Setters and Play only change that data, and the
 * next Update acts on it. The entered flag tells whether the current state has already been posed
 * at its start.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <limits>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/World.h"

namespace engine {

namespace {

const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}

// More passes of a looping clip than this in one update fire their events only this often.
constexpr int maxLoopsPerUpdate = 64;

}  // namespace

// A null controller is replaced by an empty one, so the member can be used without checks; having
// no states, it leaves current at -1 and Update does nothing.
Animator::Animator(std::shared_ptr<const AnimatorController> controller, bool unscaledTime)
    : controller(controller ? std::move(controller) : std::make_shared<const AnimatorController>()),
      unscaledTime(unscaledTime) {
    Restart();
}

// Names declared on the fly keep their index but fall back to false. Nothing is posed here;
// clearing entered makes the next Update play the state from time 0.
void Animator::Restart() {
    values.assign(controller->parameters.size() + extraParameters.size(), false);
    for (size_t i = 0; i < controller->parameters.size(); ++i) {
        values[i] = controller->parameters[i].defaultValue;
    }
    current = controller->states.empty() ? -1 : controller->entryState;
    stateTime = 0.0f;
    entered = false;
}

void Animator::OnCreate() {
    // Register does not look for duplicates, so this belongs here and not in OnActivate, which
    // runs again on reactivation.
    if (AnimationSystem* system = Object().GetWorld().GetSystem<AnimationSystem>()) {
        system->Register(*this);
    }
}

void Animator::OnActivate() {
    // Coming back from inactive starts over, as a panel that is shown again replays its entry.
    if (wasActivated)
        Restart();
    wasActivated = true;
}

// Indices run through the controller's parameters first, then the extra ones: with two of its own,
// the second extra name gets index 3. Both vectors grow together here, which keeps values as long
// as the two lists combined. The type is recorded only for a new name.
int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type) {
    const int own = controller->FindParameter(name);
    if (own >= 0)
        return own;
    for (size_t i = 0; i < extraParameters.size(); ++i) {
        if (extraParameters[i].name == name) {
            return static_cast<int>(controller->parameters.size() + i);
        }
    }
    extraParameters.push_back({std::string(name), type, false});
    values.push_back(false);
    return static_cast<int>(values.size()) - 1;
}

void Animator::SetTrigger(std::string_view name) {
    values[static_cast<size_t>(ParameterIndex(name, AnimatorParameterType::Trigger))] = true;
}

void Animator::ResetTrigger(std::string_view name) {
    values[static_cast<size_t>(ParameterIndex(name, AnimatorParameterType::Trigger))] = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return GetBool(name);
}

void Animator::SetBool(std::string_view name, bool value) {
    values[static_cast<size_t>(ParameterIndex(name, AnimatorParameterType::Bool))] = value;
}

// Reads triggers and bools alike. Unlike the setters it declares nothing, so an unknown name is
// simply false.
bool Animator::GetBool(std::string_view name) const {
    const int own = controller->FindParameter(name);
    if (own >= 0)
        return values[static_cast<size_t>(own)];
    for (size_t i = 0; i < extraParameters.size(); ++i) {
        if (extraParameters[i].name == name)
            return values[controller->parameters.size() + i];
    }
    return false;
}

const std::string& Animator::CurrentStateName() const {
    if (current < 0)
        return EmptyName();
    return controller->states[static_cast<size_t>(current)].name;
}

float Animator::CurrentStateLength(int layer) const {
    if (layer != 0 || current < 0)
        return 0.0f;
    const AnimatorState& state = controller->states[static_cast<size_t>(current)];
    if (!state.clip)
        return 0.0f;
    // A clip of 2 seconds at state speed 2 and animator speed 0.5 has rate 1 and lasts 2 seconds.
    // The sign is dropped because backward playback takes as long.
    const float rate = std::abs(state.speed * speed);
    if (rate == 0.0f)
        return std::numeric_limits<float>::infinity();
    return state.clip->Length() / rate;
}

float Animator::CurrentStateNormalizedTime() const {
    if (current < 0)
        return 0.0f;
    const AnimatorState& state = controller->states[static_cast<size_t>(current)];
    const float length = state.clip ? state.clip->Length() : 0.0f;
    // A state with nothing to play has played out as soon as it is entered.
    if (length <= 0.0f)
        return entered ? 1.0f : 0.0f;
    return stateTime / length;
}

// Skips conditions and exit times and leaves set triggers as they are. Naming the current state
// restarts it.
bool Animator::Play(std::string_view name) {
    const int state = controller->FindState(name);
    if (state < 0)
        return false;
    current = state;
    stateTime = 0.0f;
    entered = false;
    return true;
}

// The exit time is compared with the total played, not the position within a loop: for a looping
// clip of 2 seconds, 1.5 is reached after 3 clip seconds. With neither exit time nor conditions
// the transition is open at once.
bool Animator::Allows(const AnimatorTransition& transition) const {
    if (transition.hasExitTime && CurrentStateNormalizedTime() < transition.exitTime)
        return false;
    for (const AnimatorCondition& condition : transition.conditions) {
        // An index of -1 turns into a huge unsigned value and is refused by the range check.
        const size_t p = static_cast<size_t>(condition.parameter);
        if (p >= values.size())
            return false;
        if (controller->parameters[p].type == AnimatorParameterType::Trigger) {
            if (!values[p])
                return false;
        } else if (values[p] != condition.value) {
            return false;
        }
    }
    return true;
}

// Only the triggers this transition tested are used up; other set triggers stay for later, and
// bools keep their value.
void Animator::Take(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        const size_t p = static_cast<size_t>(condition.parameter);
        if (controller->parameters[p].type == AnimatorParameterType::Trigger)
            values[p] = false;
    }
    current = transition.target;
    stateTime = 0.0f;
    entered = false;
}

void Animator::Update(float deltaSeconds) {
    if (current < 0)
        return;
    // Keeps the definition alive while event handlers run, whatever they do to this animator.
    const std::shared_ptr<const AnimatorController> keep = controller;
    // Events are gathered first and called last, so a handler that calls Play or sets a parameter
    // cannot change the state halfway through this update.
    std::vector<const AnimationEvent*> due;

    const auto play = [&](float from, bool includeFrom) {
        const AnimatorState& state = keep->states[static_cast<size_t>(current)];
        if (!state.clip)
            return;
        const AnimationClip& clip = *state.clip;
        const float length = clip.Length();
        float t = stateTime;
        if (clip.Loop() && length > 0.0f) {
            // fmod keeps the sign, so backward playback needs the shift: -0.5 in a clip of 2
            // seconds becomes 1.5.
            t = std::fmod(stateTime, length);
            if (t < 0.0f)
                t += length;
        } else {
            t = std::clamp(stateTime, 0.0f, length);
        }
        clip.Apply(Object(), t);

        // Events passed between `from` and the state time (either direction), loops unrolled.
        float lo = std::min(from, stateTime), hi = std::max(from, stateTime);
        // No time has passed, so an event at this very moment must not fire again.
        if (lo == hi && !includeFrom)
            return;
        if (clip.Loop() && length > 0.0f) {
            // With length 2, going from 1.5 to 4.5 covers passes 0 to 2. An event at 0.5 falls at
            // 0.5, 2.5 and 4.5; the first lies before the range, so it fires twice.
            const int first = static_cast<int>(std::floor(lo / length));
            const int last =
                std::min(static_cast<int>(std::floor(hi / length)), first + maxLoopsPerUpdate);
            for (int k = first; k <= last; ++k) {
                for (const AnimationEvent& e : clip.Events()) {
                    const float at = k * length + e.time;
                    if ((at > lo || (includeFrom && at == lo)) && at <= hi)
                        due.push_back(&e);
                }
            }
        } else {
            for (const AnimationEvent& e : clip.Events()) {
                if ((e.time > lo || (includeFrom && e.time == lo)) && e.time <= hi) {
                    due.push_back(&e);
                }
            }
        }
    };

    if (!entered) {
        // The first update shows the state at time 0 and does not add deltaSeconds; including the
        // start lets an event at 0 fire.
        entered = true;
        play(0.0f, true);
    } else {
        const float from = stateTime;
        stateTime += deltaSeconds * keep->states[static_cast<size_t>(current)].speed * speed;
        play(from, false);
    }

    // At most one transition per update; any-state transitions come first.
    const AnimatorTransition* taken = nullptr;
    for (const AnimatorTransition& t : keep->anyState) {
        if (!t.canTransitionToSelf && t.target == current)
            continue;
        if (Allows(t)) {
            taken = &t;
            break;
        }
    }
    if (taken == nullptr) {
        for (const AnimatorTransition& t : keep->states[static_cast<size_t>(current)].transitions) {
            if (Allows(t)) {
                taken = &t;
                break;
            }
        }
    }
    // The new state is posed in the same update from its start, without carrying over time left
    // from the old one. Events of the old state come first in the queue.
    if (taken != nullptr) {
        Take(*taken);
        entered = true;
        play(0.0f, true);
    }

    for (const AnimationEvent* e : due) {
        if (e->call)
            e->call(Object());
    }
}

}  // namespace engine
