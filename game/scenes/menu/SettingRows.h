#pragma once

#include <string>
#include <vector>

#include "game/menus/Option.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace tiltstreak {

class OptionSetting;
class ValueSetting;

/// A value control's row: caption, minus, value, plus and the red line at the minimum.
struct ValueRowDef {
    std::string name;
    std::string prefName;
    std::string captionKey;
    int defaultValue = 0;
    int minValue = 0;
    int maxValue = 10;
    bool showTenths = false;
    /// Canvas units from the panel's centre.
    float y = 0.0f;
    float captionSize = 46.0f;
};

/// An option control's row: caption, the step button with the choice on show, and the apply
/// button while a new choice is pending.
struct OptionRowDef {
    std::string name;
    std::string prefName;
    std::string captionKey;
    std::vector<Option> options;
    std::string defaultOptionKey;
    bool restartSceneWhenOptionChanged = false;
    bool translateNames = false;
    float y = 0.0f;
    float captionSize = 46.0f;
};

/// The menu's rows of settings controls, 960 x 130 canvas units, wired to their buttons.
class SettingRows {
public:
    static ValueSetting& Value(engine::World& world, engine::SceneObject& panel,
                               const ValueRowDef& def);
    static OptionSetting& Choice(engine::World& world, engine::SceneObject& panel,
                                 const OptionRowDef& def);
};

}  // namespace tiltstreak
