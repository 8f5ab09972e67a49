#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/text/MyEvent.h"

namespace engine {
class RichText;
}

namespace tiltstreak {

class JellyText;
class ShakeText;
class WobblyText;

/// Types translated sentences into a rich label letter by letter, pausing longer after
/// punctuation, and waits for Space after each. Tags naming "wobbly", "shake" or "jelly" open and
/// close ranges of those effects; every other tag goes to the label whole.
class Writer : public engine::Behaviour {
public:
    std::vector<std::string> sentenceKeys;
    /// Scaled seconds after each typed character.
    float waitBetweenLetters = 0.05f;
    /// Scaled seconds before the first sentence.
    float waitAtTheStart = 0.0f;
    bool writeOnActive = true;
    std::string soundName;
    bool playSound = true;
    bool playSoundEachLetter = false;
    float minPitch = 1.0f;
    float maxPitch = 1.0f;
    engine::Ref<engine::RichText> writerText;
    engine::Ref<WobblyText> wobblyText;
    engine::Ref<ShakeText> shakeText;
    engine::Ref<JellyText> jellyText;
    /// The continue indicator, the child named "Resume".
    engine::Ref<engine::SceneObject> resume;
    MyEvent AfterEvent;
    bool playEvent = true;
    /// Characters followed by four times the pause.
    std::vector<char> stopperChars = {'.', ',', '?', '!'};

    /// The typing run, started by the activation hook.
    engine::Routine Write();
    /// Moves on from a typed sentence as Space does: a phone has no Space key. Ignored while
    /// typing.
    void Continue();

    void OnCreate() override;
    void OnActivate() override;

private:
    /// An effect tag opens or closes its range at `index`; any other tag goes to the label.
    void HandleTag(const std::string& tagName, int index, int& wobblyStartIndex,
                   int& shakeStartIndex, int& jellyStartIndex);
    engine::Routine WaitForContinue();
    bool IsStopper(const std::string& ch) const;

    bool waitingForContinue = false;
    /// The frame in which Continue was last called while waiting.
    uint64_t continueFrame = UINT64_MAX;
};

}  // namespace tiltstreak
