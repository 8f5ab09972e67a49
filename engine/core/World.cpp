/*
 * Runs the life of scene objects: it builds them from scenes and templates, calls their component
 * hooks, drives each frame and frees them. Creation goes through CreateObject into the current
 * build list, and FinishBuild runs the hooks once the whole tree exists. Destruction is queued and
 * carried out by ProcessDestructions, which runs hooks, nulls the slots in the object and hook
 * lists and leaves it to Compact to close the gaps. That split lets loops go on by index while
 * hooks create or destroy things. Frame fixes the order in which physics, hooks, routines,
 * systems, destructions and a pending scene load follow each other.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// The world the free functions act on. It is a plain pointer without ownership, and Frame sets it
// again so that hooks reach the world that is running them.
World* current = nullptr;
constexpr double timeEpsilon = 1e-6;

// The standard heap functions put the largest element first, so comparing with "later" brings the
// earliest wake to the front. Equal wakes fall back to the sequence: of two entries at 5.0 with
// sequences 3 and 4, the one with 3 comes out first.
bool Later(double wakeA, uint64_t seqA, double wakeB, uint64_t seqB) {
    return wakeA != wakeB ? wakeA > wakeB : seqA > seqB;
}
}  // namespace

// The scheduler is handed the clock, so the clock must stay declared before it in the class.
World::World() : scheduler(clock) {
    MakeCurrent();
}

World::~World() {
    MakeCurrent();
    for (auto& system : systems)
        system->SceneUnloading();
    // Goes by index and rereads the size, since destroy hooks may create objects and grow the
    // vector. Freed slots turn null here and are closed up later, so no index shifts during the
    // loop. Children go with their root.
    for (size_t i = 0; i < objects.size(); ++i) {
        SceneObject* o = objects[i].get();
        if (o != nullptr && o->Parent() == nullptr && o->IsAlive())
            DestroyNow(*o);
    }
    ProcessDestructions();
    // Objects are freed before systems, so the systems still exist while components are
    // destructed.
    objects.clear();
    systems.clear();
    if (current == this)
        current = nullptr;
    Scheduler::SetCurrent(nullptr);
}

World* World::Current() {
    return current;
}

void World::MakeCurrent() {
    current = this;
    Scheduler::SetCurrent(&scheduler);
}

// ---- scenes ----

void World::RegisterScene(int buildIndex, SceneBuilder builder) {
    scenes[buildIndex] = std::move(builder);
}

void World::LoadScene(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex));
        return;
    }
    // A second request in the same frame replaces the first, so one load runs at the end of the
    // frame.
    pendingScene = buildIndex;
}

void World::LoadSceneNow(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex));
        return;
    }
    DoLoadScene(buildIndex);
}

void World::DoLoadScene(int buildIndex) {
    // Cleared before any hook runs, so that a LoadScene call made by a hook during this load stays
    // pending instead of being wiped.
    pendingScene.reset();
    MakeCurrent();
    for (auto& system : systems)
        system->SceneUnloading();
    for (size_t i = 0; i < objects.size(); ++i) {
        SceneObject* o = objects[i].get();
        // The survive flag is tested on roots alone, because DontDestroyOnLoad puts it there; a
        // child shares the fate of its root.
        if (o != nullptr && o->Parent() == nullptr && !o->surviveLoads && o->IsAlive())
            DestroyNow(*o);
    }
    ProcessDestructions();
    activeScene = buildIndex;
    std::vector<SceneObject*> builtObjects;
    // Builds can nest, so the outer list is put back afterwards and each object lands in the list
    // of the innermost build.
    std::vector<SceneObject*>* saved = currentBuild;
    currentBuild = &builtObjects;
    // Copy: a builder may register scenes.
    const SceneBuilder builder = scenes[buildIndex];
    builder(*this);
    currentBuild = saved;
    FinishBuild(builtObjects);
    // Copies that destroyed themselves at creation are gone before the first frame.
    ProcessDestructions();
}

// ---- objects ----

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *object;
    // The slot number lets FreeTree clear the entry without a search. Compact must renumber it
    // whenever slots move.
    ref.objectIndex = objects.size();
    objects.push_back(std::move(object));
    if (parent != nullptr)
        ref.SetParent(parent, false);
    // During a build the object stays not live, which makes ComponentAttached hold back its hooks
    // until FinishBuild.
    if (currentBuild != nullptr) {
        currentBuild->push_back(&ref);
    } else {
        ref.live = true;
    }
    return ref;
}

void World::FinishBuild(const std::vector<SceneObject*>& builtObjects) {
    // All objects become live before the first hook runs, so a hook that adds a component to a
    // later object of the same build gets it created at once. The second loop then meets that
    // component again, and its created flag stops a second OnCreate.
    for (SceneObject* o : builtObjects)
        o->live = true;
    for (SceneObject* o : builtObjects) {
        if (!o->IsAlive() || o->destroying || !o->ActiveInHierarchy())
            continue;
        // By index: creation hooks may add components to their own object.
        for (size_t i = 0; i < o->components.size(); ++i) {
            if (!o->ActiveInHierarchy())
                break;
            CreateAndActivate(*o->components[i]);
        }
    }
}

SceneObject& World::Instantiate(const Template& recipe, const Vector3& position,
                                const Quaternion& rotation, SceneObject* parent) {
    std::vector<SceneObject*> builtObjects;
    std::vector<SceneObject*>* saved = currentBuild;
    currentBuild = &builtObjects;
    SceneObject& root = recipe.Build(*this);
    currentBuild = saved;
    // The parent is set first because the pose that follows is a world pose; parenting afterwards
    // with false would reinterpret it as local. The hooks run last and so see the final parent and
    // pose.
    if (parent != nullptr)
        root.SetParent(parent, false);
    root.transform.SetPosition(position);
    root.transform.SetRotation(rotation);
    FinishBuild(builtObjects);
    return root;
}

SceneObject& World::Instantiate(const Template& recipe) {
    return Instantiate(recipe, Vector3{}, Quaternion::Identity());
}

// Components this test turns away are picked up later: by FinishBuild when the object is still
// being built, or by ActivateTree when it is inactive.
void World::ComponentAttached(SceneObject& object, Component& component) {
    if (object.live && object.ActiveInHierarchy() && !object.destroying)
        CreateAndActivate(component);
}

void World::CreateAndActivate(Component& c) {
    if (!c.created) {
        // Set before OnCreate, so that a hook leading back here cannot create the component twice.
        c.created = true;
        for (int k = 0; k < Component::frameHookCount; ++k) {
            if ((c.frameHooks & (1u << k)) != 0) {
                // Remembers the position in the list, so Unregister can clear the entry directly.
                c.hookIndex[k] = static_cast<uint32_t>(hooked[k].size());
                hooked[k].push_back(&c);
            }
        }
        c.firstFramePending = true;
        firstFramePending.emplace_back(c);
        c.OnCreate();
    }
    // Tested after OnCreate, which may have switched off the component or its object. In that case
    // creation stands and activation waits for a later call.
    if (c.IsAlive() && !c.activated && c.Object().ActiveInHierarchy() && c.ReceivesFrameHooks() &&
        !c.Object().destroying) {
        c.activated = true;
        c.OnActivate();
    }
}

void World::ComponentEnabledChanged(Component& c) {
    if (!c.created || !c.Object().ActiveInHierarchy() || c.Object().destroying)
        return;
    if (c.ReceivesFrameHooks() && !c.activated) {
        // The flag records which hook ran last, so OnActivate and OnDeactivate alternate even if
        // the enabled state is set to the same value twice. It changes before the hook so that a
        // nested change sees the new state.
        c.activated = true;
        c.OnActivate();
    } else if (!c.ReceivesFrameHooks() && c.activated) {
        c.activated = false;
        c.OnDeactivate();
    }
}

void World::ActivateTree(SceneObject& object) {
    if (!object.ActiveInHierarchy() || object.destroying)
        return;
    for (size_t i = 0; i < object.components.size(); ++i) {
        // A hook may switch the object off midway; the rest of its components and its children are
        // then left alone.
        if (!object.ActiveInHierarchy())
            return;
        CreateAndActivate(*object.components[i]);
    }
    for (size_t i = 0; i < object.children.size(); ++i)
        ActivateTree(*object.children[i]);
}

void World::DeactivateTree(SceneObject& object) {
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& c = *object.components[i];
        if (c.activated) {
            c.activated = false;
            c.OnDeactivate();
        }
        // Routines are stopped even for a behaviour that was not activated, since this test stands
        // outside the one above.
        if (auto* b = dynamic_cast<Behaviour*>(&c))
            scheduler.StopAllOf(*b);
    }
    for (size_t i = 0; i < object.children.size(); ++i) {
        SceneObject& child = *object.children[i];
        // A child that was off already had its hooks stopped.
        if (child.ActiveSelf())
            DeactivateTree(child);
    }
}

void World::Destroy(SceneObject& object, float delaySeconds) {
    if (!object.IsAlive())
        return;
    if (delaySeconds > 0.0f) {
        // The wake time is absolute scaled time: a delay of 2.5 at clock time 10 gives 12.5. The
        // sequence number keeps equal wakes in call order.
        delayedDestroys.push_back(
            {clock.time + delaySeconds, destroySequence++, Ref<SceneObject>(object)});
        std::push_heap(delayedDestroys.begin(), delayedDestroys.end(),
                       [](const DelayedDestroy& a, const DelayedDestroy& b) {
                           return Later(a.wake, a.sequence, b.wake, b.sequence);
                       });
        return;
    }
    pendingDestroy.emplace_back(object);
}

void World::RunDueDestroys() {
    auto later = [](const DelayedDestroy& a, const DelayedDestroy& b) {
        return Later(a.wake, a.sequence, b.wake, b.sequence);
    };
    // The tolerance absorbs rounding in the summed clock: a wake at 2.0 is due at 1.9999995. Due
    // objects are merely queued here, so they still get the late frame hooks before
    // ProcessDestructions takes them.
    while (!delayedDestroys.empty() && delayedDestroys.front().wake <= clock.time + timeEpsilon) {
        std::pop_heap(delayedDestroys.begin(), delayedDestroys.end(), later);
        Ref<SceneObject> target = delayedDestroys.back().target;
        delayedDestroys.pop_back();
        if (SceneObject* o = target.get())
            pendingDestroy.emplace_back(*o);
    }
}

void World::ProcessDestructions() {
    // Destroy hooks may destroy further objects: repeat until nothing is pending.
    while (!pendingDestroy.empty()) {
        destroyScratch.clear();
        // Hooks add to pendingDestroy while this loop reads the other vector, so the iteration
        // stays valid and new requests form the next round.
        std::swap(destroyScratch, pendingDestroy);
        for (const Ref<SceneObject>& ref : destroyScratch) {
            if (SceneObject* o = ref.get())
                DestroyNow(*o);
        }
        destroyScratch.clear();
    }
    Compact();
}

void World::DestroyNow(SceneObject& object) {
    if (!object.IsAlive())
        return;
    // Hooks run for the whole tree before anything is freed, so a child's OnDestroy can still
    // reach its parent and siblings in memory.
    RunDestroyHooks(object);
    if (object.parent != nullptr) {
        std::erase(object.parent->children, &object);
        object.parent = nullptr;
        object.transform.parent = nullptr;
    }
    FreeTree(object);
}

void World::RunDestroyHooks(SceneObject& object) {
    object.destroying = true;
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& c = *object.components[i];
        if (!c.IsAlive())
            continue;
        if (c.activated) {
            c.activated = false;
            c.OnDeactivate();
        }
        if (c.created)
            c.OnDestroy();
        if (auto* b = dynamic_cast<Behaviour*>(&c))
            scheduler.StopAllOf(*b);
        // Takes the component out of the hook lists before its object is freed; otherwise
        // RunFrameHooks would follow a dangling pointer.
        Unregister(c);
        c.ReleaseHandle();
    }
    for (size_t i = 0; i < object.children.size(); ++i)
        RunDestroyHooks(*object.children[i]);
    // Released after the descendants' hooks, so the object still counts as alive while they run.
    object.ReleaseHandle();
}

void World::FreeTree(SceneObject& object) {
    // Children first: their destruction must not reach a freed parent.
    std::vector<SceneObject*> kids = object.children;
    for (SceneObject* child : kids)
        FreeTree(*child);
    const size_t index = object.objectIndex;
    // The slot is nulled, not erased, so the indices stored in other objects hold until Compact.
    objects[index].reset();
    ++objectNulls;
}

void World::Unregister(Component& c) {
    for (int k = 0; k < Component::frameHookCount; ++k) {
        // UINT32_MAX means the component is not in that list, which also makes a second call
        // harmless.
        if (c.hookIndex[k] != UINT32_MAX) {
            hooked[k][c.hookIndex[k]] = nullptr;
            c.hookIndex[k] = UINT32_MAX;
            ++hookedNulls;
        }
    }
}

void World::Compact() {
    if (hookedNulls != 0) {
        for (int k = 0; k < Component::frameHookCount; ++k) {
            // Erasing keeps the remaining order, so hooks still run in creation order. Indices are
            // then renumbered: A, null, C becomes A, C, and the index of C drops from 2 to 1.
            std::erase(hooked[k], nullptr);
            for (size_t i = 0; i < hooked[k].size(); ++i)
                hooked[k][i]->hookIndex[k] = static_cast<uint32_t>(i);
        }
        hookedNulls = 0;
    }
    if (objectNulls != 0) {
        std::erase(objects, nullptr);
        for (size_t i = 0; i < objects.size(); ++i)
            objects[i]->objectIndex = i;
        objectNulls = 0;
    }
}

void World::DontDestroyOnLoad(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent != nullptr)
        root = root->parent;
    root->surviveLoads = true;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects) {
        if (o && o->IsAlive() && o->ActiveInHierarchy() && o->tag == tag)
            return o.get();
    }
    return nullptr;
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    for (const auto& o : objects) {
        if (o && o->IsAlive() && o->ActiveInHierarchy() && o->tag == tag)
            found.push_back(o.get());
    }
    return found;
}

SceneObject* World::Find(std::string_view name) const {
    for (const auto& o : objects) {
        if (o && o->IsAlive() && o->ActiveInHierarchy() && o->name == name)
            return o.get();
    }
    return nullptr;
}

size_t World::ObjectCount() const {
    size_t n = 0;
    for (const auto& o : objects)
        n += (o && o->IsAlive()) ? 1 : 0;
    return n;
}

void World::SetClockBase(double time, double realtime) {
    // The shifts are differences from the old clock, so they must be taken before it is
    // overwritten. Going from 10 to 100 shifts the scheduler by 90.
    scheduler.ShiftClock(time - clock.time, realtime - clock.realtimeSinceStartup);
    clock.time = time;
    clock.realtimeSinceStartup = realtime;
}

// ---- frame loop ----

void World::Frame(float unscaledDeltaTime) {
    MakeCurrent();
    clock.unscaledDeltaTime = unscaledDeltaTime;
    // The cap applies before the scale: with 0.5 real seconds, a cap of 0.1 and a scale of 0.5,
    // scaled time moves by 0.05 while real time moves by the full 0.5.
    clock.deltaTime = std::min(unscaledDeltaTime, clock.maximumDeltaTime) * clock.timeScale;
    clock.time += clock.deltaTime;
    clock.realtimeSinceStartup += unscaledDeltaTime;
    ++clock.frameCount;

    RunPhysicsSteps();
    for (auto& system : systems)
        system->BeginFrame();
    RunFirstFrames();
    RunFrameHooks(Component::frameHook, &Component::OnFrame);
    scheduler.ResumeFrameWaits();
    scheduler.RunDueCalls();
    RunDueDestroys();
    for (auto& system : systems)
        system->Animate(clock.deltaTime);
    RunFrameHooks(Component::lateFrameHook, &Component::OnLateFrame);
    // Placed before Render, so objects destroyed in this frame are gone when the systems draw.
    ProcessDestructions();
    for (auto& system : systems)
        system->Render();
    scheduler.ResumeEndOfFrameWaits();
    for (auto& system : systems)
        system->EndFrame(unscaledDeltaTime);
    if (pendingScene)
        DoLoadScene(*pendingScene);
}

void World::RunPhysicsSteps() {
    clock.physicsAccumulator += clock.deltaTime;
    int steps = 0;
    // Time short of a step carries over: with steps of 0.02, a frame of 0.05 runs two and leaves
    // 0.01 for the next. The small tolerance keeps rounding from delaying a step that is due.
    while (clock.physicsAccumulator + 1e-7 >= clock.fixedDeltaTime) {
        if (steps == clock.maxStepsPerFrame) {
            // Too far behind: drop the rest instead of spiralling.
            clock.physicsAccumulator = 0.0;
            break;
        }
        clock.physicsAccumulator -= clock.fixedDeltaTime;
        ++steps;
        ++clock.physicsStepCount;
        clock.inPhysicsStep = true;
        RunFrameHooks(Component::physicsStepHook, &Component::OnPhysicsStep);
        for (auto& system : systems)
            system->PhysicsStep(clock.fixedDeltaTime);
        scheduler.ResumePhysicsStepWaits();
        clock.inPhysicsStep = false;
    }
}

void World::RunFirstFrames() {
    firstFrameScratch.clear();
    // Components created by OnFirstFrame go into the emptied list and wait for the next frame.
    // Those inactive or disabled now are put back and tried again each frame.
    std::swap(firstFrameScratch, firstFramePending);
    for (const Ref<Component>& ref : firstFrameScratch) {
        Component* c = ref.get();
        if (c == nullptr)
            continue;
        if (c->Object().ActiveInHierarchy() && c->ReceivesFrameHooks()) {
            c->firstFramePending = false;
            c->firstFrameDone = true;
            c->OnFirstFrame();
        } else {
            firstFramePending.push_back(ref);
        }
    }
    firstFrameScratch.clear();
}

void World::RunFrameHooks(Component::FrameHook which, void (Component::*hook)()) {
    // By index and up to the size at the start: components created meanwhile wait for their
    // first frame anyway.
    const std::vector<Component*>& list = hooked[which];
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c == nullptr || !c->firstFrameDone)
            continue;
        // Tested right before each call, so a component switched off by an earlier hook in this
        // pass is skipped at once.
        if (!c->owner->activeInHierarchy || !c->ReceivesFrameHooks())
            continue;
        (c->*hook)();
    }
}

// ---- free functions ----

SceneObject& Instantiate(const Template& recipe, const Vector3& position,
                         const Quaternion& rotation) {
    // Like the functions below, this needs a current world, as the pointer is used without a
    // check.
    return World::Current()->Instantiate(recipe, position, rotation);
}
void Destroy(SceneObject& object, float delaySeconds) {
    World::Current()->Destroy(object, delaySeconds);
}
SceneObject* FindWithTag(std::string_view tag) {
    return World::Current()->FindWithTag(tag);
}
std::vector<SceneObject*> FindAllWithTag(std::string_view tag) {
    return World::Current()->FindAllWithTag(tag);
}
void LoadScene(int buildIndex) {
    World::Current()->LoadScene(buildIndex);
}
int ActiveSceneIndex() {
    return World::Current()->ActiveSceneIndex();
}

}  // namespace engine
