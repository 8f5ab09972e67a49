#pragma once

#include <cstdint>
#include <string_view>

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
    SceneObject* owner = nullptr;
    bool created = false;
    bool activated = false;
    bool firstFrameDone = false;
    bool firstFramePending = false;
    uint32_t hookIndex = UINT32_MAX;
};

}  // namespace engine

// Users of Component always need SceneObject (and Component::Get is defined there).
#include "engine/core/SceneObject.h"
