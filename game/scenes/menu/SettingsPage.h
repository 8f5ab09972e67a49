#pragma once

#include <string>

namespace engine {
class World;
}  // namespace engine

namespace tiltstreak {

class MenuManager;
struct MenuPages;

/// The settings page: sound and music levels, the language (a change reloads the scene), the
/// theme buttons, the links to rate the game and to read the privacy policy, the version line,
/// the back button and the button to the controls page. Gives `menu` the version line and the
/// notice of a link that could not be opened.
class SettingsPage {
public:
    static void Build(engine::World& world, const MenuPages& pages, MenuManager& menu,
                      const std::string& defaultLanguage);
};

}  // namespace tiltstreak
