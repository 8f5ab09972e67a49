/*
 * Polls the space key each frame and passes a press on to the object's animator, if it has one.
 */
#include "game/hazards/ClipScript.h"

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"

namespace tiltstreak {

void ClipScript::OnFrame() {
    if (!engine::Input::GetKeyDown(engine::Key::Space))
        return;
    if (auto* animator = Get<engine::Animator>())
        animator->SetTrigger("clip");
}

}  // namespace tiltstreak
