/*
 * Checks that a soft body places a point on each mesh vertex, hinges the points into a ring and
 * draws the mesh from where the points are. Blob loads a scene with a six-sided disc and returns
 * its SoftBodyVertex; the tests then step the world before they read the mesh, so that it has
 * taken up the points' positions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "game/effects/SoftBodyVertex.h"

using namespace engine;
using tiltstreak::SoftBodyVertex;

namespace {

constexpr float frameSeconds = 0.02f;

// A blob of a six-sided disc (seven vertices: the centre and the rim) at (3, 1).
class SoftBodyTest : public ::testing::Test {
protected:
    SoftBodyVertex& Blob(int centerPoint) {
        SoftBodyVertex* soft = nullptr;
        world.RegisterScene(0, [&](World& w) {
            SceneObject& blob = w.CreateObject("Blob");
            blob.transform.SetPosition({3, 1, 0});
            blob.Add<MeshRenderer>(Mesh::Disc(6, 1.0f));
            soft = &blob.Add<SoftBodyVertex>();
            // Both fields are filled in while the scene is being built, as the points are made
            // from them during the load; setting them on the returned object would be too late.
            soft->centerPoint = centerPoint;
            soft->toBeInstantiated = Template("Point", [](World& w) -> SceneObject& {
                SceneObject& point = w.CreateObject("Point");
                RigidBody2DDef body;
                // Kinematic points stay where they are put, so a test sees one point's move alone.
                body.type = BodyType::Kinematic;
                point.Add<RigidBody2D>(body);
                point.Add<HingeJoint2D>();
                return point;
            });
        });
        world.LoadSceneNow(0);
        return *soft;
    }

    World world;
    // Declared after world, because members are initialised in order and this one calls into
    // world. It also puts the physics system in place before Blob loads bodies and hinges.
    PhysicsSystem& physics = world.AddSystem<PhysicsSystem>();
};

// centerPoint is the index of the point that gets no hinge connection of its own. Indexes 0 to 6
// leave 6 of the 7 points connected; -1 and 7 match no vertex, so all 7 are.
struct RingCase {
    int centerPoint;
    int connected;
};

class SoftBodyRing : public SoftBodyTest, public ::testing::WithParamInterface<RingCase> {};

}  // namespace

TEST_P(SoftBodyRing, OnePointPerVertexHingedToTheNextExceptTheCentre) {
    SoftBodyVertex& soft = Blob(GetParam().centerPoint);
    const std::vector<Vector3> original = Mesh::Disc(6, 1.0f).Vertices();
    ASSERT_EQ(soft.points.size(), original.size());
    int connected = 0;
    for (size_t i = 0; i < soft.points.size(); ++i) {
        SceneObject& point = *soft.points[i];
        EXPECT_EQ(point.Parent(), &soft.Object());
        EXPECT_NEAR(point.transform.Position().x, 3 + original[i].x, 1e-5f);
        EXPECT_NEAR(point.transform.Position().y, 1 + original[i].y, 1e-5f);
        RigidBody2D* linked = point.Get<HingeJoint2D>()->ConnectedBody();
        if (linked == nullptr)
            continue;
        ++connected;
        // The modulo closes the ring: point 6 is tied to (6 + 1) % 7 = 0.
        const size_t next = (i + 1) % soft.points.size();
        EXPECT_EQ(linked, soft.points[next]->Get<RigidBody2D>()) << "point " << i;
    }
    EXPECT_EQ(connected, GetParam().connected);

    // At rest the mesh is drawn as it was built.
    world.Frame(frameSeconds);
    // Vertices are in the blob's own space, so the (3, 1) offset that the point positions carry
    // does not appear here.
    const std::vector<Vector3>& drawn = soft.mesh->GetMesh().Vertices();
    for (size_t i = 0; i < original.size(); ++i) {
        EXPECT_NEAR(drawn[i].x, original[i].x, 1e-5f);
        EXPECT_NEAR(drawn[i].y, original[i].y, 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(CentrePoints, SoftBodyRing,
                         ::testing::Values(RingCase{0, 6}, RingCase{6, 6}, RingCase{3, 6},
                                           RingCase{-1, 7}, RingCase{7, 7}));

TEST_F(SoftBodyTest, AMovedPointMovesExactlyItsVertex) {
    SoftBodyVertex& soft = Blob(0);
    world.Frame(frameSeconds);
    // A copy, not a reference: the next frame changes the mesh's vertices, and a reference could
    // then compare the new values with themselves.
    const std::vector<Vector3> before = soft.mesh->GetMesh().Vertices();
    Transform& moved = soft.points[2]->transform;
    moved.SetPosition(moved.Position() + Vector3{0.5f, -0.25f, 0});
    world.Frame(frameSeconds);
    const std::vector<Vector3>& after = soft.mesh->GetMesh().Vertices();
    for (size_t i = 0; i < before.size(); ++i) {
        const Vector3 shift = i == 2 ? Vector3{0.5f, -0.25f, 0} : Vector3{};
        EXPECT_NEAR(after[i].x, before[i].x + shift.x, 1e-4f) << "vertex " << i;
        EXPECT_NEAR(after[i].y, before[i].y + shift.y, 1e-4f) << "vertex " << i;
    }
}
