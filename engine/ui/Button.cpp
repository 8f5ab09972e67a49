/*
 * Works out whether a button can be clicked and which tint follows from that and its pressed
 * state. On creation it settles on a graphic and sets itself as that graphic's tint source.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable && IsEnabled() && Object().ActiveInHierarchy() &&
           CanvasGroup::EffectiveInteractable(Object());
}

Color Button::CurrentTint() const {
    // Tested before `pressed`, so a button disabled while held shows the disabled tint.
    if (!IsInteractable())
        return disabledColor;
    return pressed ? pressedColor : normalColor;
}

bool Button::Click() {
    if (!IsInteractable())
        return false;
    onClick.Invoke();
    return true;
}

void Button::OnCreate() {
    if (!targetGraphic) {
        if (Image* image = Get<Image>()) {
            targetGraphic = image;
        } else {
            targetGraphic = Get<Graphic>();
        }
    }
    BindTarget();
}

void Button::BindTarget() {
    if (Graphic* graphic = targetGraphic.get())
        graphic->tintSource = this;
}

}  // namespace engine
