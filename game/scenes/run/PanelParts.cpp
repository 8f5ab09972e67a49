/*
 * Builds the pieces a run panel is assembled from and connects them to a PausePanelManager. Frame
 * makes the panel with its backdrop and card, Button fills that card, and Bind and Wire attach the
 * clicks and hand over the objects the manager works on. Two animator controllers, each built once
 * and shared, move everything through the triggers "pause" and "continue". The clips reach their
 * targets by child name, so the names given in Frame must match those in PanelAnimation. Wire
 * comes last, because it needs the finished buttons and their animators.
 */
#include "game/scenes/run/PanelParts.h"

#include <memory>

#include "engine/anim/Anim.h"
#include "engine/ui/UI.h"
#include "game/gameplay/PausePanelButton.h"
#include "game/gameplay/PausePanelManager.h"
#include "game/scenes/common/Widgets.h"
#include "game/scenes/run/Hud.h"
#include "game/scenes/tables/ThemePalette.h"

namespace tiltstreak {

using engine::AnimationClip;
using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Controller = std::shared_ptr<const engine::AnimatorController>;
using W = Widgets;

namespace {

// Scales x and y alike and leaves z at 1, since the panel parts are flat.
Vector3 Uniform(float s) {
    return {s, s, 1.0f};
}

// "pause" opens the panel (its "Dim" and "Card" children), "continue" closes it.
Controller PanelAnimation() {
    // Built on the first call and kept for the program's life; callers share this one const
    // controller.
    static const Controller controller = [] {
        engine::AnimatorControllerBuilder b;
        b.State("closed").Clip(AnimationClip("panel_closed")
                                   .Scale("Card", {{0.0f, Uniform(0.0f)}})
                                   .Alpha("Dim", {{0.0f, 0.0f}}));
        // The card overshoots to 1.08 at 0.18 s and settles at 1.0 by 0.25 s, the moment the
        // backdrop reaches its 0.6 alpha.
        b.State("open").Clip(
            AnimationClip("panel_open")
                .Scale("Card",
                       {{0.0f, Uniform(0.0f)}, {0.18f, Uniform(1.08f)}, {0.25f, Uniform(1.0f)}})
                .Alpha("Dim", {{0.0f, 0.0f}, {0.25f, 0.6f}}));
        // Starts from the values the open clip ends on, scale 1 and alpha 0.6, so a fully opened
        // panel closes without a jump. Change both clips together.
        b.State("close").Clip(AnimationClip("panel_close")
                                  .Scale("Card", {{0.0f, Uniform(1.0f)}, {0.25f, Uniform(0.0f)}})
                                  .Alpha("Dim", {{0.0f, 0.6f}, {0.25f, 0.0f}}));
        // Refusing the self transition keeps a second "pause" from replaying the pop on a panel
        // that is already open.
        b.AnyState().To("open").OnTrigger("pause").CanTransitionToSelf(false);
        b.AnyState().To("close").OnTrigger("continue").CanTransitionToSelf(false);
        // An exit time of 1 lets the whole closing clip play before the panel rests in "closed".
        b.From("close").To("closed").AtExitTime(1.0f);
        return b.Build();
    }();
    return controller;
}

// Pops in when activated; "continue" shrinks it away.
Controller ButtonAnimation() {
    static const Controller controller = [] {
        engine::AnimatorControllerBuilder b;
        b.State("in").Clip(
            AnimationClip("button_in")
                .Scale("", {{0.0f, Uniform(0.0f)}, {0.2f, Uniform(1.1f)}, {0.3f, Uniform(1.0f)}}));
        // This state has no clip: the pop-in is over and nothing is animated until "continue"
        // arrives.
        b.State("shown");
        b.State("out").Clip(
            AnimationClip("button_out").Scale("", {{0.0f, Uniform(1.0f)}, {0.25f, Uniform(0.0f)}}));
        b.From("in").To("shown").AtExitTime(1.0f);
        // Any state may leave on "continue", so a button still popping in is shrunk away too.
        b.AnyState().To("out").OnTrigger("continue").CanTransitionToSelf(false);
        return b.Build();
    }();
    return controller;
}

}  // namespace

SceneObject& PanelParts::Frame(engine::World& world, SceneObject& parent, const std::string& name,
                               const std::string& titleKey, SceneObject*& card) {
    SceneObject& panel = W::Stretched(world, parent, name);
    SceneObject& dim = W::Stretched(world, panel, "Dim");
    // Fully transparent at first; the panel clips drive the alpha, and only the black comes from
    // here.
    dim.Add<engine::Image>(Color(0.0f, 0.0f, 0.0f, 0.0f));
    constexpr Vector2 cardSize{820, 1000};
    card = &W::Element(world, panel, "Card", {.size = cardSize});
    const ThemePalette palette = ThemePalette::Stored();
    card->Add<engine::Image>(W::RoundedBox(cardSize, 96.0f), palette.cream);
    // Matches the "closed" clip, so the card is already at zero size before any clip has been
    // applied.
    card->transform.SetLocalScale({0.0f, 0.0f, 1.0f});
    SceneObject& title =
        W::Element(world, *card, "Title", {.size = {760, 140}, .position = {0, 390}});
    W::AddLabel(title, {.fontSize = 84, .color = palette.ink, .bold = true});
    W::Translate(title, titleKey, true);
    panel.Add<engine::Animator>(PanelAnimation(), true);
    return panel;
}

// The returned object is the outer one, which carries the pop animator that Wire looks up. The
// image, the click handling and the caption live on the inner "Press" object.
SceneObject& PanelParts::Button(engine::World& world, SceneObject& card, const std::string& name,
                                Vector2 position, Vector2 size, const std::string& captionKey,
                                const Color& color, const Color& captionColor) {
    SceneObject& object = W::Element(world, card, name, {.size = size, .position = position});
    object.Add<engine::Animator>(ButtonAnimation(), true);
    SceneObject& press = W::Stretched(world, object, "Press");
    // Drawn at the button's own size, so both ends are round caps as on the menu's buttons.
    press.Add<engine::Image>(W::RoundedBox(size, size.y / 2.0f), color);
    auto& outline = press.Add<engine::Outline>();
    outline.effectColor = Color(0.0f, 0.0f, 0.0f, 0.35f);
    outline.effectDistance = {0.0f, -6.0f};
    auto& button = press.Add<engine::Button>();
    // The listener holds a Ref and tests it on each click, so a click after the pulse component is
    // gone does nothing.
    engine::Ref<PausePanelButton> pulse = press.Add<PausePanelButton>();
    button.onClick.AddListener([pulse] {
        if (pulse)
            pulse->OnClick();
    });
    // With a height of 130 the width delta is -78, so a 560 wide button leaves its caption 482.
    SceneObject& caption = W::Stretched(world, press, "Caption");
    // Clear of the round ends, so a long caption shrinks before it touches them.
    caption.Get<engine::RectTransform>()->sizeDelta.x = -0.6f * size.y;
    W::AddLabel(caption, {.fontSize = 54, .color = captionColor, .bold = true});
    W::Translate(caption, captionKey, true);
    return object;
}

// The action is a member function pointer without arguments, called through a Ref that is tested
// first. An action that takes a parameter, such as Pause, needs its own listener.
void PanelParts::Bind(SceneObject& button, PausePanelManager& manager,
                      void (PausePanelManager::*action)()) {
    engine::Ref<PausePanelManager> ref = manager;
    W::OnClick(button, [ref, action] {
        if (ref)
            (ref.get()->*action)();
    });
}

// Only retry and menu get their actions here; other buttons in the list must be bound by the
// caller. Each listed button needs an Animator on the object passed in, as Button provides.
void PanelParts::Wire(PausePanelManager& manager, const Hud& hud, SceneObject& retry,
                      SceneObject& menu, std::initializer_list<SceneObject*> buttons) {
    Bind(retry, manager, &PausePanelManager::Retry);
    Bind(menu, manager, &PausePanelManager::GoBackMainMenu);
    manager.pauseButton = hud.pauseButton;
    manager.scores = hud.scores;
    for (SceneObject* button : buttons) {
        // The animators are kept in the order of the list, and each is fetched before its button
        // is switched off.
        manager.panelButtons.emplace_back(button->Get<engine::Animator>());
        button->SetActive(false);
    }
}

}  // namespace tiltstreak
