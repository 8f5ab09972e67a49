/*
 * Cycles through a list of options while keeping the displayed choice apart from the applied one.
 * NextOption moves only `choosenOptionIndex` and shows the change button when it differs from
 * `currentOptionIndex`. Change writes the chosen key to the settings and makes the two indices
 * equal again.
 */
#include "game/menus/OptionSetting.h"

#include "engine/platform/Settings.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/text/MultiLang.h"

namespace tiltstreak {

using GameArchitecture::AudioManager;
using GameArchitecture::GameManager;

void OptionSetting::OnFirstFrame() {
    if (labelText)
        labelText->SetText(MultiLang::GetTranslation(keyName));
    const std::string stored = engine::Settings::Current().GetString(prefName, defaultOptionKey);
    // A stored key that matches no option leaves both indices at the values they had.
    for (size_t i = 0; i < options.size(); ++i) {
        if (options[i].key == stored) {
            currentOptionIndex = choosenOptionIndex = static_cast<int>(i);
            break;
        }
    }
    UpdateOption();
}

void OptionSetting::UpdateOption() {
    if (optionText && choosenOptionIndex >= 0 &&
        choosenOptionIndex < static_cast<int>(options.size()))
        optionText->SetText(translateNames
                                ? MultiLang::GetTranslation(options[choosenOptionIndex].name)
                                : options[choosenOptionIndex].name);
}

void OptionSetting::NextOption() {
    if (options.empty())
        return;
    // Wraps round to the start: with three options, index 2 becomes (2 + 1) % 3 = 0. The empty
    // list has to be ruled out first, since a remainder by zero is undefined.
    choosenOptionIndex = (choosenOptionIndex + 1) % static_cast<int>(options.size());
    if (AudioManager::Instance)
        AudioManager::Instance->PlayClipWithRandomPitch("change", 0.9f, 1.1f);
    UpdateOption();
    // Stepping all the way round to the applied option hides the button again.
    if (changeButton)
        changeButton->SetActive(currentOptionIndex != choosenOptionIndex);
}

void OptionSetting::Change() {
    if (choosenOptionIndex < 0 || choosenOptionIndex >= static_cast<int>(options.size()))
        return;
    engine::Settings::Current().SetString(prefName, options[choosenOptionIndex].key);
    currentOptionIndex = choosenOptionIndex;
    UpdateOption();
    if (changeButton)
        changeButton->SetActive(false);
    // Comes after the key is stored, so that the loaded scene can read the new choice.
    if (restartSceneWhenOptionChanged && GameManager::Instance)
        GameManager::Instance->LoadScene(-1);
}

}  // namespace tiltstreak
