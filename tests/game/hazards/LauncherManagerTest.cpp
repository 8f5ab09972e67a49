#include "game/hazards/LauncherManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Random.h"
#include "game/hazards/Launcher.h"

using tiltstreak::LauncherManager;
using tiltstreak::LaunchObject;

namespace {

// One launch as the cloned object saw it.
struct Shot {
    std::string kind;
    engine::Vector3 position;
    float degrees;
    float time;
};

// A launch machine with launchers at x = 10, 20, 30... and templates that write down every clone.
class LaunchTest : public ::testing::Test {
protected:
    // A fixed seed makes the draws repeatable, so the share and range checks below see the same
    // sequence on each run.
    void SetUp() override { engine::Random::Seed(1); }

    // The launchers hang under the root before the manager is added and the root is activated.
    // Their x starts at 10, so 0 never belongs to a launcher.
    LauncherManager& Machine(int launcherCount) {
        engine::SceneObject& root = world.CreateObject("LaunchMachine");
        for (int i = 0; i < launcherCount; ++i) {
            engine::SceneObject& child = world.CreateObject("Launcher", &root);
            child.transform.SetPosition({10.0f * static_cast<float>(i + 1), 0.0f, 0.0f});
            auto& launcher = child.Add<tiltstreak::Launcher>();
            launcher.minRotation = 170.0f;
            launcher.maxRotation = 179.0f;
        }
        LauncherManager& manager = root.Add<LauncherManager>();
        root.SetActive(true);
        return manager;
    }
    // The builder holds the fixture's address and its own copy of the kind. It stores a bare
    // pointer because position and rotation are not final yet at this point.
    engine::Template Recorder(const std::string& kind) {
        return engine::Template(kind, [this, kind](engine::World& w) -> engine::SceneObject& {
            engine::SceneObject& clone = w.CreateObject(kind);
            clone.Add<engine::RigidBody2D>();
            pending.push_back(&clone);
            return clone;
        });
    }
    // Clones are placed after their build; read them once the launch has returned.
    void Collect() {
        for (engine::SceneObject* clone : pending) {
            shots.push_back({clone->Name(), clone->transform.Position(),
                             clone->transform.Rotation().ZDegrees(), engine::Time::time()});
            // A Ref is kept besides the values, since the velocity can only be read some frames
            // later.
            clones.emplace_back(*clone);
        }
        pending.clear();
    }
    void Frames(int n, float dt = 0.01f) {
        for (int i = 0; i < n; ++i) {
            world.Frame(dt);
            Collect();
        }
    }

