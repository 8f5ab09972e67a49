#include "engine/platform/desktop/WriteAheadLog.h"

#include <fstream>
#include <string_view>

#include "engine/platform/desktop/StoreFileFormat.h"

namespace engine {

namespace {

constexpr size_t headerSize = 32;
constexpr size_t frameHeaderSize = 24;
constexpr uint32_t magicLittleEndian = 0x377f0682;
constexpr uint32_t magicBigEndian = 0x377f0683;
// Where the user version sits in a store's first page (its file header).
constexpr size_t userVersionOffset = 60;

// Every number of the log's headers is four bytes, big-endian.
uint32_t BigEndian(std::string_view bytes, size_t at) {
    return StoreFileFormat::BigEndian(bytes, at);
}

uint32_t LittleEndian(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 4; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// SQLite's log checksum: two running sums over 32-bit words, in the byte order the magic names.
struct Checksum {
    bool bigEndian = true;
    uint32_t s0 = 0;
    uint32_t s1 = 0;

    uint32_t Word(std::string_view bytes, size_t at) const {
        return bigEndian ? BigEndian(bytes, at) : LittleEndian(bytes, at);
    }
    void Add(std::string_view bytes) {
        for (size_t i = 0; i + 8 <= bytes.size(); i += 8) {
            s0 += Word(bytes, i) + s1;
            s1 += Word(bytes, i + 4) + s0;
        }
    }
    bool Matches(std::string_view bytes, size_t at) const {
        return BigEndian(bytes, at) == s0 && BigEndian(bytes, at + 4) == s1;
    }
};

}  // namespace

std::optional<WriteAheadLog::Contents> WriteAheadLog::Read(const std::string& path,
                                                          std::map<uint32_t, std::string>* pages) {
    std::ifstream in(path, std::ios::binary);
    std::string header(headerSize, '\0');
    if (!in.read(header.data(), headerSize))
        return std::nullopt;
    const uint32_t magic = BigEndian(header, 0);
    if (magic != magicLittleEndian && magic != magicBigEndian)
        return std::nullopt;
    Checksum sum;
    sum.bigEndian = magic == magicBigEndian;
    sum.Add(std::string_view(header).substr(0, 24));
    const uint32_t pageSize = BigEndian(header, 8);
    if (!sum.Matches(header, 24) || !StoreFileFormat::IsPageSize(pageSize))
        return std::nullopt;

    Contents contents;
    contents.pageSize = pageSize;
    std::optional<uint32_t> pending;
    // The pages of the commit under way, kept only once it is whole.
    std::map<uint32_t, std::string> open;
    std::string frame(frameHeaderSize + pageSize, '\0');
    while (in.read(frame.data(), static_cast<std::streamsize>(frame.size()))) {
        // A frame of an earlier generation of the log, or a torn one, ends what SQLite replays.
        if (BigEndian(frame, 8) != BigEndian(header, 16) ||
            BigEndian(frame, 12) != BigEndian(header, 20)) {
            break;
        }
        const std::string_view content = std::string_view(frame).substr(frameHeaderSize);
        sum.Add(std::string_view(frame).substr(0, 8));
        sum.Add(content);
        if (!sum.Matches(frame, 16))
            break;
        const uint32_t page = BigEndian(frame, 0);
        if (page == 1)
            pending = BigEndian(content, userVersionOffset);
        if (pages != nullptr)
            open[page].assign(content);
        // Only a commit's last frame says the size of the store after it.
        if (BigEndian(frame, 4) != 0) {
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
    std::string header(userVersionOffset + 4, '\0');
    if (!in.read(header.data(), static_cast<std::streamsize>(header.size())))
        return 0;
    return BigEndian(header, userVersionOffset);
}

}  // namespace engine
