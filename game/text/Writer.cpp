#include "game/text/Writer.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/ui/RichText.h"
#include "game/audio/AudioManager.h"
#include "game/text/JellyText.h"
#include "game/text/MultiLang.h"
#include "game/text/ShakeText.h"
#include "game/text/WobblyText.h"

namespace tiltstreak {

namespace {

// What the label holds once `sentence` is typed out: effect tags go, other tags stay for the
// label, and a "<" that no ">" closes ends the typing.
std::string TypedOut(const std::string& sentence) {
    std::string shown;
    size_t at = 0;
    while (at < sentence.size()) {
        if (sentence[at] != '<') {
            shown += sentence[at++];
            continue;
        }
        const size_t close = sentence.find('>', at);
        if (close == std::string::npos)
            break;
        const std::string_view tag(sentence.data() + at, close + 1 - at);
        const bool effect = tag.find("wobbly") != std::string_view::npos ||
                            tag.find("shake") != std::string_view::npos ||
                            tag.find("jelly") != std::string_view::npos;
        if (!effect)
            shown += tag;
        at = close + 1;
    }
    return shown;
}

using GameArchitecture::AudioManager;

// The byte length of the UTF-8 character at `at`, so a letter is typed whole. Only continuation
// bytes join a lead byte: a broken sequence in a language file must not swallow a "<" after it.
size_t CharacterLength(const std::string& text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    size_t length = 1;
    while (length < expected && at + length < text.size() &&
           (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

// The number of characters (not bytes) of a UTF-8 text.
int CharacterCount(const std::string& text) {
    int count = 0;
    for (size_t i = 0; i < text.size(); i += CharacterLength(text, i))
        ++count;
    return count;
}

}  // namespace

void Writer::OnCreate() {
    resume = Object().FindChild("Resume");
    if (writerText) {
        wobblyText = writerText->Get<WobblyText>();
        shakeText = writerText->Get<ShakeText>();
        jellyText = writerText->Get<JellyText>();
    }
}

void Writer::OnActivate() {
    if (writerText)
        writerText->SetText("");
    if (writeOnActive)
        StartRoutine(Write());
}

bool Writer::IsStopper(const std::string& ch) const {
    return ch.size() == 1 &&
           std::find(stopperChars.begin(), stopperChars.end(), ch[0]) != stopperChars.end();
}

engine::Routine Writer::WaitForContinue() {
    resume->SetActive(true);
    waitingForContinue = true;
    // A request counts for its frame, as a key press does, so one tap also passes the final
    // wait that follows the last sentence.
    co_await engine::Until([this] {
        return continueFrame == engine::Time::frameCount() ||
               engine::Input::GetKeyDown(engine::Key::Space);
    });
    waitingForContinue = false;
    resume->SetActive(false);
}

void Writer::Continue() {
    if (waitingForContinue)
        continueFrame = engine::Time::frameCount();
}

void Writer::HandleTag(const std::string& tagName, int index, int& wobblyStartIndex,
                       int& shakeStartIndex, int& jellyStartIndex) {
    TextEffect* effect = nullptr;
    int* openStart = nullptr;
    if (tagName.find("wobbly") != std::string::npos) {
        effect = wobblyText.get();
        openStart = &wobblyStartIndex;
    } else if (tagName.find("shake") != std::string::npos) {
        effect = shakeText.get();
        openStart = &shakeStartIndex;
    } else if (tagName.find("jelly") != std::string::npos) {
        effect = jellyText.get();
        openStart = &jellyStartIndex;
    }
    if (effect == nullptr) {
        writerText->SetText(writerText->GetText() + tagName);
        return;
    }
    if (tagName.find('/') != std::string::npos) {
        effect->AddEndIndex(*openStart, index);
        *openStart = 0;
    } else {
        effect->AddStartIndex(index);
        *openStart = index;
    }
}

engine::Routine Writer::Write() {
    if (!writerText || !wobblyText || !shakeText || !jellyText || !resume) {
        engine::Log::Error("ERROR: Writer " + Object().Name() +
                           " needs a label with the three text effects and a Resume child");
        co_return;
    }
    co_await engine::Seconds(waitAtTheStart);
    for (const std::string& key : sentenceKeys) {
        wobblyText->ResetIndexs();
        shakeText->ResetIndexs();
        jellyText->ResetIndexs();
        writerText->SetText("");
        if (playSound && !playSoundEachLetter && AudioManager::Instance)
            AudioManager::Instance->PlayClip(soundName);

        const std::string sentence = MultiLang::GetTranslation(key);
        // A label that shrinks to fit takes the size of the whole sentence from its first
        // letter, instead of shrinking again while it is typed.
        writerText->SetFitText(TypedOut(sentence));
        std::vector<std::string> tags;
        std::string tagName;
        bool tag = false;
        int wobblyStartIndex = 0;
        int shakeStartIndex = 0;
        int jellyStartIndex = 0;
        // Tag lengths and positions count characters, so ranges count label characters.
        int tagLength = 0;
        int i = 0;
        for (size_t at = 0; at < sentence.size(); ++i) {
            const size_t length = CharacterLength(sentence, at);
            const std::string ch = sentence.substr(at, length);
            at += length;
            if (tag) {
                tagName += ch;
                if (ch == ">") {
                    tag = false;
                    tags.push_back(tagName);
                    tagLength += CharacterCount(tagName);
                    HandleTag(tagName, i + 1 - tagLength, wobblyStartIndex, shakeStartIndex,
                              jellyStartIndex);
                    tagName.clear();
                }
            } else if (ch == "<") {
                tag = true;
                tagName = ch;
            } else {
                if (playSound && playSoundEachLetter && AudioManager::Instance)
                    AudioManager::Instance->PlayClipWithRandomPitch(soundName, minPitch, maxPitch);
                writerText->SetText(writerText->GetText() + ch);
                if (IsStopper(ch)) {
                    co_await engine::Seconds(3.0f * waitBetweenLetters);
                    co_await engine::Seconds(waitBetweenLetters);
                } else {
                    co_await engine::Seconds(waitBetweenLetters);
                }
            }
        }
        co_await WaitForContinue();
    }
    co_await WaitForContinue();
    if (playEvent)
        AfterEvent.Invoke();
}

}  // namespace tiltstreak
