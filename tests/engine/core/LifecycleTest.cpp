/*
 * Checks when and in what order a world calls the hooks of its components, from scene load and
 * instantiation through activation to destruction. Most tests put HookRecorder components on
 * objects, drive the world with Frame or SetActive, and compare the shared journal with an exact
 * list. Clearing the journal between steps leaves only the hooks caused by the next step, so the
 * place of each clear matters to the expected list.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/core/HookRecorder.h"

using namespace engine;
using testing_support::HookRecorder;
using Journal = std::vector<std::string>;

namespace {

constexpr float frameSeconds = 1.0f / 60.0f;

// Finds another object by tag from its creation hook.
class TagFinder : public Behaviour {
public:
    // The result depends on when this hook runs: it stays false if the tagged object does not
    // exist yet.
    void OnCreate() override { found = FindWithTag("Target") != nullptr; }
    bool found = false;
};

// Frame hooks out of public view must still be called.
class HiddenHooks : public Behaviour {
public:
    explicit HiddenHooks(Journal& journal) : journal(journal) {}

protected:
    void OnFrame() override { journal.push_back("hidden.Frame"); }

private:
    void OnPhysicsStep() override { journal.push_back("hidden.PhysicsStep"); }
    Journal& journal;
};

// Overrides nothing itself; its hooks come from the base.
class InheritedHooks : public HookRecorder {
public:
    using HookRecorder::HookRecorder;
};

class NoHooks : public Behaviour {};

}  // namespace

TEST(Lifecycle, SceneLoadBuildsEverythingThenRunsHooksInBuildOrder) {
    // Declared before the world and so destroyed after it, because the recorders inside the world
    // keep a reference to it.
    Journal journal;
    World world;
    TagFinder* finder = nullptr;
    world.RegisterScene(0, [&](World& w) {
        SceneObject& a = w.CreateObject("A");
        a.Add<HookRecorder>(journal, "a1");
        finder = &a.Add<TagFinder>();
        // B and its tag come after the finder was added, so the finder can succeed only if the
        // creation hooks wait until the whole scene is built.
        SceneObject& b = w.CreateObject("B", &a);
        b.SetTag("Target");
        b.Add<HookRecorder>(journal, "b");
        EXPECT_TRUE(journal.empty()) << "no hook may run while the scene is built";
    });
    world.LoadSceneNow(0);
    EXPECT_TRUE(finder->found);
    // Each component gets Create and Activate as a pair before the next one gets its Create; the
    // hooks are not run as one pass of Create and another of Activate.
    EXPECT_EQ(journal, (Journal{"a1.Create", "a1.Activate", "b.Create", "b.Activate"}));

    journal.clear();
    world.Frame(frameSeconds);
    // Here the hooks do run in passes: FirstFrame for both recorders, then Frame for both, then
    // LateFrame for both.
    EXPECT_EQ(journal, (Journal{"a1.FirstFrame", "b.FirstFrame", "a1.Frame", "b.Frame",
                                "a1.LateFrame", "b.LateFrame"}));
}

TEST(Lifecycle, InstantiateRunsCreationHooksBeforeReturningAndFirstFrameNextFrame) {
    Journal journal;
    World world;
    Template recipe("Thing", [&](World& w) -> SceneObject& {
        SceneObject& root = w.CreateObject("Thing");
        root.Add<HookRecorder>(journal, "root");
        w.CreateObject("Child", &root).Add<HookRecorder>(journal, "child");
        return root;
    });
    SceneObject& clone = world.Instantiate(recipe, {1, 2, 0}, Quaternion::AboutZ(90));
    // No frame has run yet, so these four entries come from the Instantiate call itself, with the
    // root ahead of its child.
    EXPECT_EQ(journal, (Journal{"root.Create", "root.Activate", "child.Create", "child.Activate"}));
    EXPECT_FLOAT_EQ(clone.transform.Position().x, 1.0f);
    EXPECT_NEAR(clone.transform.Rotation().ZDegrees(), 90.0f, 1e-3f);
    journal.clear();
    world.Frame(frameSeconds);
    EXPECT_EQ(journal.front(), "root.FirstFrame");
}

TEST(Lifecycle, ObjectCreatedInactiveGetsCreationHookWhenFirstActivated) {
    Journal journal;
    World world;
    SceneObject* sleeper = nullptr;
    world.RegisterScene(0, [&](World& w) {
        sleeper = &w.CreateObject("Sleeper");
        // Switched off before the recorder is added, so the component never sees its object active
        // during the build.
        sleeper->SetActive(false);
        sleeper->Add<HookRecorder>(journal, "s");
    });
    world.LoadSceneNow(0);
    for (int i = 0; i < 3; ++i)
        world.Frame(frameSeconds);
    EXPECT_TRUE(journal.empty()) << "no hooks while inactive";

    sleeper->SetActive(true);
    EXPECT_EQ(journal, (Journal{"s.Create", "s.Activate"}));
    world.Frame(frameSeconds);
    // The journal was not cleared after activation, so the list holds the first two entries as
    // well as those of the frame.
    EXPECT_EQ(journal,
              (Journal{"s.Create", "s.Activate", "s.FirstFrame", "s.Frame", "s.LateFrame"}));

    journal.clear();
    sleeper->SetActive(false);
    world.Frame(frameSeconds);
    sleeper->SetActive(true);
    // A second activation brings Activate but no second Create, and the frame run in between adds
    // nothing.
    EXPECT_EQ(journal, (Journal{"s.Deactivate", "s.Activate"}));
}

TEST(Lifecycle, DeactivatingAParentStopsHooksOfItsChildren) {
    Journal journal;
    World world;
    SceneObject& parent = world.CreateObject("P");
    SceneObject& child = world.CreateObject("C", &parent);
    child.Add<HookRecorder>(journal, "c");
    world.Frame(frameSeconds);
    journal.clear();
    parent.SetActive(false);
    // Only the parent was switched off; the child counts as inactive because of the object above
    // it.
    EXPECT_FALSE(child.ActiveInHierarchy());
    world.Frame(frameSeconds);
    EXPECT_EQ(journal, (Journal{"c.Deactivate"}));
}

TEST(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameAndEmptiesRefs) {
    Journal journal;
    World world;
    SceneObject& doomed = world.CreateObject("Doomed");
    SceneObject& child = world.CreateObject("Kid", &doomed);
    auto& recorder = doomed.Add<HookRecorder>(journal, "d");
    // Frame entries would only clutter the list below, which is about the end of the objects.
    recorder.recordFrames = false;
    child.Add<HookRecorder>(journal, "k").recordFrames = false;
    Ref<SceneObject> objectRef(doomed);
    Ref<HookRecorder> componentRef(recorder);
    Ref<SceneObject> childRef(child);
    world.Frame(frameSeconds);
    journal.clear();

    world.Destroy(doomed);
    // Asking twice must not run the hooks twice; the list below has one Destroy per component.
    world.Destroy(doomed);
    EXPECT_TRUE(objectRef) << "still there until the end of the frame";
    world.Frame(frameSeconds);
    EXPECT_EQ(journal, (Journal{"d.Deactivate", "d.Destroy", "k.Deactivate", "k.Destroy"}))
        << "OnDestroy once, children too";
    // The refs can be tested after their objects are gone, which the plain references doomed,
    // child and recorder would not allow.
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST(Lifecycle, DelayedDestroyWaitsScaledTime) {
    World world;
    Ref<SceneObject> ref(world.CreateObject("Later"));
    world.Destroy(*ref, 0.5f);
    // 29 frames come to about 0.483 s, so the object is still there; the 30th reaches 0.5 s.
    for (int i = 0; i < 29; ++i)
        world.Frame(frameSeconds);
    EXPECT_TRUE(ref);
    world.Frame(frameSeconds);
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, FindWithTagSeesActiveObjectsOnly) {
    World world;
    SceneObject& a = world.CreateObject("a");
    a.SetTag("Enemy");
    SceneObject& b = world.CreateObject("b");
    b.SetTag("Enemy");
    b.SetActive(false);
    // Both objects carry the tag, but b is inactive and is left out here and in the count below.
    EXPECT_EQ(world.FindWithTag("Enemy"), &a);
    EXPECT_EQ(world.FindAllWithTag("Enemy").size(), 1u);
    EXPECT_EQ(world.FindWithTag("Bait"), nullptr);
}

TEST(Lifecycle, FrameHooksReachInheritedAndNonPublicOverridesInCreationOrder) {
    Journal journal;
    World world;
    SceneObject& a = world.CreateObject("A");
    a.Add<NoHooks>();
    a.Add<InheritedHooks>(journal, "inherited");
    world.CreateObject("B").Add<HiddenHooks>(journal);
    world.CreateObject("C").Add<HookRecorder>(journal, "plain");
    // 0.02 s frames: one physics step each; hooks begin after the first frame's start.
    world.Frame(0.02f);
    // Drops the entries of the first frame, FirstFrame among them, so that the list shows one
    // ordinary frame.
    journal.clear();
    world.Frame(0.02f);
    // The physics step comes before the frame hooks. The object with NoHooks leaves no trace, and
    // HiddenHooks has no LateFrame entry because it does not override that hook.
    EXPECT_EQ(journal, (Journal{"hidden.PhysicsStep", "inherited.Frame", "hidden.Frame",
                                "plain.Frame", "inherited.LateFrame", "plain.LateFrame"}));
}
