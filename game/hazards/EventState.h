#pragma once

namespace tiltstreak {

/// Which contact phases a Collider fires for.
enum class EventState {
    Enter = 0,
    Exit = 1,
    Stay = 2,
    EnterExit = 3,
    EnterStay = 4,
    ExitStay = 5,
    EnterExitStay = 6,
};

}  // namespace tiltstreak
