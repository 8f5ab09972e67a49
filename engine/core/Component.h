#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/Ref.h"

namespace engine {

class SceneObject;
class Transform;
class Collider2D;
struct Collision2D;

/// A piece of behaviour or data attached to a scene object, which owns it. The hooks are called by
/// the world as described in the frame order; all are empty by default.
class Component : public RefTarget {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& Object() const { return *owner; }
    Transform& GetTransform() const;
    /// Another component of the same object.
    template <class T>
    T* Get() const;
    /// The class name without its namespace ("PlayerScript").
    std::string_view TypeName() const;
    /// True while the object is active in the hierarchy and, for behaviours, enabled.
    bool IsActiveAndEnabled() const;
    /// False for a disabled behaviour: it then gets no frame hooks.
    virtual bool ReceivesFrameHooks() const { return true; }

    // Hooks.
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnTriggerEnter(Collider2D& /*other*/) {}
    virtual void OnTriggerStay(Collider2D& /*other*/) {}
    virtual void OnTriggerExit(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit(const Collision2D& /*collision*/) {}
    virtual void OnDeactivate() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;

    // The per-frame hooks, each with its own call list in the world.
    enum FrameHook : uint8_t { frameHook, lateFrameHook, physicsStepHook, frameHookCount };
    /// Bit i set when T (or a base between it and Component) overrides frame hook i. A hook that
    /// cannot be named from here (not public) counts as overridden.
    template <class T>
    static constexpr uint8_t OverriddenFrameHooks() {
        using Plain = void (Component::*)();
        uint8_t hooks = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::OnFrame), Plain>; })
            hooks |= 1u << frameHook;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::OnLateFrame), Plain>; })
            hooks |= 1u << lateFrameHook;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::OnPhysicsStep), Plain>; })
            hooks |= 1u << physicsStepHook;
        return hooks;
    }

    SceneObject* owner = nullptr;
    bool created = false;
    bool activated = false;
    bool firstFrameDone = false;
    bool firstFramePending = false;
    // Hooks that stay empty are never called: most components of a crowded scene have none.
    uint8_t frameHooks = (1u << frameHookCount) - 1;
    uint32_t hookIndex[frameHookCount] = {UINT32_MAX, UINT32_MAX, UINT32_MAX};
};

}  // namespace engine

// Users of Component always need SceneObject (and Component::Get is defined there).
#include "engine/core/SceneObject.h"
