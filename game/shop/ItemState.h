#pragma once

namespace tiltstreak {

/// The state of one shop tile.
enum class ItemState { Locked = 0, Non_Equipped = 1, Equipped = 2 };

}  // namespace tiltstreak