    engine::World world;
    // Built from the world, so it has to be declared after it. The Refs further down also go
    // before the world does, as members are destroyed in reverse order.
    engine::PhysicsSystem& physics = world.AddSystem<engine::PhysicsSystem>();
    std::vector<engine::SceneObject*> pending;
    std::vector<Shot> shots;
    std::vector<engine::Ref<engine::SceneObject>> clones;
};

TEST_F(LaunchTest, DrawsByWeightAndNeverAWeightOfZero) {
    LauncherManager& machine = Machine(2);
    // The weights add up to 4, so A is due 3/4 = 0.75 of the launches. Over 4000 draws the
    // standard deviation is about 0.007, which puts the 0.03 tolerance beyond four deviations.
    machine.objects = {{"A", Recorder("A"), 3}, {"B", Recorder("B"), 1}, {"C", Recorder("C"), 0}};
    for (int i = 0; i < 4000; ++i) {
        machine.RandomLaunch();
        Collect();
    }
    std::map<std::string, int> counts;
    for (const Shot& shot : shots)
        ++counts[shot.kind];
    EXPECT_EQ(shots.size(), 4000u);
    EXPECT_NEAR(counts["A"] / 4000.0, 0.75, 0.03);
    EXPECT_EQ(counts["C"], 0);
}

TEST_F(LaunchTest, ConsecutiveLaunchersDifferAndBlastersLandOnWholeSpotsInRange) {
    LauncherManager& machine = Machine(3);
    machine.objects = {{"Blaster", Recorder("Blaster"), 1}, {"Bait", Recorder("Bait"), 1}};
    for (int i = 0; i < 600; ++i) {
        machine.RandomLaunch();
        Collect();
    }
    // No launcher stands at 0, so the first shot passes the comparison.
    float lastLauncherX = 0.0f;
    std::map<int, int> spots;
    for (const Shot& shot : shots) {
        if (shot.kind == "Blaster") {
            // Both axes count into the same map, so its range holds for x and y together.
            for (float v : {shot.position.x, shot.position.y}) {
                EXPECT_EQ(v, std::round(v));
                ++spots[static_cast<int>(v)];
            }
            EXPECT_NEAR(shot.degrees, std::round(shot.degrees), 1e-3f);
            continue;
        }
        // Blasters in between do not count: the last launcher is still the one to avoid.
        EXPECT_NE(shot.position.x, lastLauncherX);
        lastLauncherX = shot.position.x;
    }
    EXPECT_EQ(spots.begin()->first, -3);
    EXPECT_EQ(spots.rbegin()->first, 2);
    // Six different whole numbers with ends at -3 and 2 leave no gap: each spot in the range was
    // hit.
    EXPECT_EQ(spots.size(), 6u);
}

TEST_F(LaunchTest, SingleLauncherFiresEveryLaunch) {
    LauncherManager& machine = Machine(1);
    machine.objects = {{"Bait", Recorder("Bait"), 1}};
    for (int i = 0; i < 3; ++i) {
        machine.RandomLaunch();
        Collect();
    }
    ASSERT_EQ(shots.size(), 3u);
    for (const Shot& shot : shots)
        EXPECT_EQ(shot.position.x, 10.0f);
}

TEST_F(LaunchTest, ClonesStartUprightWhateverTheAngle) {
    LauncherManager& machine = Machine(2);
    machine.objects = {{"Bait", Recorder("Bait"), 1}};
    for (int i = 0; i < 20; ++i) {
        machine.RandomLaunch();
        Collect();
    }
    for (const Shot& shot : shots)
        EXPECT_LE(std::fabs(shot.degrees), 1.0f);
    // The push still follows the launch angle (170..179 degrees: to the left).
    Frames(2);
    ASSERT_EQ(clones.size(), 20u);
    // The cosine of 170 to 179 degrees is negative, hence a leftward velocity although the clone
    // itself stands upright.
    for (const auto& clone : clones)
        EXPECT_LT(clone->Get<engine::RigidBody2D>()->Velocity().x, 0.0f);
}

TEST_F(LaunchTest, LettersPauseAndEverySampleEndsWithTwoSeconds) {
    LauncherManager& machine = Machine(2);
    machine.objects = {{"Bait", Recorder("Bait"), 1}};
    // Each "a" launches and the letter after it sets the pause: b 0.4 s, c 0.3 s, d 0.2 s. The
    // last gap, 0.9 to 3.0, is e's 0.1 s plus the closing 2 s, and then the sample starts over.
    machine.samples = {"abacadae"};
    Frames(1);
    const float start = engine::Time::time();
    machine.StartRoutine(machine.LaunchMachine());
    // A launch made before StartRoutine returns is stamped with the start time here, not with that
    // of the next frame.
    Collect();
    // 350 frames of 0.01 s make 3.5 s, just past the sixth expected launch at 3.4 s.
    Frames(350);
    const float expected[] = {0.0f, 0.4f, 0.7f, 0.9f, 3.0f, 3.4f};
    ASSERT_GE(shots.size(), 6u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(shots[i].time - start, expected[i], 0.011f) << i;
}

TEST_F(LaunchTest, EmptySampleWaitsTwoSecondsAndPausedMachineStandsStill) {
    LauncherManager& machine = Machine(2);
    machine.objects = {{"Bait", Recorder("Bait"), 1}};
    machine.samples = {"", "a"};
    machine.StartRoutine(machine.LaunchMachine());
    Collect();
    Frames(1000);
    ASSERT_GE(shots.size(), 2u);
    // Both samples last 2 s, so launches come a whole number of samples apart.
    for (size_t i = 1; i < shots.size(); ++i) {
        const float gap = shots[i].time - shots[i - 1].time;
        // The lower bound is needed because the next check alone would accept a gap of 0, which is
        // also a whole number of samples.
        EXPECT_GE(gap, 1.99f);
        // With one empty sample in between, a gap of 4.01 s rounds to 2 samples and is compared
        // with 4.0 s.
        EXPECT_NEAR(gap, 2.0f * std::round(gap / 2.0f), 0.02f);
    }

    const size_t before = shots.size();
    engine::Time::SetTimeScale(0.0f);
    // Unpaused, these frames would cover 6 s, or three samples.
    Frames(600);
    EXPECT_EQ(shots.size(), before);
    engine::Time::SetTimeScale(1.0f);
    Frames(600);
    EXPECT_GT(shots.size(), before);
}

}  // namespace
