#pragma once

namespace tiltstreak {

/// The axes the camera rig follows.
enum class TrackState {
    XY = 0,
    X = 1,
    Y = 2,
};

}  // namespace tiltstreak
