#include <gtest/gtest.h>

#include "engine/core/Core.h"

using namespace engine;

namespace {

struct Named {
    virtual ~Named() = default;
    int label = 7;
};
class Plain : public Behaviour {};
class Derived : public Plain {};
// Its interface sits after the Component part, at an offset of its own.
class WithInterface : public Behaviour, public Named {};

}  // namespace

// Lookups by type are remembered per class, so each is asked twice, on two objects.
TEST(ComponentLookup, FindsExactDerivedAndSideBaseTypesAndMissesOthers) {
    World world;
    world.MakeCurrent();
    for (int round = 0; round < 2; ++round) {
        SceneObject& first = world.CreateObject("first");
        Derived& derived = first.Add<Derived>();
        WithInterface& side = first.Add<WithInterface>();
        SceneObject& second = world.CreateObject("second");
        second.Add<Plain>();

        EXPECT_EQ(first.Get<Derived>(), &derived);
        EXPECT_EQ(first.Get<Plain>(), static_cast<Plain*>(&derived));
        EXPECT_EQ(first.Get<WithInterface>(), &side);
        Named* named = detail::As<Named>(static_cast<Component*>(&side));
        EXPECT_EQ(named, static_cast<Named*>(&side));
        ASSERT_NE(named, nullptr);
        EXPECT_EQ(named->label, 7);
        EXPECT_EQ(first.GetAll<Behaviour>().size(), 2u);
        EXPECT_EQ(second.Get<Derived>(), nullptr);
        EXPECT_EQ(detail::As<Named>(second.Components()[0].get()), nullptr);
        EXPECT_NE(second.Get<Plain>(), nullptr);
    }
}
