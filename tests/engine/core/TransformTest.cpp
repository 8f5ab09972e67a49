#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"

using namespace engine;

namespace {

// World pose worked out from the local values alone, up the whole chain every time.
struct Reference {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};
Reference Expected(const SceneObject& object) {
    const Transform& t = object.transform;
    if (object.Parent() == nullptr)
        return {t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
    const Reference above = Expected(*object.Parent());
    const Vector3 scaled = Vector3::Scale(above.scale, t.LocalPosition());
    // A parent chain of uniform scales keeps the point transform a plain rotate-scale-offset.
    return {above.rotation.Rotate(scaled) + above.position, above.rotation * t.LocalRotation(),
            Vector3::Scale(above.scale, t.LocalScale())};
}

void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

}  // namespace

// Every read fills the world values kept between changes; each step then changes one link of
// the chain and every object must see it, however deep below the change it sits.
TEST(Transform, WorldPoseFollowsEveryChangeAboveIt) {
    World world;
    world.MakeCurrent();
    SceneObject& root = world.CreateObject("root");
    SceneObject& middle = world.CreateObject("middle", &root);
    SceneObject& leaf = world.CreateObject("leaf", &middle);
    SceneObject& other = world.CreateObject("other");
    leaf.transform.SetLocalPosition({1.0f, 0.0f, 0.0f});
    middle.transform.SetLocalPosition({0.0f, 2.0f, 0.0f});

    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"root moves",
         [&] {
             root.transform.SetLocalPosition({3.0f, -1.0f, 0.0f});
         }},
        {"root turns", [&] { root.transform.Rotate(90.0f); }},
        {"root grows",
         [&] {
             root.transform.SetLocalScale({2.0f, 2.0f, 2.0f});
         }},
        {"middle turns", [&] { middle.transform.SetLocalRotation(Quaternion::AboutZ(30.0f)); }},
        {"leaf placed in world",
         [&] {
             leaf.transform.SetPosition({5.0f, 5.0f, 0.0f});
         }},
        {"middle moves under other", [&] { middle.SetParent(&other); }},
        {"other moves",
         [&] {
             other.transform.SetLocalPosition({-4.0f, 0.0f, 0.0f});
         }},
        {"leaf to the root, local kept", [&] { leaf.SetParent(nullptr, false); }},
        {"leaf back under middle", [&] { leaf.SetParent(&middle); }},
        {"other turns", [&] { other.transform.SetRotation(Quaternion::AboutZ(-45.0f)); }},
        {"leaf placed and turned in world at once",
         [&] {
             leaf.transform.SetPositionAndRotation({-2.0f, 1.0f, 0.0f}, Quaternion::AboutZ(70.0f));
         }},
    };
    for (const auto& [what, step] : steps) {
        for (SceneObject* o : {&root, &middle, &leaf, &other})
            (void)o->transform.Position();
        step();
        for (SceneObject* o : {&root, &middle, &leaf, &other}) {
            const Reference expected = Expected(*o);
            const std::string label = what + ": " + o->Name();
            ExpectNear(o->transform.Position(), expected.position, label);
            ExpectNear(o->transform.LossyScale(), expected.scale, label);
            EXPECT_NEAR(o->transform.Rotation().ZDegrees(), expected.rotation.ZDegrees(), 1e-3f)
                << label;
        }
    }
    // The last step put the leaf where it was asked to be, below two turned parents.
    ExpectNear(leaf.transform.Position(), {-2.0f, 1.0f, 0.0f}, "leaf placed");
    EXPECT_NEAR(leaf.transform.Rotation().ZDegrees(), 70.0f, 1e-3f);
    // Reparenting with the world pose kept leaves the leaf where it was.
    const Vector3 before = leaf.transform.Position();
    leaf.SetParent(&root);
    ExpectNear(leaf.transform.Position(), before, "reparented leaf");
}
