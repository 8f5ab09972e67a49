/*
 * Keeps an object's place in the tree, its effective active state and its component list in step.
 * Switching the flag and changing the parent share one path: change the link or flag, recompute
 * the state down the subtree, then hand the tree to the world if this object's effective state
 * flipped. That last step is skipped until the object is live and once its destruction has begun.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name)
    : transform(*this), world(world), name(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (activeSelf == active)
        return;
    // Under an inactive parent the effective state is false before and after, so only the object's
    // own flag changes and neither branch below runs.
    const bool wasActive = activeInHierarchy;
    activeSelf = active;
    // The whole subtree's flags are settled before the world is called, so code run from there
    // sees the final state.
    UpdateActiveInHierarchy(parent != nullptr ? parent->activeInHierarchy : true);
    if (!live || destroying)
        return;
    if (!wasActive && activeInHierarchy) {
        world.ActivateTree(*this);
    } else if (wasActive && !activeInHierarchy) {
        world.DeactivateTree(*this);
    }
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
    activeInHierarchy = parentActive && activeSelf;
    for (SceneObject* child : children)
        child->UpdateActiveInHierarchy(activeInHierarchy);
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent || newParent == this)
        return;
    // The world pose has to be read before the links change, because it is derived through the old
    // parent.
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const Vector3 scale = transform.LossyScale();
    if (parent != nullptr)
        std::erase(parent->children, this);
    parent = newParent;
    transform.parent = parent != nullptr ? &parent->transform : nullptr;
    if (parent != nullptr)
        parent->children.push_back(this);
    if (worldPositionStays) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        const Vector3 parentScale =
            parent != nullptr ? parent->transform.LossyScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 2 gives a local 3; a parent scale of 0 keeps
        // the world value.
        auto div = [](float v, float s) { return s != 0.0f ? v / s : v; };
        transform.SetLocalScale({div(scale.x, parentScale.x), div(scale.y, parentScale.y),
                                 div(scale.z, parentScale.z)});
    } else {
        // The value stays the same, but the setter marks the cached world poses of this object and
        // its descendants stale, as they still reflect the old parent.
        transform.SetLocalPosition(transform.LocalPosition());
    }
    const bool wasActive = activeInHierarchy;
    UpdateActiveInHierarchy(parent != nullptr ? parent->activeInHierarchy : true);
    if (!live || destroying)
        return;
    if (!wasActive && activeInHierarchy) {
        world.ActivateTree(*this);
    } else if (wasActive && !activeInHierarchy) {
        world.DeactivateTree(*this);
    }
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (SceneObject* child : children) {
        if (child->name == childName)
            return child;
    }
    return nullptr;
}

Component* SceneObject::GetByTypeName(std::string_view typeName) const {
    for (const auto& c : components) {
        if (c->IsAlive() && c->TypeName() == typeName)
            return c.get();
    }
    return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    // Taken before the move, which leaves the pointer null.
    Component& ref = *component;
    components.push_back(std::move(component));
    world.ComponentAttached(*this, ref);
}

}  // namespace engine
