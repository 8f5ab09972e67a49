/*
 * Covers the manager that outlives scene changes: its game states, its delayed scene loads, its
 * coins and its colour table. Each test loads scene 1 in a fresh world and works through the
 * static Instance. State changes act on the engine's global time scale, so pausing and loading are
 * checked together. Scene loads are followed frame by frame through an object that disappears with
 * the old scene.
 */
#include "game/core/GameManager.h"

#include <gtest/gtest.h>

#include "engine/platform/LogCapture.h"
#include "game/core/SettingsKeys.h"
#include "game/gameplay/Game.h"
#include "game/scenes/tables/ShopItems.h"
#include "support/GameWorld.h"

namespace {

using GameArchitecture::GameManager;
using testing_support::GameWorld;

size_t ManagerCount(engine::World& world) {
    size_t count = 0;
    // Objects already marked for destruction may still be visited, so they are left out of the
    // count.
    world.ForEachObject([&count](engine::SceneObject& object) {
        if (object.Get<GameManager>() != nullptr && !object.IsDestroying())
            ++count;
    });
    return count;
}

TEST(GameManagerTest, UnknownStateIsLoggedAndChangesNothing) {
    GameWorld world;
    world.Load(1);
    // A scale of 0.5 is neither the paused 0 nor the normal 1, so a change in either direction
    // would be noticed.
    engine::Time::SetTimeScale(0.5f);
    engine::LogCapture log;
    GameManager::Instance->GameStateChanger(2);
    // The unknown state gives an error line and still gets the usual state line, with its bare
    // number in place of a name.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "ERROR: Unknown game state: 2");
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[1].text, "GAMESTATE: Game state is: 2");
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_FALSE(GameManager::Instance->paused);

    GameManager::Instance->GameStateChanger(1);
    EXPECT_EQ(log.Lines().back().text, "GAMESTATE: Game state is: PAUSED");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(GameManager::Instance->paused);
}

TEST(GameManagerTest, LoadSceneWaitsForTheTransitionAtNormalSpeed) {
    struct Case {
        int index;
        int storedPlaybutton;
    };
    // Index -1 reloads the current scene and writes no setting, so the fallback -99 is read back.
    // Index 1 stores 1, and the reloaded scene then opens with the tutorial.
    for (const Case c : {Case{-1, -99}, Case{1, 1}}) {
        GameWorld world;
        world.Load(1);
        world.Frames(30);
        // The active scene is 1 both before and after, so only the loss of this object proves that
        // a reload took place.
        world.World().CreateObject("Marker");
        // Paused: the transition must still run, at time scale 1.
        GameManager::Instance->GameStateChanger(1);
        GameManager::Instance->LoadScene(c.index);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(world.Settings().GetInt(tiltstreak::keys::playbutton, -99), c.storedPlaybutton);
        // The two steps bracket the moment of loading: the old scene must still be there after 20
        // frames and be gone after 30.
        world.Frames(20);
        EXPECT_NE(world.World().Find("Marker"), nullptr) << "still closing at " << c.index;
        world.Frames(10);
        EXPECT_EQ(world.World().Find("Marker"), nullptr) << "reloaded after 0.4 s " << c.index;
        EXPECT_EQ(world.World().ActiveSceneIndex(), 1);
        EXPECT_EQ(tiltstreak::Game::Instance->tutorial->ActiveSelf(), c.index == 1);
    }
}

TEST(GameManagerTest, SurvivingManagerStaysAndItsLaterCopyGoes) {
    GameWorld world;
    world.Load(1);
    engine::Ref<GameManager> first = GameManager::Instance;
    first->IncreaseGCoin(7);
    // The second load of the scene brings another manager, which has to remove itself; the frame
    // after it lets that finish.
    world.Load(1);
    world.Frames(1);
    EXPECT_TRUE(first);
    EXPECT_EQ(GameManager::Instance, first);
    EXPECT_EQ(ManagerCount(world.World()), 1u);
    // The 7 coins were given to the first manager before the reload, so they must still be there.
    EXPECT_EQ(GameManager::Instance->gCoin, 7);
}

TEST(GameManagerTest, GetColorFindsEveryNameTheGameAsksFor) {
    GameWorld world;
    world.Load(1);
    const GameManager& manager = *GameManager::Instance;
    // Every colour item of the shop dresses the player by its name.
    std::vector<std::string> names{"warning", "menu02", "cr02"};
    for (const tiltstreak::ItemRef& item : tiltstreak::ShopItems().colors)
        names.push_back(item->name);
    // Three names are fixed, so this fails if the shop's table is empty and its check would pass
    // without testing anything.
    ASSERT_GT(names.size(), 3u);
    for (const std::string& name : names) {
        bool found = false;
        // The table is searched directly and not through GetColor, so that a missing name is
        // reported as such.
        for (const auto& entry : manager.colors)
            found = found || entry.name == name;
        EXPECT_TRUE(found) << name;
    }
    EXPECT_NE(manager.GetColor("Coral"), manager.GetColor("coral")) << "names are case-sensitive";
}

}  // namespace
