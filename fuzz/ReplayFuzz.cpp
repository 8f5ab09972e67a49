// Replays come from links and files anyone can make: the decoder must refuse what is not one with
// a line, in bounded time, and whatever it accepts must encode back to a replay that reads alike.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "game/replay/ReplayCodec.h"

using tiltstreak::Replay;
using tiltstreak::ReplayCodec;

namespace {

void Check(const std::string& bytes) {
    std::string error;
    const std::optional<Replay> replay = ReplayCodec::Decode(bytes, error);
    if (!replay) {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(error.find('\n') == std::string::npos);
        return;
    }
    FUZZ_CHECK(replay->frames.size() <= Replay::maxFrames);
    FUZZ_CHECK(replay->events.size() <= Replay::maxEvents);
    for (size_t i = 1; i < replay->events.size(); ++i)
        FUZZ_CHECK(replay->events[i - 1].frame <= replay->events[i].frame);
    const std::optional<Replay> again = ReplayCodec::Decode(ReplayCodec::Encode(*replay), error);
    FUZZ_CHECK(again && *again == *replay);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes);
    // The same bytes with a check sum that fits, so the fuzzer reaches the frames' decoder.
    if (bytes.size() >= 8 && bytes.size() <= ReplayCodec::maxBytes) {
        const uint32_t sum =
            ReplayCodec::Checksum(std::string_view(bytes).substr(0, bytes.size() - 4));
        for (int i = 0; i < 4; ++i)
            bytes[bytes.size() - 4 + i] = static_cast<char>((sum >> (8 * i)) & 0xFF);
        Check(bytes);
    }
    // And as a link's text.
    std::string error;
    (void)ReplayCodec::FromText(fuzz::AsText(data, size), error);
    return 0;
}
