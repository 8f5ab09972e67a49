/*
 * Sets up the game for tests and steps it by hand. Settings open in the temp folder and the random
 * seed is fixed before the scenes are registered, so runs start alike. Time passes only through
 * Frames.
 */
#include "support/GameWorld.h"

#include <cmath>

#include "engine/platform/Random.h"
#include "game/scenes/GameScenes.h"

namespace testing_support {

GameWorld::GameWorld(const tiltstreak::GameEngineDef& def) : engine(def) {
    engine::Settings::Open(dir.Path());
    engine::Random::Seed(12345);
    tiltstreak::RegisterGameScenes(engine.World());
}

GameWorld::~GameWorld() {
    engine::Settings::Close();
}

void GameWorld::SetSceneOptions(const tiltstreak::SceneOptions& options) {
    tiltstreak::RegisterGameScenes(engine.World(), options);
}

void GameWorld::Load(int buildIndex) {
    engine.World().LoadSceneNow(buildIndex);
}

void GameWorld::Frames(int count, float frameSeconds) {
    for (int i = 0; i < count; ++i)
        engine.World().Frame(frameSeconds);
}

void GameWorld::RunSeconds(float seconds) {
    // Rounds to whole frames: 0.5 s is 30 frames.
    Frames(static_cast<int>(std::lround(seconds * 60.0f)));
}

}  // namespace testing_support
