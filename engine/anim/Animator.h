#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"

namespace engine {

/// Plays an AnimatorController on its object: one current state whose clip drives the object and
/// its children, and parameters (triggers, bools) that pick transitions. The AnimationSystem
/// updates every active animator once per frame after the frame's routines. Reactivating the
/// object starts over from the entry state with the default parameters.
class Animator : public Behaviour {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller,
                      bool unscaledTime = false);

    const AnimatorController& Controller() const { return *controller; }

    // Parameters. Unknown names are declared on first use (they drive no transition).
    /// Sets a trigger; it stays set until a transition consumes it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // Current state (one layer: `layer` other than 0 has no state).
    const std::string& CurrentStateName() const;
    /// Seconds the current state lasts: clip length / |state speed| (scaled or real seconds as the
    /// animator runs); 0 without a clip, infinity at speed 0.
    float CurrentStateLength(int layer = 0) const;
    /// How far the current state has played: 1 per pass of its clip.
    float CurrentStateNormalizedTime() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    /// Jumps to the state `name` at its start; false when there is none.
    bool Play(std::string_view name);

    /// Runs on real time (menus that move while the game is paused) instead of scaled time.
    bool UnscaledTime() const { return unscaledTime; }
    /// Multiplies every state's speed.
    float speed = 1.0f;

    /// Advances by `deltaSeconds` (the animator's time base), takes at most one transition and
    /// writes the current clip to the objects.
    void Update(float deltaSeconds);

    void OnCreate() override;
    void OnActivate() override;

private:
    void Restart();
    void Enter(int state);
    bool Allows(const AnimatorTransition& transition) const;
    void Take(const AnimatorTransition& transition);
    void FireEvents(float from, float to, bool includeFrom);
    int ParameterIndex(std::string_view name, AnimatorParameterType type);

    std::shared_ptr<const AnimatorController> controller;
    bool unscaledTime = false;
    // Parameter values by index; names past the controller's own are appended.
    std::vector<bool> values;
    std::vector<AnimatorParameter> extraParameters;
    int current = -1;
    // Clip seconds played in the current state (grows past the length; loops wrap when sampled).
    float stateTime = 0.0f;
    bool entered = false;
    bool wasActivated = false;
};

}  // namespace engine
