/*
 * Collects states, parameters and named transitions through chained calls and turns them into an
 * AnimatorController. The step objects address their state or pending transition by index, because
 * adding more may move the vectors' storage. Transitions keep state names until Build resolves
 * them, so they may mention states that are added later. Parameters, by contrast, get their index
 * as soon as they are first named.
 */
#include "engine/anim/AnimatorControllerBuilder.h"

#include "engine/platform/Log.h"

namespace engine {

using StateStep = AnimatorControllerBuilder::StateStep;
using TransitionStep = AnimatorControllerBuilder::TransitionStep;
using SourceStep = AnimatorControllerBuilder::SourceStep;

// Stores a copy, so later changes to the caller's clip do not reach the state; the other overload
// shares the clip.
StateStep& StateStep::Clip(const AnimationClip& clip) {
    return Clip(std::make_shared<const AnimationClip>(clip));
}

StateStep& StateStep::Clip(std::shared_ptr<const AnimationClip> clip) {
    builder.controller.states[index].clip = std::move(clip);
    return *this;
}

StateStep& StateStep::Speed(float speed) {
    builder.controller.states[index].speed = speed;
    return *this;
}

// Declares the trigger if it is new. Further conditions on the same step must all hold; use Or for
// alternatives.
TransitionStep& TransitionStep::OnTrigger(const std::string& trigger) {
    const int p = builder.Parameter(trigger, AnimatorParameterType::Trigger, false);
    builder.transitions[index].transition.conditions.push_back({p, true});
    return *this;
}

// A parameter first named here defaults to false; Bool can still change that later.
TransitionStep& TransitionStep::When(const std::string& name, bool value) {
    const int p = builder.Parameter(name, AnimatorParameterType::Bool, false);
    builder.transitions[index].transition.conditions.push_back({p, value});
    return *this;
}

TransitionStep& TransitionStep::AtExitTime(float normalisedTime) {
    AnimatorTransition& t = builder.transitions[index].transition;
    t.hasExitTime = true;
    t.exitTime = normalisedTime;
    return *this;
}

TransitionStep& TransitionStep::CanTransitionToSelf(bool value) {
    builder.transitions[index].transition.canTransitionToSelf = value;
    return *this;
}

// The alternative has the same source and target but starts without conditions or exit time, so
// those must be given again. Only the self-transition setting is carried over.
TransitionStep TransitionStep::Or() {
    // A copy of the names: the push below may move the vector's storage.
    const PendingTransition& from = builder.transitions[index];
    PendingTransition alternative{from.source, from.target, AnimatorTransition{}};
    alternative.transition.canTransitionToSelf = from.transition.canTransitionToSelf;
    builder.transitions.push_back(std::move(alternative));
    return TransitionStep(builder, builder.transitions.size() - 1);
}

TransitionStep SourceStep::To(const std::string& target) {
    builder.transitions.push_back({source, target, AnimatorTransition{}});
    return TransitionStep(builder, builder.transitions.size() - 1);
}

// A known name returns the existing state, so it can be set up in several places. The first state
// added gets index 0, the entry unless Entry names another.
StateStep AnimatorControllerBuilder::State(const std::string& name) {
    int index = controller.FindState(name);
    if (index < 0) {
        controller.states.push_back(AnimatorState{name, nullptr, 1.0f, {}});
        index = static_cast<int>(controller.states.size()) - 1;
    }
    return StateStep(*this, static_cast<size_t>(index));
}

SourceStep AnimatorControllerBuilder::From(const std::string& source) {
    return SourceStep(*this, source);
}

// An empty source name is the mark by which Build files a transition under anyState.
SourceStep AnimatorControllerBuilder::AnyState() {
    return SourceStep(*this, std::string{});
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Entry(const std::string& name) {
    entry = name;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Trigger(const std::string& name) {
    Parameter(name, AnimatorParameterType::Trigger, false);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Bool(const std::string& name,
                                                           bool defaultValue) {
    const int p = Parameter(name, AnimatorParameterType::Bool, defaultValue);
    // Parameter ignores the default of a name it already knows, for instance one first seen in
    // When, so it is set here.
    controller.parameters[static_cast<size_t>(p)].defaultValue = defaultValue;
    return *this;
}

// The first use of a name fixes its type. A later use with the other type is logged but still gets
// the same index.
int AnimatorControllerBuilder::Parameter(const std::string& name, AnimatorParameterType type,
                                         bool defaultValue) {
    const int existing = controller.FindParameter(name);
    if (existing >= 0) {
        AnimatorParameter& p = controller.parameters[static_cast<size_t>(existing)];
        if (p.type != type) {
            Log::Error("Animator: parameter " + name + " used as both trigger and bool");
        }
        return existing;
    }
    controller.parameters.push_back({name, type, defaultValue});
    return static_cast<int>(controller.parameters.size()) - 1;
}

// Works on a copy and leaves the builder unchanged, so it can be called again after more
// additions. Transitions are added in the order they were declared, which is the order Update
// tests them in. A wrong name does not stop the build: an unknown entry leaves entryState as it
// was, and a transition with an unknown source or target is logged and dropped.
std::shared_ptr<const AnimatorController> AnimatorControllerBuilder::Build() const {
    auto built = std::make_shared<AnimatorController>(controller);
    if (!entry.empty()) {
        const int e = built->FindState(entry);
        if (e >= 0) {
            built->entryState = e;
        } else {
            Log::Error("Animator: no entry state named " + entry);
        }
    }
    for (const PendingTransition& pending : transitions) {
        AnimatorTransition t = pending.transition;
        t.target = built->FindState(pending.target);
        if (t.target < 0) {
            Log::Error("Animator: no state named " + pending.target);
            continue;
        }
        if (pending.source.empty()) {
            built->anyState.push_back(std::move(t));
            continue;
        }
        const int source = built->FindState(pending.source);
        if (source < 0) {
            Log::Error("Animator: no state named " + pending.source);
            continue;
        }
        built->states[static_cast<size_t>(source)].transitions.push_back(std::move(t));
    }
    return built;
}

}  // namespace engine
