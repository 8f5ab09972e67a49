#pragma once

#include <cstdint>

namespace tiltstreak {

/// The value type of a settings-store entry edited from the developer panel.
enum class StoredValueKind : int32_t {
    Int = 0,
    Float = 1,
    String = 2,
};

}  // namespace tiltstreak
