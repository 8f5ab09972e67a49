#pragma once

#include "engine/core/Core.h"

namespace tiltstreak {

class PausePanelManager;

/// The phone's Back button (Escape on a desktop) opens the pause panel during a run and closes it
/// again; the app pauses through it when it loses focus or goes to the background, and never
/// resumes by itself.
class PauseShortcut : public engine::Behaviour {
public:
    /// The pause panel of the run (scene data).
    engine::Ref<PausePanelManager> pausePanel;

    /// True while a run is under way and its pause button could be pressed.
    bool CanPause() const;
    /// True while the pause panel holds the game paused.
    bool IsPaused() const;
    /// Opens the pause panel as the pause button would; does nothing when the run cannot pause.
    void PauseRun();
    /// The app lost the screen: pauses the run of `world`'s game scene, if one is under way.
    static void AppLeft(const engine::World& world);

    void OnFrame() override;
};

}  // namespace tiltstreak
