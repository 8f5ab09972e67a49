#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class Graphic;

/// Settings of a new button: whether it takes presses and its tints (multiplied into the target
/// graphic's colour).
struct ButtonDef {
    bool interactable = true;
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

/// A pressable UI element. A pointer press inside its rectangle clicks it when it is the topmost
/// interactable button there and every canvas group above it lets rays through and is
/// interactable. It tints its target graphic: normal, pressed while the pointer that pressed it
/// is held, disabled while it cannot be clicked.
class Button : public Behaviour {
public:
    Button() : Button(ButtonDef{}) {}
    explicit Button(const ButtonDef& def)
        : interactable(def.interactable),
          normalColor(def.normalColor),
          pressedColor(def.pressedColor),
          disabledColor(def.disabledColor) {}

    bool interactable = true;
    /// Listeners run in bind order on each click.
    Event onClick;
    /// The graphic tinted by the button's state; the Image on the same object when left empty
    /// at creation.
    Ref<Graphic> targetGraphic;
    Color normalColor;
    Color pressedColor;
    Color disabledColor;

    /// Own flag, enabled, active, and every canvas group above interactable.
    bool IsInteractable() const;
    /// True from the press that clicked it until the pointer is released.
    bool IsPressed() const { return pressed; }
    /// The tint for the current state.
    Color CurrentTint() const;
    /// Clicks the button as a press would, when it is interactable; returns whether it did.
    bool Click();

    void OnCreate() override;

private:
    friend class UiSystem;
    void BindTarget();
    bool pressed = false;
};

}  // namespace engine
