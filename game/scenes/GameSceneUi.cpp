/*
 * Builds the run's screen as a tree of scene objects and returns references to the parts that
 * other code fills or binds. One Parts value travels through the builders: the HUD builder stores
 * the score animator and the pause button in it, and the pause and death panels read both, so the
 * HUD has to be built first. The two panels share the same frame, button and wiring helpers and
 * differ in content. Click listeners capture an engine::Ref and test it before use, so a click
 * does nothing once its target is gone. The closing transition lives on a canvas of its own.
 */
#include "game/scenes/GameSceneUi.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteArt.h"
#include "engine/ui/UI.h"
#include "game/core/GameManager.h"
#include "game/gameplay/Countdown.h"
#include "game/gameplay/DiePanel.h"
#include "game/gameplay/PausePanelButton.h"
#include "game/gameplay/PausePanelManager.h"
#include "game/scenes/GameSceneAnimations.h"
#include "game/scenes/common/Widgets.h"
#include "game/scenes/run/DebugPanel.h"
#include "game/scenes/run/TutorialDialogue.h"
#include "game/scenes/tables/ThemePalette.h"
#include "game/text/TextTranslator.h"

namespace tiltstreak {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::World;
using W = Widgets;

namespace {

const Color rewardColor = Color::FromBytes(0xFF, 0xD1, 0x66);
const Color barColor = Color::FromBytes(0x5E, 0xE6, 0xB0);
const Color white{1.0f, 1.0f, 1.0f, 1.0f};

// Drawn once and shared by both panels. It is exactly half the card's 820 x 1000, so stretching it
// to the card keeps the corners round.
const engine::Sprite& CardShape() {
    static const engine::Sprite sprite = engine::SpriteArt::RoundedBox(410, 500, 48);
    return sprite;
}

const engine::Sprite& BarShape() {
    static const engine::Sprite sprite = engine::SpriteArt::RoundedBox(90, 48, 22);
    return sprite;
}

// A rounded button with a translated caption. The panel animation scales the outer object and
// the press pulse the inner "Press" object, so the two never fight over one scale.
SceneObject& PanelButton(World& world, const std::string& name, SceneObject& parent,
                         Vector2 position, Vector2 size, const std::string& captionKey,
                         const Color& color, const Color& captionColor) {
    SceneObject& object = W::Element(world, parent, name, {.size = size, .position = position});
    // Wire looks this animator up on the outer object, so it must not move to the inner one.
    object.Add<engine::Animator>(GameSceneAnimations::PanelButton(), true);
    SceneObject& press = W::Stretched(world, object, "Press");
    // Drawn at the button's own size, so both ends are round caps as on the menu's buttons.
    press.Add<engine::Image>(W::RoundedBox(size, size.y / 2.0f), color);
    auto& outline = press.Add<engine::Outline>();
    outline.effectColor = Color(0.0f, 0.0f, 0.0f, 0.35f);
    outline.effectDistance = {0.0f, -6.0f};
    auto& button = press.Add<engine::Button>();
    engine::Ref<PausePanelButton> pulse = press.Add<PausePanelButton>();
    button.onClick.AddListener([pulse] {
        if (pulse)
            pulse->OnClick();
    });
    SceneObject& caption = W::Stretched(world, press, "Caption");
    // Clear of the round ends, so a long caption shrinks before it touches them.
    caption.Get<engine::RectTransform>()->sizeDelta.x = -0.6f * size.y;
    W::AddLabel(caption, {.fontSize = 54, .color = captionColor, .bold = true});
    W::Translate(caption, captionKey, true);
    return object;
}

// The shared frame of both panels: a dimmed backdrop and a card that the panel animation scales.
SceneObject& PanelFrame(World& world, const std::string& name, SceneObject& parent,
                        const std::string& titleKey, SceneObject*& card) {
    // Returns the panel's root and hands the card out through the last parameter. Contents belong
    // on the card, so that they scale with it.
    SceneObject& panel = W::Stretched(world, parent, name);
    SceneObject& dim = W::Stretched(world, panel, "Dim");
    // The dim starts at alpha 0 and the card at scale 0, so an unopened panel shows nothing
    // although its root stays active.
    dim.Add<engine::Image>(Color(0.0f, 0.0f, 0.0f, 0.0f));
    card = &W::Element(world, panel, "Card", {.size = {820, 1000}});
    const ThemePalette palette = ThemePalette::Stored();
    card->Add<engine::Image>(CardShape(), palette.cream);
    card->transform.SetLocalScale({0.0f, 0.0f, 1.0f});
    SceneObject& title =
        W::Element(world, *card, "Title", {.size = {760, 140}, .position = {0, 390}});
    W::AddLabel(title, {.fontSize = 84, .color = palette.ink, .bold = true});
    W::Translate(title, titleKey, true);
    panel.Add<engine::Animator>(GameSceneAnimations::Panel(), true);
    return panel;
}

// Takes any PausePanelManager method without arguments as a pointer to member, so the buttons of
// both panels share one guarded listener.
void Bind(SceneObject& button, PausePanelManager& manager, void (PausePanelManager::*action)()) {
    engine::Ref<PausePanelManager> ref = manager;
    W::OnClick(button, [ref, action] {
        if (ref)
            (ref.get()->*action)();
    });
}

// Both panels retry and go back to the menu, hide the pause button and lift the score; their
// buttons wait inactive until the panel opens.
void Wire(PausePanelManager& manager, const GameSceneUi::Parts& parts, SceneObject& retry,
          SceneObject& menu, std::initializer_list<SceneObject*> buttons) {
    Bind(retry, manager, &PausePanelManager::Retry);
    Bind(menu, manager, &PausePanelManager::GoBackMainMenu);
    manager.pauseButton = parts.pauseButton;
    manager.scores = parts.scores;
    // The manager keeps the animators, not the objects, in the order of the list, which both
    // callers give from the top of the card down.
    for (SceneObject* button : buttons) {
        manager.panelButtons.emplace_back(button->Get<engine::Animator>());
        button->SetActive(false);
    }
}

void BuildHud(World& world, SceneObject& hud, const std::string& steerKey,
              GameSceneUi::Parts& parts) {
    SceneObject& display = W::Element(
        world, hud, "ScoreDisplay", {.size = {600, 220}, .position = {0, -210}, .anchor = W::top});
    parts.scores = display.Add<engine::Animator>(GameSceneAnimations::ScoreDisplay(), true);
    SceneObject& score = W::Stretched(world, display, "Score");
    parts.scoreText = W::AddLabel(score, {.fontSize = 150, .bold = true});
    score.Add<engine::Outline>().effectDistance = {0.0f, -6.0f};
    // On the inner object, while the display's animator sits on the outer one, so the two
    // animations work on separate transforms.
    score.Add<engine::Animator>(GameSceneAnimations::ScorePop());

    SceneObject& bars =
        W::Element(world, hud, "HealthBars",
                   {.size = {360, 80}, .position = {230, -120}, .anchor = W::topLeft});
    // x runs -110, 0, 110: bars 90 wide with gaps of 20, taking 310 of the holder's 360 units.
    // Index 0 of healthBars is the leftmost bar.
    for (int i = 0; i < 3; ++i) {
        SceneObject& bar = W::Element(
            world, bars, "Bar" + std::to_string(i),
            {.size = {90, 48}, .position = {-110.0f + 110.0f * static_cast<float>(i), 0}});
        bar.Add<engine::Image>(BarShape(), barColor);
        bar.Add<engine::Outline>().effectDistance = {0.0f, -4.0f};
        parts.healthBars.emplace_back(bar.Add<engine::Animator>(GameSceneAnimations::HealthBar()));
    }

    SceneObject& pause =
        W::Element(world, hud, "PauseButton",
                   {.size = {140, 140}, .position = {-120, -120}, .anchor = W::topRight});
    // Opaque: a hazard passing under it must not tint it.
    pause.Add<engine::Image>(engine::SpriteArt::Circle(140), white);
    // No click action yet: the pause manager does not exist until BuildPausePanel, which adds the
    // listeners.
    pause.Add<engine::Button>();
    pause.Add<PausePanelButton>();
    for (float x : {-18.0f, 18.0f}) {
        SceneObject& stripe =
            W::Element(world, pause, "Stripe", {.size = {18, 56}, .position = {x, 0}});
        stripe.Add<engine::Image>(ThemePalette::Stored().ink);
    }
    parts.pauseButton = pause;

    SceneObject& countdown =
        W::Element(world, hud, "Countdown", {.size = {600, 400}, .position = {0, 120}});
    W::AddLabel(countdown, {.fontSize = 280, .bold = true});
    countdown.Add<engine::Outline>().effectDistance = {0.0f, -8.0f};
    countdown.Add<Countdown>().sfxName = "countdown";
    countdown.Add<engine::Animator>(GameSceneAnimations::CountdownTick());
    // Inactive once it is fully assembled; whoever starts the countdown has to activate it through
    // parts.countdown.
    countdown.SetActive(false);
    parts.countdown = countdown;

    parts.tutorial = TutorialDialogue::Build(world, hud, steerKey);
    parts.debugPanel = DebugPanel::Build(world, hud);
}

// Expects parts.pauseButton and parts.scores from BuildHud. The four buttons are 130 high and 155
// apart, from 200 down to -265, which leaves gaps of 25.
void BuildPausePanel(World& world, SceneObject& canvas, GameSceneUi::Parts& parts) {
    const ThemePalette palette = ThemePalette::Stored();
    SceneObject* card = nullptr;
    SceneObject& panel = PanelFrame(world, "PausePanel", canvas, "paused", card);
    auto& manager = panel.Add<PausePanelManager>();
    SceneObject& resume = PanelButton(world, "ContinueButton", *card, {0.0f, 200.0f},
                                      {560.0f, 130.0f}, "continue", palette.theme, white);
    SceneObject& retry = PanelButton(world, "RetryButton", *card, {0.0f, 45.0f}, {560.0f, 130.0f},
                                     "retry", palette.ink, palette.cream);
    SceneObject& menu = PanelButton(world, "MenuButton", *card, {0.0f, -110.0f}, {560.0f, 130.0f},
                                    "menu", palette.ink, palette.cream);
    SceneObject& calibrate = PanelButton(world, "CalibrateButton", *card, {0.0f, -265.0f},
                                         {560.0f, 130.0f}, "calibrate", palette.ink, palette.cream);
    Bind(resume, manager, &PausePanelManager::Continue);
    // Calibrate joins the list so that it hides and animates with the others, but it gets no
    // action here, only its place in parts.
    Wire(manager, parts, retry, menu, {&resume, &retry, &menu, &calibrate});
    parts.calibrateButton = calibrate;
    parts.pausePanel = manager;
    engine::Ref<PausePanelManager> ref = manager;

    SceneObject& pause = *parts.pauseButton;
    W::OnClick(pause, [ref] {
        if (ref)
            ref->Pause(true);
    });
    // The HUD button is not made by PanelButton, so the pulse that helper wires for its buttons
    // has to be connected here by hand.
    engine::Ref<PausePanelButton> pulse = pause.Get<PausePanelButton>();
    W::OnClick(pause, [pulse] {
        if (pulse)
            pulse->OnClick();
    });
}

// Uses the same manager type as the pause panel, but binds no button to Continue.
void BuildDiePanel(World& world, SceneObject& canvas, GameSceneUi::Parts& parts) {
    const ThemePalette palette = ThemePalette::Stored();
    SceneObject* card = nullptr;
    SceneObject& panel = PanelFrame(world, "DiePanel", canvas, "game_over", card);
    auto& manager = panel.Add<PausePanelManager>();
    // The title is found by the name PanelFrame gave it, so the two strings must stay equal.
    panel.Add<DiePanel>().dieText = card->FindChild("Title")->Get<engine::RichText>();

    SceneObject& high =
        W::Element(world, *card, "HighScore", {.size = {760, 100}, .position = {0, 270}});
    parts.highScoreText =
        W::AddLabel(high, {.fontSize = 60, .color = palette.highlight, .bold = true});
    high.SetActive(false);
    SceneObject& summary =
        W::Element(world, *card, "RunSummary", {.size = {760, 70}, .position = {0, 205}});
    parts.summaryText = W::AddLabel(summary, {.fontSize = 40, .color = palette.ink});
    SceneObject& doubled =
        W::Element(world, *card, "DoubleCoinText", {.size = {760, 50}, .position = {0, 148}});
    parts.doubleCoinText = W::AddLabel(doubled, {.fontSize = 36, .color = palette.highlight});
    W::Translate(doubled, "double_coin_taken");
    doubled.SetActive(false);

    // Neither reward button gets an action here; both are only listed for hiding and animation and
    // passed on through parts.
    SceneObject& coinReward =
        PanelButton(world, "CoinRewardButton", *card, {0.0f, 60.0f}, {600.0f, 130.0f},
                    "double_coin", rewardColor, palette.ink);
    SceneObject& reviveReward = PanelButton(world, "ReviveRewardButton", *card, {0.0f, -100.0f},
                                            {600.0f, 130.0f}, "revive", rewardColor, palette.ink);
    SceneObject& retry = PanelButton(world, "RetryButton", *card, {-150.0f, -290.0f},
                                     {280.0f, 130.0f}, "retry", palette.ink, palette.cream);
    SceneObject& menu = PanelButton(world, "MenuButton", *card, {150.0f, -290.0f}, {280.0f, 130.0f},
                                    "menu", palette.ink, palette.cream);
    Wire(manager, parts, retry, menu, {&coinReward, &reviveReward, &retry, &menu});
    parts.diePanel = manager;
    parts.coinRewardButton = coinReward;
    parts.reviveRewardButton = reviveReward;
}

// A separate canvas with sorting order 50 puts the cover above canvases of a lower order.
void BuildTransition(World& world) {
    SceneObject& root = world.CreateObject("TransitionCanvas");
    root.Add<engine::Canvas>().sortingOrder = 50;
    SceneObject& cover = W::Stretched(world, root, "Transition");
    // The cover is left out of Parts, so this tag is the handle by which it can be found.
    cover.SetTag("Transition");
    cover.Add<engine::Image>(ThemePalette::Stored().backdrop);
    cover.Add<engine::Animator>(GameSceneAnimations::Transition());
}

}  // namespace

void GameSceneUi::BuildTransition(World& world) {
    // The qualified name is needed: inside the member, a plain BuildTransition would find the
    // member itself and recurse without end.
    tiltstreak::BuildTransition(world);
}

GameSceneUi::Parts GameSceneUi::Build(World& world, const std::string& steerKey) {
    Parts parts;
    SceneObject& canvas = world.CreateObject("Canvas");
    canvas.Add<engine::Canvas>();
    parts.canvasRoot = canvas;
    // The HUD has a root of its own beside the panels, so hiding hudRoot leaves the panels
    // visible.
    SceneObject& hud = W::Stretched(world, canvas, "HUD");
    parts.hudRoot = hud;
    BuildHud(world, hud, steerKey, parts);
    BuildPausePanel(world, canvas, parts);
    BuildDiePanel(world, canvas, parts);
    BuildTransition(world);
    return parts;
}

}  // namespace tiltstreak
