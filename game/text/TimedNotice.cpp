/*
 * Swaps a label's text for a notice and puts the old text back at the first frame on or after a
 * real-time deadline, which each Show sets anew.
 */
#include "game/text/TimedNotice.h"

#include "engine/core/Time.h"
#include "engine/ui/RichText.h"
#include "game/text/MultiLang.h"
#include "game/text/TextTranslator.h"

namespace tiltstreak {

void TimedNotice::Show(const std::string& text) {
    if (auto* label = Get<engine::RichText>()) {
        // During a notice the label holds that notice, so saving again would lose the text to
        // restore.
        if (!showing)
            before = label->GetText();
        label->SetText(text);
    }
    showing = true;
    hideAt = engine::Time::realtimeSinceStartup() + seconds;
}

void TimedNotice::ShowTranslation(const std::string& key) {
    std::string text = MultiLang::GetTranslation(key);
    if (const auto* translator = Get<TextTranslator>(); translator && translator->uppercase)
        text = TextTranslator::ToUpper(text);
    Show(text);
}

void TimedNotice::OnFrame() {
    if (!showing || engine::Time::realtimeSinceStartup() < hideAt)
        return;
    showing = false;
    if (auto* label = Get<engine::RichText>())
        label->SetText(before);
}

}  // namespace tiltstreak
