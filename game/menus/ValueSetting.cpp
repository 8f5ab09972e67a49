/*
 * Keeps the settings store as the source of the number: a step writes there first, then
 * UpdateValueText reads it back and refreshes the display.
 */
#include "game/menus/ValueSetting.h"

#include "engine/platform/Settings.h"
#include "game/audio/AudioManager.h"
#include "game/text/LocalFormat.h"
#include "game/text/MultiLang.h"

namespace tiltstreak {

using GameArchitecture::AudioManager;

void ValueSetting::OnFirstFrame() {
    if (labelText)
        labelText->SetText(MultiLang::GetTranslation(keyName));
    UpdateValueText();
}

void ValueSetting::UpdateValueText() {
    // Raised before currentValue is refreshed, so a listener that reads the member here still sees
    // the previous number. The first frame raises it too, without any step.
    OnChange.Invoke();
    currentValue = engine::Settings::Current().GetInt(prefName, defaultValue);
    if (redLine)
        redLine->SetActive(currentValue == minValue);
    if (valueText)
        valueText->SetText(showTenths ? LocalFormat::Tenths(currentValue)
                                      : std::to_string(currentValue));
}

void ValueSetting::IncreaseValue() {
    // A stored 12 with a maximum of 10 cannot rise, but can still be stepped down to 11.
    if (currentValue >= maxValue)
        return;
    if (AudioManager::Instance)
        AudioManager::Instance->PlayClip("increase");
    engine::Settings::Current().SetInt(prefName, currentValue + 1);
    UpdateValueText();
}

void ValueSetting::DecreaseValue() {
    if (currentValue <= minValue)
        return;
    if (AudioManager::Instance)
        AudioManager::Instance->PlayClip("decrease");
    engine::Settings::Current().SetInt(prefName, currentValue - 1);
    UpdateValueText();
}

}  // namespace tiltstreak
