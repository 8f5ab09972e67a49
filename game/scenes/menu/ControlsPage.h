#pragma once

namespace engine {
class World;
}  // namespace engine

namespace tiltstreak {

struct MenuPages;

/// The controls page: tilt calibration, steering by tilt or by drag, sensitivity and inversion
/// per axis, and the comfort options (camera shake, warning flash, hit haptics); its back button
/// returns to the settings page.
class ControlsPage {
public:
    static void Build(engine::World& world, const MenuPages& pages);
};

}  // namespace tiltstreak
