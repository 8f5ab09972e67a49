#pragma once

namespace tiltstreak {

/// How the camera rig follows its target.
enum class CameraState {
    AlwaysTarget = 0,
    AlwaysTargetWithLimit = 1,
    TargetEdgeScrolling = 2,
};

}  // namespace tiltstreak
