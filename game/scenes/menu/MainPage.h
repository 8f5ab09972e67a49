#pragma once

namespace engine {
class World;
}  // namespace engine

namespace tiltstreak {

struct MenuPages;

/// The main page: the title and tagline, the play button that starts a run, and the buttons to
/// the shop and the settings. (The level-reward card below them is LevelRewards'.)
class MainPage {
public:
    static void Build(engine::World& world, const MenuPages& pages);
};

}  // namespace tiltstreak
