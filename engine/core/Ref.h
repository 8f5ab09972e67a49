#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

/// Base of everything a `Ref` can point at (scene objects and components). Each target owns one
/// slot of a process-wide handle table; destroying the target bumps the slot's generation, so every
/// `Ref` to it reads as empty from then on.
class RefTarget {
public:
    RefTarget();
    virtual ~RefTarget();
    RefTarget(const RefTarget&) = delete;
    RefTarget& operator=(const RefTarget&) = delete;

    /// False once the target was destroyed (its Refs are empty).
    bool IsAlive() const { return alive; }

protected:
    /// Ends the target's life for its Refs; memory is released later by its owner.
    void ReleaseHandle();

private:
    template <class T>
    friend class Ref;
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool alive = true;
};

namespace detail {
RefTarget* ResolveHandle(uint32_t slot, uint32_t generation);
}

/// A checked weak handle: empty when unset or once its target has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target != nullptr)
            Assign(*target);
    }
    Ref(T& target) { Assign(target); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The target, or nullptr when it is gone.
    T* get() const {
        if (slot == 0)
            return nullptr;
        return static_cast<T*>(detail::ResolveHandle(slot, generation));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void Reset() { slot = generation = 0; }

private:
    void Assign(T& target) {
        const RefTarget& base = target;
        if (!base.alive)
            return;
        slot = base.slot;
        generation = base.generation;
    }
    uint32_t slot = 0;
    uint32_t generation = 0;
};

}  // namespace engine
