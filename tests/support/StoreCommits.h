#pragma once

#include <string>

#include "engine/platform/desktop/WriteAheadLog.h"

namespace testsupport {

/// The commits in the write-ahead log of the settings store in `folder` since it was last reset.
/// Read while the store is open (a closing store folds the log back into its file).
inline int StoreCommits(const std::string& folder) {
    const auto log = engine::WriteAheadLog::Read(folder + "/settings.db-wal");
    return log ? log->commits : 0;
}

}  // namespace testsupport
