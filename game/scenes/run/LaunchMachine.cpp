#include "game/scenes/run/LaunchMachine.h"

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/HazardContent.h"
#include "game/gameplay/Game.h"
#include "game/hazards/Launcher.h"
#include "game/hazards/LauncherManager.h"
#include "game/scenes/run/HazardTemplates.h"

namespace tiltstreak {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

namespace {

struct LauncherSpot {
    Vector2 position;
    // Degrees, counter-clockwise from world x: the middle of the aim and its spread either way.
    float aim;
    float spread;
};

// Around the portrait field (about 5.6 by 10 world units), each aiming across it.
const LauncherSpot launcherSpots[] = {
    {{-3.4f, 3.6f}, -46.0f, 18.0f}, {{3.4f, 3.6f}, -134.0f, 18.0f}, {{-3.4f, -3.6f}, 46.0f, 18.0f},
    {{3.4f, -3.6f}, 134.0f, 18.0f}, {{-3.6f, 0.0f}, 0.0f, 22.0f},   {{3.6f, 0.0f}, 180.0f, 22.0f},
    {{0.0f, 5.6f}, -90.0f, 20.0f},  {{0.0f, -5.6f}, 90.0f, 20.0f},
};

// Rhythms; most speed up as they go (the pauses b 0.4, c 0.3, d 0.2, e 0.1 s shrink).
const std::vector<std::string> launchSamples = {
    "abab", "aab", "abbabbab", "acacac", "abacadae", "aabaab", "adadadad", "abacadaeaeae",
};

}  // namespace

void LaunchMachine::Build(engine::World& world, SceneObject& field, Game& game) {
    SceneObject& machine = world.CreateObject("LaunchMachine", &field);
    for (const LauncherSpot& spot : launcherSpots) {
        SceneObject& child = world.CreateObject("Launcher", &machine);
        child.transform.SetPosition(spot.position);
        HazardTemplates::AddSprite(child, HazardContent::Disc(), Color(1.0f, 1.0f, 1.0f, 0.3f), 0)
            .GetTransform()
            .SetLocalScale({0.2f, 0.2f, 1.0f});
        Launcher& launcher = child.Add<Launcher>();
        launcher.minSpeed = 70.0f;
        launcher.maxSpeed = 130.0f;
        launcher.minRotation = spot.aim - spot.spread;
        launcher.maxRotation = spot.aim + spot.spread;
    }
    LauncherManager& manager = machine.Add<LauncherManager>();
    manager.objects = {
        {"Blaster", HazardTemplates::Blaster(), 3},
        {"Bait", HazardTemplates::Bait(), 3},
        {"Enemy", HazardTemplates::Enemy(), 6},
        {"BigEnemy", HazardTemplates::BigEnemy(), 2},
    };
    manager.samples = launchSamples;
    game.launcherManager = manager;
}

}  // namespace tiltstreak
