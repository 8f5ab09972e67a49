#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"
#include "game/menus/Option.h"

namespace tiltstreak {

/// Steps through named choices of a text setting; a choice is stored only when confirmed with the
/// change button, after which the scene may reload to pick it up.
class OptionSetting : public engine::Behaviour {
public:
    std::string keyName;
    std::string prefName;
    std::vector<Option> options;
    std::string defaultOptionKey;
    int currentOptionIndex = 0;
    int choosenOptionIndex = 0;
    bool restartSceneWhenOptionChanged = false;
    engine::Ref<engine::RichText> labelText;
    engine::Ref<engine::RichText> optionText;
    engine::Ref<engine::SceneObject> changeButton;
    /// The options' names are translation keys rather than text to show.
    bool translateNames = false;

    void NextOption();
    void Change();
    void UpdateOption();

    void OnFirstFrame() override;
};

}  // namespace tiltstreak
