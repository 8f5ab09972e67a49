#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"

namespace tiltstreak {

/// An integer setting with plus and minus steps between `minValue` and `maxValue`; every step is
/// stored at once and raises `OnChange`.
class ValueSetting : public engine::Behaviour {
public:
    std::string keyName;
    std::string prefName;
    int defaultValue = 0;
    int currentValue = 0;
    int minValue = 0;
    int maxValue = 10;
    engine::Ref<engine::RichText> labelText;
    engine::Ref<engine::RichText> valueText;
    /// Shown exactly while the value is at `minValue`.
    engine::Ref<engine::SceneObject> redLine;
    /// Listeners read the new value from the settings store.
    engine::Event OnChange;
    /// Shows the value divided by ten with one decimal, for levels stored in tenths.
    bool showTenths = false;

    void IncreaseValue();
    void DecreaseValue();
    void UpdateValueText();

    void OnFirstFrame() override;
};

}  // namespace tiltstreak
