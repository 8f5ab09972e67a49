/*
 * Lets the player speed up or leave a replay on show. Each frame it reads the live input that
 * RunTape sets aside, leaves on Escape, Back, the leave button or the replay's end, and otherwise
 * toggles the tape's fast-forward.
 */
#include "game/replay/ReplayControls.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "game/replay/ReplayViewer.h"
#include "game/replay/RunTape.h"

namespace tiltstreak {

void ReplayControls::OnFrame() {
    RunTape* tape = RunTape::Instance.get();
    if (leaving || tape == nullptr)
        return;
    const engine::InputSnapshot& live = RunTape::LiveInput();
    const bool back = live.pressed[static_cast<size_t>(engine::Key::Escape)] ||
                      live.pressed[static_cast<size_t>(engine::Key::Back)];
    const bool onLeave = live.pointerPressed && leaveButton &&
                         leaveButton->ContainsScreenPoint(live.pointerPosition);
    if (back || onLeave || RunTape::ReplayOver()) {
        // Keeps later frames of this object from asking to leave again.
        leaving = true;
        ReplayViewer::Leave();
        return;
    }
    if (live.pointerPressed && speedButton &&
        speedButton->ContainsScreenPoint(live.pointerPosition)) {
        tape->fastForward = !tape->fastForward;
        if (speedLabel)
            speedLabel->SetText(tape->fastForward ? "4x" : "1x");
    }
}

}  // namespace tiltstreak
