/*
 * Steps through the child objects in order, with `index` naming the shown box. Next and Finish
 * start routines that both wait for CloseCurrent before they hide anything, so the closing
 * animation stays visible. Dialogue hides all boxes before it shows one, which keeps a single box
 * on screen.
 */
#include "game/text/DialogueManager.h"

#include "engine/anim/Animator.h"

namespace tiltstreak {

void DialogueManager::OnFirstFrame() {
    for (engine::SceneObject* child : Object().Children())
        Boxes.emplace_back(child);
    Dialogue();
}

void DialogueManager::Next() {
    StartRoutine(NextEnum());
}

void DialogueManager::Finish() {
    StartRoutine(FinishEnum());
}

engine::Routine DialogueManager::CloseCurrent() {
    // With no box or no animator there is nothing to wait for, and the caller goes straight on.
    if (index < 0 || index >= static_cast<int>(Boxes.size()) || !Boxes[index])
        co_return;
    engine::Animator* anim = Boxes[index]->Get<engine::Animator>();
    if (anim == nullptr)
        co_return;
    anim->SetTrigger("end");
    co_await engine::Seconds(anim->CurrentStateLength(0));
}

engine::Routine DialogueManager::NextEnum() {
    co_await CloseCurrent();
    // Moves on after the wait, since CloseCurrent needs the old index. Past the last box, Dialogue
    // hides all and shows none.
    index = index + 1;
    Dialogue();
}

engine::Routine DialogueManager::FinishEnum() {
    co_await CloseCurrent();
    Truncate();
    Object().SetActive(false);
}

void DialogueManager::Dialogue() {
    Truncate();
    if (index >= 0 && index < static_cast<int>(Boxes.size()) && Boxes[index])
        Boxes[index]->SetActive(true);
}

void DialogueManager::Truncate() {
    for (const engine::Ref<engine::SceneObject>& box : Boxes) {
        if (box)
            box->SetActive(false);
    }
}

}  // namespace tiltstreak
