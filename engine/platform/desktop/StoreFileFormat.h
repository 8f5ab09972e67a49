#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

/// What the readers of a store file's own bytes (SettingsRecovery, TablePages, WriteAheadLog)
/// share of SQLite's file format. Inline: a log's checksum reads every word of it.
class StoreFileFormat {
public:
    /// The `width`-byte big-endian number at `at`; the bytes must be there.
    static uint32_t BigEndian(std::string_view bytes, size_t at, size_t width = 4) {
        uint32_t value = 0;
        for (size_t i = 0; i < width; ++i)
            value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
        return value;
    }
    /// A page size SQLite can write: a power of two from 512 to 65536.
    static bool IsPageSize(uint32_t size) {
        return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
    }
};

}  // namespace engine
