#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace engine {

/// What the write-ahead log beside a settings store would bring into it, read as SQLite replays
/// one: the frames up to the last whole commit whose salts and checksums hold. The store stamps
/// its own number into the file header with every commit, so a log can be told to belong to it.
class WriteAheadLog {
public:
    struct Contents {
        /// Whole commits the log holds.
        int commits = 0;
        uint32_t pageSize = 0;
        /// The store number (the header's user version) of the newest first page in those
        /// commits; empty when none of them wrote the first page.
        std::optional<uint32_t> stamp;
    };

    /// The log at `path`; empty when there is none, or nothing in it would be replayed. With
    /// `pages`, also the newest image of each page those commits wrote, by page number.
    static std::optional<Contents> Read(const std::string& path,
                                        std::map<uint32_t, std::string>* pages = nullptr);
    /// The store number in the header of the store file at `path`; 0 when it has none.
    static uint32_t StampOfFile(const std::string& path);
};

}  // namespace engine
