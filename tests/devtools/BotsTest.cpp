/*
 * Checks the bots by the input they produce: a bot updates against a small world, writes into a
 * scripted input, and the polled snapshot is compared with the expected steering. The worlds are
 * not stepped, so objects stay where the test puts them.
 */
#include "devtools/Bots.h"

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/input/InputSnapshot.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Physics.h"

namespace {

// The input is new on each call, so only the bot and the world carry over from one call to the
// next.
engine::Vector2 StickAfter(tiltstreak::Bot& bot, engine::World& world,
                           engine::Quaternion* attitude = nullptr) {
    engine::ScriptedInput input;
    bot.Update(world, input);
    engine::InputSnapshot snapshot;
    input.Poll(snapshot);
    if (attitude != nullptr)
        *attitude = snapshot.attitude;
    return snapshot.stick;
}

engine::SceneObject& Flyer(engine::World& world, const char* tag, engine::Vector2 at) {
    engine::SceneObject& object = world.CreateObject(tag);
    object.SetTag(tag);
    object.transform.SetPosition(at);
    object.Add<engine::CircleCollider2D>();
    return object;
}

TEST(BotsTest, NamesGiveTheirBotsAndUnknownNamesNone) {
    EXPECT_NE(tiltstreak::MakeBot("idle"), nullptr);
    EXPECT_NE(tiltstreak::MakeBot("circle"), nullptr);
    EXPECT_NE(tiltstreak::MakeBot("hunter"), nullptr);
    // Names are matched with their case, so a capital letter makes this one unknown.
    EXPECT_EQ(tiltstreak::MakeBot("Hunter"), nullptr);
}

TEST(BotsTest, IdleHoldsStillOnAxesAndAttitude) {
    engine::World world;
    engine::Quaternion attitude;
    auto idle = tiltstreak::MakeBot("idle");
    EXPECT_EQ(StickAfter(*idle, world, &attitude), (engine::Vector2{0.0f, 0.0f}));
    // Held still: no sideways tilt and the forward tilt at its rest value.
    EXPECT_FLOAT_EQ(attitude.y, 0.0f);
    EXPECT_FLOAT_EQ(0.2f - attitude.x, 0.0f);
}

TEST(BotsTest, HunterChasesTheLiveEnemyAndDodgesNearBait) {
    engine::World world;
    world.AddSystem<engine::PhysicsSystem>();
    world.CreateObject("Player").SetTag("Player");
    engine::SceneObject& taken = Flyer(world, "Enemy", {-1.0f, 0.0f});
    // The disabled collider marks this enemy as taken. It lies to the left at -1 and the live one
    // to the right at 3, so steering towards it would turn the stick negative and fail the check
    // on x.
    taken.Get<engine::CircleCollider2D>()->SetEnabled(false);
    Flyer(world, "Enemy", {3.0f, 0.0f});
    auto hunter = tiltstreak::MakeBot("hunter");
    engine::Quaternion attitude;
    const engine::Vector2 chase = StickAfter(*hunter, world, &attitude);
    EXPECT_GT(chase.x, 0.9f);
    EXPECT_NEAR(chase.y, 0.0f, 1e-4f);
    EXPECT_GT(attitude.y, 0.15f);

    // Bait right above on the way pushes the steering downwards.
    Flyer(world, "Bait", {0.3f, 0.5f});
    // The chase alone gave a y of about 0, so a value below -0.3 comes from the bait.
    EXPECT_LT(StickAfter(*hunter, world).y, -0.3f);
}

}  // namespace
