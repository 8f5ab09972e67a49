#pragma once

#include <vector>

#include "engine/core/Core.h"

namespace tiltstreak {

/// Shows the dialogue boxes under its object one at a time; moving on plays the shown box's
/// "end" animation first.
class DialogueManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> Boxes;
    int index = 0;

    /// Closes the shown box and shows the next one.
    void Next();
    /// Closes the shown box and hides the whole dialogue.
    void Finish();

    void OnFirstFrame() override;

private:
    engine::Routine NextEnum();
    engine::Routine FinishEnum();
    /// Plays the shown box's "end" animation and waits for it.
    engine::Routine CloseCurrent();
    void Dialogue();
    void Truncate();
};

}  // namespace tiltstreak
