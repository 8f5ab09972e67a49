#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

/// Builds an AnimatorController in a few lines of a scene builder:
///
///     AnimatorControllerBuilder b;
///     b.State("idle").Clip(idleClip);
///     b.State("pop").Clip(popClip).Speed(2.0f);
///     b.AnyState().To("pop").OnTrigger("score");
///     b.From("pop").To("idle").AtExitTime(1.0f);
///     auto controller = b.Build();
///
/// The first state declared is the entry state unless Entry names another. Parameters named by
/// conditions are declared on the way.
class AnimatorControllerBuilder {
public:
    class StateStep {
    public:
        StateStep& Clip(const AnimationClip& clip);
        StateStep& Clip(std::shared_ptr<const AnimationClip> clip);
        /// Playback rate (1 = clip seconds are real or scaled seconds).
        StateStep& Speed(float speed);

    private:
        friend class AnimatorControllerBuilder;
        StateStep(AnimatorControllerBuilder& builder, size_t index)
            : builder(builder), index(index) {}
        AnimatorControllerBuilder& builder;
        size_t index;
    };

    class TransitionStep {
    public:
        /// Fires when `trigger` is set, and consumes it.
        TransitionStep& OnTrigger(const std::string& trigger);
        /// Fires only while the bool `name` equals `value`.
        TransitionStep& When(const std::string& name, bool value = true);
        /// Fires only once the source state's normalised time reached `normalisedTime`.
        TransitionStep& AtExitTime(float normalisedTime);
        /// For any-state transitions: false keeps the target state from restarting itself.
        TransitionStep& CanTransitionToSelf(bool value);
        /// Starts an alternative transition between the same states (conditions of one
        /// alternative are all required; any alternative may fire).
        TransitionStep Or();

    private:
        friend class AnimatorControllerBuilder;
        TransitionStep(AnimatorControllerBuilder& builder, size_t index)
            : builder(builder), index(index) {}
        AnimatorControllerBuilder& builder;
        size_t index;
    };

    class SourceStep {
    public:
        TransitionStep To(const std::string& target);

    private:
        friend class AnimatorControllerBuilder;
        SourceStep(AnimatorControllerBuilder& builder, std::string source)
            : builder(builder), source(std::move(source)) {}
        AnimatorControllerBuilder& builder;
        // Empty for the any-state source.
        std::string source;
    };

    StateStep State(const std::string& name);
    SourceStep From(const std::string& source);
    SourceStep AnyState();
    /// Makes `name` the state an animator starts in.
    AnimatorControllerBuilder& Entry(const std::string& name);
    AnimatorControllerBuilder& Trigger(const std::string& name);
    AnimatorControllerBuilder& Bool(const std::string& name, bool defaultValue = false);

    /// The finished controller. Transitions that name an unknown state are dropped with an error
    /// line in the log.
    std::shared_ptr<const AnimatorController> Build() const;

private:
    struct PendingTransition {
        std::string source;
        std::string target;
        AnimatorTransition transition;
    };
    int Parameter(const std::string& name, AnimatorParameterType type, bool defaultValue);

    AnimatorController controller;
    std::string entry;
    std::vector<PendingTransition> transitions;
};

}  // namespace engine
