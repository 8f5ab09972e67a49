#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace tiltstreak {

/// A line of text that shows for a moment, then puts back what the label said before (nothing,
/// or a button's caption): a word to the player about what just happened. Sits on an object with
/// a RichText; counts in real seconds, so it goes alike whatever the time scale.
class TimedNotice : public engine::Behaviour {
public:
    /// Real seconds a notice stays.
    float seconds = 2.0f;

    /// Shows `text` for `seconds` from now (again from now, if it is showing).
    void Show(const std::string& text);
    /// Shows the translation of `key`, in capitals where the label's translator writes them.
    void ShowTranslation(const std::string& key);

    void OnFrame() override;

private:
    bool showing = false;
    float hideAt = 0.0f;
    std::string before;
};

}  // namespace tiltstreak
