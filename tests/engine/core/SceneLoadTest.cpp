/*
 * Checks a scene change from request to finished load: the old scene's objects go, an object
 * marked to survive stays, and the new scene's hooks run. Both scenes create a Singleton, so the
 * second load also makes a copy that has to remove itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/core/HookRecorder.h"

using namespace engine;
using testing_support::HookRecorder;

namespace {

constexpr float frameSeconds = 1.0f / 60.0f;

// Survives loads; a later copy removes its own object from its creation hook.
class Singleton : public Behaviour {
public:
    // Static, so it outlives each world; the test resets it before use and again at the end.
    static inline Ref<Singleton> instance;
    void OnCreate() override {
        if (instance) {
            GetWorld().Destroy(Object());
            return;
        }
        instance = this;
        GetWorld().DontDestroyOnLoad(Object());
    }
    World& GetWorld() { return Object().GetWorld(); }
};

}  // namespace

TEST(SceneLoad, SurvivorsStayTheRestGoAndTheNewSceneHooksRun) {
    std::vector<std::string> journal;
    World world;
    Singleton::instance.Reset();
    auto build = [&](const char* label) {
        // The label is captured by value because the builder runs long after build has returned;
        // the journal is a local of the test and may be held by reference.
        return [&journal, label](World& w) {
            w.CreateObject("manager").Add<Singleton>();
            w.CreateObject(label).Add<HookRecorder>(journal, label).recordFrames = false;
        };
    };
    world.RegisterScene(0, build("menu"));
    world.RegisterScene(1, build("game"));
    world.LoadSceneNow(0);
    Ref<Singleton> first = Singleton::instance;
    world.Frame(frameSeconds);
    journal.clear();

    world.LoadScene(1);
    EXPECT_EQ(world.ActiveSceneIndex(), 0) << "the load waits for the end of the frame";
    world.Frame(frameSeconds);
    EXPECT_EQ(world.ActiveSceneIndex(), 1);
    // The old scene is torn down before the new one gets its creation hooks.
    EXPECT_EQ(journal, (std::vector<std::string>{"menu.Deactivate", "menu.Destroy", "game.Create",
                                                 "game.Activate"}));
    EXPECT_TRUE(first);
    EXPECT_EQ(Singleton::instance, first);
    // The two are the surviving manager and the object named "game".
    EXPECT_EQ(world.FindAllWithTag("").size(), 2u) << "the copy destroyed itself before frame 1";
    Singleton::instance.Reset();
}
