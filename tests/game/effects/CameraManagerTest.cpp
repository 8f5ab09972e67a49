/*
 * Checks how the camera rig follows a target: freely, clamped to a rectangle, or jumping between
 * view-sized cells, plus zooming in on a spot and back. Build loads a scene with a target and a
 * rig, Aim moves the target, Steps runs the physics steps and At reads where the rig ended up.
 * Build has to come first, since it fills the pointers the other helpers use.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "game/effects/CameraManager.h"

using namespace engine;
using tiltstreak::CameraManager;
using tiltstreak::CameraState;
using tiltstreak::TrackState;

namespace {

// One frame holds exactly one physics step.
constexpr float physicsStep = 0.02f;

// A camera of half height 5 and aspect 1 (a 10 x 10 view) starting at (1, 2), and a target.
class CameraRig : public ::testing::Test {
protected:
    void Build(const std::function<void(CameraManager&)>& configure) {
        // The callback captures configure by reference, which holds because LoadSceneNow runs it
        // before Build returns. A second Build loads the scene again and points target, cam and
        // rig at the new objects, with the camera back at (1, 2).
        world.RegisterScene(0, [&](World& w) {
            target = &w.CreateObject("Target");
            SceneObject& camera = w.CreateObject("Camera");
            camera.transform.SetPosition({1, 2, -10});
            CameraDef def;
            def.orthographicSize = 5.0f;
            def.aspect = 1.0f;
            cam = &camera.Add<Camera>(def);
            rig = &camera.Add<CameraManager>();
            rig->cameraTarget = target;
            configure(*rig);
        });
        world.LoadSceneNow(0);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            world.Frame(physicsStep);
    }
    Vector3 At() const { return rig->GetTransform().Position(); }
    void Aim(float x, float y) { target->transform.SetPosition({x, y, 0}); }

    World world;
    SceneObject* target = nullptr;
    Camera* cam = nullptr;
    CameraManager* rig = nullptr;
};

struct GoalCase {
    CameraState mode;
    TrackState track;
    float x, y;
};

class CameraRigGoal : public CameraRig, public ::testing::WithParamInterface<GoalCase> {};

}  // namespace

TEST_F(CameraRig, MeasuresTheViewAtCreation) {
    Build([](CameraManager&) {});
    EXPECT_FLOAT_EQ(rig->width, 10.0f);
    EXPECT_FLOAT_EQ(rig->height, 10.0f);
    EXPECT_FLOAT_EQ(rig->offsetX, 5.0f);
    EXPECT_FLOAT_EQ(rig->defaultOrthographicSize, 5.0f);
}

// Target at (7, -12); the limit rectangle is [-3, 4] x [-5, 6]; the cells may go from -5 to 5.
TEST_P(CameraRigGoal, EachModeAndAxisLockReachesItsGoal) {
    const GoalCase c = GetParam();
    // Clamping turns (7, -12) into (4, -5). Cells are 10 wide and centred on multiples of 10, so 7
    // falls in 5..15 and goes to 10, while -12 falls in -15..-5 and goes to -10. An axis the track
    // state leaves out keeps its start value, x = 1 or y = 2.
    Build([&](CameraManager& r) {
        r.cameraState = c.mode;
        r.trackState = c.track;
        r.minX = -3, r.maxX = 4, r.minY = -5, r.maxY = 6;
        r.minEdgeX = r.minEdgeY = -5;
        r.maxEdgeX = r.maxEdgeY = 5;
    });
    Aim(7, -12);
    Steps(3);
    EXPECT_FLOAT_EQ(At().x, c.x);
    EXPECT_FLOAT_EQ(At().y, c.y);
    EXPECT_FLOAT_EQ(At().z, -10.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, CameraRigGoal,
    ::testing::Values(GoalCase{CameraState::AlwaysTarget, TrackState::XY, 7, -12},
                      GoalCase{CameraState::AlwaysTarget, TrackState::X, 7, 2},
                      GoalCase{CameraState::AlwaysTarget, TrackState::Y, 1, -12},
                      GoalCase{CameraState::AlwaysTargetWithLimit, TrackState::XY, 4, -5},
                      GoalCase{CameraState::AlwaysTargetWithLimit, TrackState::X, 4, 2},
                      GoalCase{CameraState::AlwaysTargetWithLimit, TrackState::Y, 1, -5},
                      GoalCase{CameraState::TargetEdgeScrolling, TrackState::XY, 10, -10},
                      GoalCase{CameraState::TargetEdgeScrolling, TrackState::X, 10, 2},
                      GoalCase{CameraState::TargetEdgeScrolling, TrackState::Y, 1, -10}));

TEST_F(CameraRig, SmoothnessIsTheShareOfTheWayCoveredEachStep) {
    for (float smoothness : {1.0f, 0.5f}) {
        Build([&](CameraManager& r) { r.smoothness = smoothness; });
        Aim(9, 2);
        std::vector<float> xs;
        for (int i = 0; i < 3; ++i) {
            Steps(1);
            xs.push_back(At().x);
        }
        // The gap from 1 to 9 is 8. At 0.5 each step covers half of what is left: 1 + 4 = 5, 5 + 2
        // = 7, 7 + 1 = 8. These values are exact in a float, so the lists can be compared for
        // equality.
        const std::vector<float> expected =
            smoothness == 1.0f ? std::vector<float>{9, 9, 9} : std::vector<float>{5, 7, 8};
        EXPECT_EQ(xs, expected) << "smoothness " << smoothness;
    }
}

TEST_F(CameraRig, EdgeScrollingCentresOnTheCellThatHoldsTheTarget) {
    Build([](CameraManager& r) {
        r.cameraState = CameraState::TargetEdgeScrolling;
        r.trackState = TrackState::X;
        r.minEdgeX = -4;
        r.maxEdgeX = 2;
    });
    // Target x, then the camera x it leads to; exactly on a border keeps the cell shown.
    const std::vector<std::pair<float, float>> path = {
        {4, 0}, {5, 0}, {6, 10}, {5, 10}, {-6, -10}, {-16, -20}, {-5, -20}, {40, 20}, {-99, -40}};
    // Rows depend on each other, as the camera keeps its place between them. At -5, the border of
    // cells 0 and -1, it stays at -20 although that is cell -2. The last two rows meet the edge
    // limits: 40 lies in cell 4 but stops at 2 * 10, and -99 in cell -10 stops at -4 * 10.
    for (const auto& [x, cameraX] : path) {
        Aim(x, 0);
        Steps(1);
        EXPECT_FLOAT_EQ(At().x, cameraX) << "target x " << x;
    }
}

TEST_F(CameraRig, FocusEndsOnItsZoomAndPointThenFollowingResumes) {
    Build([](CameraManager& r) { r.smoothness = 0.5f; });
    Aim(8, 8);
    Steps(2);
    SceneObject& spot = world.CreateObject("Spot");
    spot.transform.SetPosition({-3, 4, 0});
    // 35 units/s is 0.7 per step: without landing on the goal it would hop across 2 +- 0.1.
    rig->StartRoutine(rig->Focus(Ref<SceneObject>(spot), 2.0f, 35.0f));
    // Zooming from 5 to 2 at 0.7 per step takes five steps, the last one shortened to land on 2,
    // so three steps in the focus is still running.
    Steps(3);
    EXPECT_NE(At().x, 8.0f) << "following must pause while focusing";
    Steps(30);
    EXPECT_FLOAT_EQ(cam->OrthographicSize(), 2.0f);
    EXPECT_NEAR(At().x, 8.0f, 1e-3f) << "the rig follows the target again";
    EXPECT_NEAR(At().y, 8.0f, 1e-3f);

    // The target moves away first, so a rig that kept following would show up as a changed x
    // during the unfocus.
    Aim(0, 0);
    rig->StartRoutine(rig->Unfocus(35.0f));
    const Vector3 frozen = At();
    Steps(2);
    EXPECT_EQ(At().x, frozen.x) << "unfocusing leaves the position alone";
    // The zoom back from 2 to 5 takes about five steps. The rest halve the remaining 8 units, and
    // 13 halvings bring them under 0.001.
    Steps(30);
    EXPECT_FLOAT_EQ(cam->OrthographicSize(), 5.0f);
    EXPECT_NEAR(At().x, 0.0f, 1e-3f);
}
