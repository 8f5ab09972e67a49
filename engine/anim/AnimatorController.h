#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    bool defaultValue = false;
};

/// One test of a transition: a trigger that is set, or a bool that has `value`.
struct AnimatorCondition {
    int parameter = -1;
    bool value = true;
};

/// A cut from one state to another. Every condition must hold (and the exit time must have
/// passed, when it has one); alternatives are separate transitions.
struct AnimatorTransition {
    /// Index of the target state.
    int target = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    /// Normalised time of the source state (1 = its clip played once) from which the transition
    /// may fire.
    float exitTime = 1.0f;
    /// For any-state transitions: whether the state it leads to may restart itself.
    bool canTransitionToSelf = true;
};

struct AnimatorState {
    std::string name;
    /// Null for a state that animates nothing.
    std::shared_ptr<const AnimationClip> clip;
    /// Playback rate; the state lasts clip length / |speed| seconds.
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;
};

/// The shared definition of an animation controller: parameters, states and transitions, one
/// layer. Build one with AnimatorControllerBuilder; any number of Animators can play it.
class AnimatorController {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    /// Transitions that may fire from whatever state is current; tested before the state's own.
    std::vector<AnimatorTransition> anyState;
    int entryState = 0;

    /// Index of the state or parameter of that name, -1 when absent.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
};

}  // namespace engine
