#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/System.h"
#include "engine/core/Template.h"
#include "engine/core/Vector3.h"
#include "engine/core/detail/FrameClock.h"
#include "engine/core/detail/Scheduler.h"

namespace engine {

/// Owns the scene objects, the clock, the routine scheduler and the engine systems, and runs the
/// frame loop in the fixed frame order. One world is current at a time; the free functions of the
/// engine (Time, Find, Instantiate, Destroy, LoadScene) act on it.
class World {
public:
    using SceneBuilder = std::function<void(World& world)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The current world (the last one made current); nullptr when none exists.
    static World* Current();
    void MakeCurrent();

    // Systems.
    template <class S, class... Args>
    S& AddSystem(Args&&... args) {
        auto system = std::make_unique<S>(std::forward<Args>(args)...);
        S& ref = *system;
        systemsByType[std::type_index(typeid(S))] = system.get();
        systems.push_back(std::move(system));
        return ref;
    }
    template <class S>
    S* GetSystem() const {
        auto it = systemsByType.find(std::type_index(typeid(S)));
        return it == systemsByType.end() ? nullptr : static_cast<S*>(it->second);
    }

    // Scenes by build index.
    void RegisterScene(int buildIndex, SceneBuilder builder);
    bool HasScene(int buildIndex) const { return scenes.count(buildIndex) != 0; }
    /// Loads the scene at the end of the current frame.
    void LoadScene(int buildIndex);
    /// Loads the scene now (outside a frame: at start-up and in tests).
    void LoadSceneNow(int buildIndex);
    /// Build index of the scene loaded last, -1 before the first load.
    int ActiveSceneIndex() const { return activeScene; }
    bool IsSceneLoadPending() const { return pendingScene.has_value(); }

    // Objects.
    /// Creates an object while a scene or template is being built (hooks run when the build
    /// ends), or at run time (hooks of components added later run at once).
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Builds a copy of `recipe` at the world pose and runs its creation and activation hooks.
    SceneObject& Instantiate(const Template& recipe, const Vector3& position,
                             const Quaternion& rotation, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const Template& recipe);
    /// Destroys `object` and its children at the end of the frame, or after `delaySeconds` of
    /// scaled time.
    void Destroy(SceneObject& object, float delaySeconds = 0.0f);
    /// Keeps the root of `object` alive across scene loads.
    void DontDestroyOnLoad(SceneObject& object);
    /// The first active object with that tag.
    SceneObject* FindWithTag(std::string_view tag) const;
    /// Every active object with that tag, in creation order.
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    /// The first active object of that name.
    SceneObject* Find(std::string_view name) const;
    /// The first live component of type T on an active object.
    template <class T>
    T* FindObjectOfType() const {
        for (const auto& o : objects) {
            if (o && o->ActiveInHierarchy() && !o->IsDestroying()) {
                if (T* t = o->Get<T>())
                    return t;
            }
        }
        return nullptr;
    }
    /// Live objects (root and child), pending destructions included.
    size_t ObjectCount() const;
    template <class F>
    void ForEachObject(F&& visit) const {
        for (const auto& o : objects) {
            if (o)
                visit(*o);
        }
    }

    // Frame loop.
    /// Runs one frame of `unscaledDeltaTime` real seconds.
    void Frame(float unscaledDeltaTime);
    const FrameClock& Clock() const { return clock; }
    FrameClock& MutableClock() { return clock; }
    /// Sets the clock to `time` scaled and `realtime` real seconds since start; waits and delayed
    /// calls keep the time they have left. A replay starts from the clock its run started from.
    void SetClockBase(double time, double realtime);
    Scheduler& GetScheduler() { return scheduler; }

private:
    friend class SceneObject;
    friend class Behaviour;

    struct DelayedDestroy {
        double wake;
        uint64_t sequence;
        Ref<SceneObject> target;
    };

    void RunPhysicsSteps();
    void RunFirstFrames();
    void RunFrameHooks(Component::FrameHook which, void (Component::*hook)());
    void RunDueDestroys();
    void ProcessDestructions();
    void DestroyNow(SceneObject& object);
    void RunDestroyHooks(SceneObject& object);
    void FreeTree(SceneObject& object);
    void Compact();
    void DoLoadScene(int buildIndex);

    // Lifecycle used by SceneObject and Behaviour.
    void FinishBuild(const std::vector<SceneObject*>& builtObjects);
    void ComponentAttached(SceneObject& object, Component& component);
    void ActivateTree(SceneObject& object);
    void DeactivateTree(SceneObject& object);
    void CreateAndActivate(Component& component);
    void ComponentEnabledChanged(Component& component);
    void Unregister(Component& component);

    FrameClock clock;
    Scheduler scheduler;
    std::vector<std::unique_ptr<System>> systems;
    std::map<std::type_index, System*> systemsByType;
    std::map<int, SceneBuilder> scenes;
    int activeScene = -1;
    std::optional<int> pendingScene;

    std::vector<std::unique_ptr<SceneObject>> objects;
    size_t objectNulls = 0;
    // Created components by the frame hooks they override, in creation order.
    std::vector<Component*> hooked[Component::frameHookCount];
    size_t hookedNulls = 0;
    std::vector<Ref<Component>> firstFramePending;
    std::vector<Ref<Component>> firstFrameScratch;
    std::vector<Ref<SceneObject>> pendingDestroy;
    std::vector<Ref<SceneObject>> destroyScratch;
    std::vector<DelayedDestroy> delayedDestroys;
    uint64_t destroySequence = 0;
    // Objects made while a scene or template is being built; their hooks run when it ends.
    std::vector<SceneObject*>* currentBuild = nullptr;
};

// Free functions on the current world, as the game code uses them.
SceneObject& Instantiate(const Template& recipe, const Vector3& position,
                         const Quaternion& rotation);
void Destroy(SceneObject& object, float delaySeconds = 0.0f);
SceneObject* FindWithTag(std::string_view tag);
std::vector<SceneObject*> FindAllWithTag(std::string_view tag);
void LoadScene(int buildIndex);
int ActiveSceneIndex();

}  // namespace engine
