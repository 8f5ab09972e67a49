/*
 * Checks which map objects stay active after a scene load, given the map name held in the
 * settings. Each case stores its value, or none, before the scene is built and loaded, then reads
 * the active flags of the Map objects and of the manager's children. The two groups are checked
 * apart because they treat capitals differently.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/core/SettingsKeys.h"
#include "game/persistence/Map.h"
#include "game/persistence/MapManager.h"
#include "support/GameWorld.h"

using namespace engine;
using namespace tiltstreak;

namespace {

constexpr int sceneIndex = 92;

struct MapCase {
    // An empty optional leaves the key unset, which is a case of its own beside the stored names.
    std::optional<std::string> stored;
    // Active flags of the Map objects named "", "forest", "Forest", then of the manager's
    // children named "Forest", "forest", "desert".
    std::vector<bool> maps;
    std::vector<bool> children;
};

class MapSelection : public ::testing::TestWithParam<MapCase> {};

}  // namespace

TEST_P(MapSelection, ShowsWhatTheStoredMapNames) {
    testing_support::GameWorld game;
    if (GetParam().stored)
        game.Settings().SetString(keys::map, *GetParam().stored);
    // Pointers are kept from the building of the scene, so objects that the load switched off can
    // still be read.
    std::vector<SceneObject*> maps;
    SceneObject* manager = nullptr;
    game.World().RegisterScene(sceneIndex, [&](World& w) {
        for (const char* name : {"", "forest", "Forest"}) {
            SceneObject& object = w.CreateObject(std::string("Map ") + name);
            object.Add<Map>().name = name;
            maps.push_back(&object);
        }
        manager = &w.CreateObject("Maps");
        manager->Add<MapManager>();
        for (const char* name : {"Forest", "forest", "desert"})
            w.CreateObject(name, manager);
    });
    game.Load(sceneIndex);
    std::vector<bool> mapFlags;
    for (SceneObject* map : maps)
        mapFlags.push_back(map->ActiveSelf());
    std::vector<bool> childFlags;
    for (SceneObject* child : manager->Children())
        childFlags.push_back(child->ActiveSelf());
    EXPECT_EQ(mapFlags, GetParam().maps);
    EXPECT_EQ(childFlags, GetParam().children);
}

// Stored "forest" switches on the one Map of exactly that name but both the "Forest" and "forest"
// children, since each child's name is lowered before it is compared. With nothing stored, the
// first Map stays active and no child does.
INSTANTIATE_TEST_SUITE_P(
    StoredValues, MapSelection,
    ::testing::Values(MapCase{std::nullopt, {true, false, false}, {false, false, false}},
                      MapCase{"forest", {false, true, false}, {true, true, false}},
                      // Children are compared in lower case, so capitals never match them.
                      MapCase{"Forest", {false, false, true}, {false, false, false}}));
