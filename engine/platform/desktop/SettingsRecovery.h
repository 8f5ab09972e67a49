#pragma once

#include <string>
#include <vector>

#include "engine/platform/detail/SettingsStore.h"

namespace engine {

/// Reads back what a settings store file still holds when it cannot be used as it is: a damaged
/// file about to be moved aside, or a healthy one in a folder the game may only read. The file is
/// never written.
class SettingsRecovery {
public:
    /// One entry as the store keeps it.
    struct Row {
        std::string key;
        SettingValue value;
    };

    /// Every entry of the store file at `path` that still reads, each key once. A file whose
    /// header is damaged is read through a repaired copy of the header kept in memory.
    static std::vector<Row> ReadableRows(const std::string& path);
};

}  // namespace engine
