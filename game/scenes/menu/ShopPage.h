#pragma once

namespace engine {
class World;
}  // namespace engine

namespace tiltstreak {

struct MenuPages;

/// The shop page: the preview character that wears the chosen items, and the three item groups
/// (colours, faces, stylings) that sell and equip them; its back button returns to the main page.
class ShopPage {
public:
    static void Build(engine::World& world, const MenuPages& pages);
};

}  // namespace tiltstreak
