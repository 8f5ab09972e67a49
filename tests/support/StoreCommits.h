#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace testsupport {

/// The commits in the write-ahead log of the settings store in `folder` since it was last reset:
/// frames of the log's current generation that end a transaction. Read while the store is open (a
/// closing store folds the log back into its file).
inline int StoreCommits(const std::string& folder) {
    std::ifstream in(folder + "/settings.db-wal", std::ios::binary);
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto word = [&](size_t at) {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i)
            value = (value << 8) | static_cast<unsigned char>(log[at + i]);
        return value;
    };
    constexpr size_t headerSize = 32;
    constexpr size_t frameHeaderSize = 24;
    if (log.size() < headerSize)
        return 0;
    const size_t frameSize = frameHeaderSize + word(8);
    int commits = 0;
    for (size_t at = headerSize; at + frameSize <= log.size(); at += frameSize) {
        // Frames left from an earlier generation carry its salts.
        if (word(at + 8) != word(16) || word(at + 12) != word(20))
            break;
        if (word(at + 4) != 0)
            ++commits;
    }
    return commits;
}

}  // namespace testsupport
