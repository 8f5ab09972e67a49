/*
 * Builds the pause panel, connects what opens it, and adds the number shown while the run resumes.
 * The PausePanelManager on the panel is the hub: the panel's buttons call its methods, and the
 * HUD's pause button and the PauseShortcut refer to it. The HUD and the player must exist first,
 * because the canvas, pause button, countdown and PlayerScript are taken from them.
 */
#include "game/scenes/run/PausePanel.h"

#include "engine/core/World.h"
#include "engine/ui/UI.h"
#include "game/gameplay/Countdown.h"
#include "game/gameplay/PausePanelButton.h"
#include "game/gameplay/PausePanelManager.h"
#include "game/gameplay/PauseShortcut.h"
#include "game/player/PlayerScript.h"
#include "game/player/TiltCalibration.h"
#include "game/scenes/common/Widgets.h"
#include "game/scenes/run/Hud.h"
#include "game/scenes/run/PanelParts.h"
#include "game/scenes/tables/ThemePalette.h"

namespace tiltstreak {

using engine::Ref;
using engine::SceneObject;
using P = PanelParts;

namespace {

const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};

// Adds two separate listeners, one that pauses and one that plays the button's pulse. Each
// captures a Ref and tests it at the click, so a click after its target is gone does nothing.
void OpenFromPauseButton(SceneObject& pause, PausePanelManager& manager) {
    const Ref<PausePanelManager> ref = manager;
    Widgets::OnClick(pause, [ref] {
        if (ref)
            ref->Pause(true);
    });
    const Ref<PausePanelButton> pulse = pause.Get<PausePanelButton>();
    Widgets::OnClick(pause, [pulse] {
        if (pulse)
            pulse->OnClick();
    });
}

void Calibrate(engine::World& world, SceneObject& button, const Hud& hud, SceneObject& player) {
    auto& calibration = world.CreateObject("TiltCalibration").Add<TiltCalibration>();
    calibration.player = player.Get<PlayerScript>();
    calibration.countdown = hud.countdown;
    calibration.confirmation = Widgets::CaptionNotice(button);
    Widgets::OnClick(button, [ref = Ref<TiltCalibration>(calibration)] {
        if (ref)
            ref->Calibrate();
    });
}

}  // namespace

void PausePanel::Build(engine::World& world, const Hud& hud, SceneObject& player) {
    const ThemePalette palette = ThemePalette::Stored();
    SceneObject* card = nullptr;
    // Frame sets `card`, which is null until then, so the buttons can only be made after this
    // call.
    SceneObject& panel = P::Frame(world, *hud.canvas, "PausePanel", "paused", card);
    auto& manager = panel.Add<PausePanelManager>();
    // The four buttons sit 155 apart and are 130 high, which leaves 25 between neighbours.
    SceneObject& resume = P::Button(world, *card, "ContinueButton", {0, 200}, {560, 130},
                                    "continue", palette.theme, white);
    SceneObject& retry = P::Button(world, *card, "RetryButton", {0, 45}, {560, 130}, "retry",
                                   palette.ink, palette.cream);
    SceneObject& menu = P::Button(world, *card, "MenuButton", {0, -110}, {560, 130}, "menu",
                                  palette.ink, palette.cream);
    SceneObject& calibrate = P::Button(world, *card, "CalibrateButton", {0, -265}, {560, 130},
                                       "calibrate", palette.ink, palette.cream);
    P::Bind(resume, manager, &PausePanelManager::Continue);
    // The list names all four buttons, including the two that Wire does not bind itself, since it
    // also decides which ones wait inactive until the panel opens.
    P::Wire(manager, hud, retry, menu, {&resume, &retry, &menu, &calibrate});
    OpenFromPauseButton(*hud.pauseButton, manager);
    world.CreateObject("PauseShortcut").Add<PauseShortcut>().pausePanel = manager;
    Calibrate(world, calibrate, hud, player);

    // Over the closing panel, where the run's own countdown stands.
    SceneObject& count =
        Widgets::Element(world, *hud.canvas, "ResumeCount", {.size = {600, 400}, .position = {0, 120}});
    manager.resumeCount = Widgets::AddLabel(count, {.fontSize = 280, .bold = true});
    count.Add<engine::Outline>().effectDistance = {0.0f, -8.0f};
    count.SetActive(false);
}

}  // namespace tiltstreak
