/*
 * Covers the screen with an image in the theme's backdrop colour that fades out as the scene opens
 * and fades back in on the "end" trigger.
 */
#include "game/scenes/common/Transition.h"

#include <memory>

#include "engine/anim/Anim.h"
#include "engine/core/World.h"
#include "engine/ui/UI.h"
#include "game/scenes/common/Widgets.h"
#include "game/scenes/tables/ThemePalette.h"

namespace tiltstreak {

namespace {

// Opens the scene from the backdrop; "end" closes it to the backdrop in as long.
std::shared_ptr<const engine::AnimatorController> Cover() {
    static const auto controller = [] {
        engine::AnimatorControllerBuilder b;
        b.State("open").Clip(engine::AnimationClip("transition_open")
                                 .Alpha("", {{0.0f, 1.0f}, {Transition::seconds, 0.0f}}));
        b.State("end").Clip(engine::AnimationClip("transition_end")
                                .Alpha("", {{0.0f, 0.0f}, {Transition::seconds, 1.0f}}));
        // The trigger is accepted from whichever state is playing, so closing can begin before the
        // opening has finished. It can't re-enter "end", so a second trigger doesn't restart the
        // fade from clear.
        b.AnyState().To("end").OnTrigger("end").CanTransitionToSelf(false);
        return b.Build();
    }();
    return controller;
}

}  // namespace

void Transition::Build(engine::World& world) {
    engine::SceneObject& root = world.CreateObject("TransitionCanvas");
    root.Add<engine::Canvas>().sortingOrder = 50;
    engine::SceneObject& cover = Widgets::Stretched(world, root, "Transition");
    cover.SetTag("Transition");
    cover.Add<engine::Image>(ThemePalette::Stored().backdrop);
    // The clips use an empty path, the animator's own object, so the Animator has to sit beside
    // the Image it fades.
    cover.Add<engine::Animator>(Cover());
}

}  // namespace tiltstreak
