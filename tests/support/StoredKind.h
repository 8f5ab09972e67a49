#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/Settings.h"

namespace testsupport {

/// Stores `text` under `key` in the settings store of `folder`, then marks the row in the file
/// as holding value kind `kind`, as a later version of the game might write one. The store must
/// not be open elsewhere in the process.
inline void StoreWithKind(const std::string& folder, const std::string& key,
                          const std::string& text, unsigned char kind) {
    {
        engine::Settings store(folder);
        store.SetString(key, text);
    }
    // Closing folded the log into the file: the row's key, its kind byte (a string's is 2) and
    // its text stand side by side in the table's page.
    const std::string path = folder + "/settings.db";
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string row = key + '\x02' + text;
    const size_t at = bytes.find(row);
    ASSERT_NE(at, std::string::npos) << "no row of " << key << " in " << path;
    bytes[at + key.size()] = static_cast<char>(kind);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace testsupport
