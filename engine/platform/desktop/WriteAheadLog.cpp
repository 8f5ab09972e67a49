#include "engine/platform/desktop/WriteAheadLog.h"

#include <array>
#include <fstream>
#include <vector>

namespace engine {

namespace {

constexpr size_t headerSize = 32;
constexpr size_t frameHeaderSize = 24;
constexpr uint32_t magicLittleEndian = 0x377f0682;
constexpr uint32_t magicBigEndian = 0x377f0683;
// Where the user version sits in a store's first page (its file header).
constexpr size_t userVersionOffset = 60;

uint32_t BigEndian(const unsigned char* bytes) {
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
           uint32_t{bytes[3]};
}

uint32_t LittleEndian(const unsigned char* bytes) {
    return (uint32_t{bytes[3]} << 24) | (uint32_t{bytes[2]} << 16) | (uint32_t{bytes[1]} << 8) |
           uint32_t{bytes[0]};
}

// SQLite's log checksum: two running sums over 32-bit words, in the byte order the magic names.
struct Checksum {
    bool bigEndian = true;
    uint32_t s0 = 0;
    uint32_t s1 = 0;

    void Add(const unsigned char* bytes, size_t count) {
        for (size_t i = 0; i + 8 <= count; i += 8) {
            const uint32_t x0 = bigEndian ? BigEndian(bytes + i) : LittleEndian(bytes + i);
            const uint32_t x1 = bigEndian ? BigEndian(bytes + i + 4) : LittleEndian(bytes + i + 4);
            s0 += x0 + s1;
            s1 += x1 + s0;
        }
    }
    bool Matches(const unsigned char* stored) const {
        return BigEndian(stored) == s0 && BigEndian(stored + 4) == s1;
    }
};

bool IsPageSize(uint32_t size) {
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

}  // namespace

std::optional<WriteAheadLog::Contents> WriteAheadLog::Read(const std::string& path,
                                                          std::map<uint32_t, std::string>* pages) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, headerSize> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), headerSize))
        return std::nullopt;
    const uint32_t magic = BigEndian(header.data());
    if (magic != magicLittleEndian && magic != magicBigEndian)
        return std::nullopt;
    Checksum sum;
    sum.bigEndian = magic == magicBigEndian;
    sum.Add(header.data(), 24);
    const uint32_t pageSize = BigEndian(header.data() + 8);
    if (!sum.Matches(header.data() + 24) || !IsPageSize(pageSize))
        return std::nullopt;

    Contents contents;
    contents.pageSize = pageSize;
    std::optional<uint32_t> pending;
    // The pages of the commit under way, kept only once it is whole.
    std::map<uint32_t, std::string> open;
    std::vector<unsigned char> frame(frameHeaderSize + pageSize);
    while (in.read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frame.size()))) {
        // A frame of an earlier generation of the log, or a torn one, ends what SQLite replays.
        if (BigEndian(frame.data() + 8) != BigEndian(header.data() + 16) ||
            BigEndian(frame.data() + 12) != BigEndian(header.data() + 20)) {
            break;
        }
        sum.Add(frame.data(), 8);
        sum.Add(frame.data() + frameHeaderSize, pageSize);
        if (!sum.Matches(frame.data() + 16))
            break;
        const uint32_t page = BigEndian(frame.data());
        if (page == 1)
            pending = BigEndian(frame.data() + frameHeaderSize + userVersionOffset);
        if (pages != nullptr) {
            open[page].assign(reinterpret_cast<const char*>(frame.data() + frameHeaderSize),
                              pageSize);
        }
        // Only a commit's last frame says the size of the store after it.
        if (BigEndian(frame.data() + 4) != 0) {
            ++contents.commits;
            if (pending)
                contents.stamp = pending;
            pending.reset();
            for (auto& [number, image] : open)
                (*pages)[number] = std::move(image);
            open.clear();
        }
    }
    if (contents.commits == 0)
        return std::nullopt;
    return contents;
}

uint32_t WriteAheadLog::StampOfFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, userVersionOffset + 4> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size())))
        return 0;
    return BigEndian(header.data() + userVersionOffset);
}

}  // namespace engine
