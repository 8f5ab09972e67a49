#pragma once

namespace engine {

/// An engine module plugged into the world's frame loop (physics, input, animation, render,
/// audio). Each phase is called in the frame order; all are empty by default.
class System {
public:
    virtual ~System() = default;
    /// Inside each physics step, after the physics-step hooks (scaled seconds).
    virtual void PhysicsStep(float /*stepSeconds*/) {}
    /// Before the frame hooks: read this frame's input.
    virtual void BeginFrame() {}
    /// After routines and delayed calls (scaled seconds of this frame).
    virtual void Animate(float /*deltaSeconds*/) {}
    /// After pending destructions.
    virtual void Render() {}
    /// After end-of-frame routines, before a pending scene load (real seconds of this frame).
    virtual void EndFrame(float /*unscaledDeltaSeconds*/) {}
    /// Before the objects of the outgoing scene are destroyed.
    virtual void SceneUnloading() {}
};

}  // namespace engine
