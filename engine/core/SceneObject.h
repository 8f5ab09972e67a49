#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

namespace detail {
// dynamic_cast compares type names as text for every type that does not match, and a lookup
// by type runs over every component of an object, several times a frame for a UI tree. So the
// answer is kept per concrete class: the offset from its Component part to its T part, or none.
// A complete object's layout is fixed, so the offset is the same for every object of the class.
// The table is fixed in size so that a lookup never allocates; past it, the cast is made anew.
template <class T>
T* As(Component* component) {
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    constexpr size_t slotCount = 64;
    constexpr std::ptrdiff_t notA = PTRDIFF_MIN;
    static Slot slots[slotCount];
    const std::type_info* type = &typeid(*component);
    const auto at = [&](std::ptrdiff_t offset) {
        return offset == notA ? nullptr
                              : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
    };
    size_t i = (reinterpret_cast<uintptr_t>(type) >> 4) % slotCount;
    for (size_t probe = 0; probe < slotCount; ++probe, i = (i + 1) % slotCount) {
        if (slots[i].type == type)
            return at(slots[i].offset);
        if (slots[i].type == nullptr) {
            T* cast = dynamic_cast<T*>(component);
            slots[i].type = type;
            slots[i].offset = cast == nullptr ? notA
                                              : reinterpret_cast<char*>(cast) -
                                                    reinterpret_cast<char*>(component);
            return cast;
        }
    }
    return dynamic_cast<T*>(component);
}
}  // namespace detail

/// An entity of a scene: a name, a tag, an active flag, a transform, ordered children and the
/// components it owns.
class SceneObject final : public RefTarget {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;

    World& GetWorld() const { return world; }
    const std::string& Name() const { return name; }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }

    /// The object's own flag.
    bool ActiveSelf() const { return activeSelf; }
    /// True when this object and all its ancestors are active.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Runs activation or deactivation hooks on this object and its descendants.
    void SetActive(bool active);

    SceneObject* Parent() const { return parent; }
    /// Moves this object under `newParent` (nullptr: to the root), keeping its world pose when
    /// `worldPositionStays`.
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    const std::vector<SceneObject*>& Children() const { return children; }
    SceneObject* Child(size_t index) const {
        return index < children.size() ? children[index] : nullptr;
    }
    /// The first direct child of that name.
    SceneObject* FindChild(std::string_view childName) const;

    /// Adds a component. On a live object its creation and activation hooks run at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        ref.frameHooks = Component::OverriddenFrameHooks<T>();
        Attach(std::move(component));
        return ref;
    }
    /// The first component of type T (or derived from it), or nullptr.
    template <class T>
    T* Get() const {
        for (const auto& c : components) {
            if (auto* t = detail::As<T>(c.get()); t != nullptr && t->IsAlive())
                return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> out;
        for (const auto& c : components) {
            if (auto* t = detail::As<T>(c.get()); t != nullptr && t->IsAlive())
                out.push_back(t);
        }
        return out;
    }
    /// This object's component of type T, else the first found depth-first in its descendants.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (T* t = Get<T>())
            return t;
        for (SceneObject* child : children) {
            if (!includeInactive && !child->ActiveSelf())
                continue;
            if (T* t = child->GetInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }
    /// This object's component of type T, else the nearest ancestor's.
    template <class T>
    T* GetInParent() const {
        for (const SceneObject* o = this; o != nullptr; o = o->parent) {
            if (T* t = o->Get<T>())
                return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// The first component whose type name (without namespace) is `typeName`.
    Component* GetByTypeName(std::string_view typeName) const;

    /// True once the destruction has begun (at the end of the frame of the Destroy call, or when
    /// its delay is over); a pending Destroy does not set it.
    bool IsDestroying() const { return destroying; }

    Transform transform;

private:
    friend class World;
    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);

    World& world;
    std::string name;
    std::string tag;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    // Set once the object's build has finished, so hooks of components added later run at once.
    bool live = false;
    bool destroying = false;
    bool surviveLoads = false;
    size_t objectIndex = 0;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
};

template <class T>
T* Component::Get() const {
    return owner->Get<T>();
}

}  // namespace engine
