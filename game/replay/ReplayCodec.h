#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/replay/Replay.h"

namespace tiltstreak {

/// The replay's file and link forms. The file is a small header (format, version, seed, step,
/// score, sizes), the frames range-coded as changes from the frame before, and a CRC-32 of all of
/// it; the link text is the same bytes in URL-safe base64.
class ReplayCodec {
public:
    /// The format this build writes and reads.
    static constexpr uint8_t format = 1;
    /// No replay this build writes comes near it: anything larger is refused unread.
    static constexpr size_t maxBytes = 256 * 1024;
    /// What a link carries before the text, after the page's address.
    static constexpr std::string_view linkMark = "#replay=";

    static std::string Encode(const Replay& replay);
    /// The replay in `bytes`; nothing, with one line saying why in `error`, for anything damaged,
    /// cut short, too large or not a replay.
    static std::optional<Replay> Decode(std::string_view bytes, std::string& error);

    /// The replay in the file named `fileOrLink` (its bytes or a link in it), or in the link it
    /// is; nothing, with one line in `error`, otherwise.
    static std::optional<Replay> Load(const std::string& fileOrLink, std::string& error);
    /// The replay in what a file holds: its bytes, or a link's text as `FromText` reads it.
    static std::optional<Replay> FromBytesOrText(std::string_view bytesOrText, std::string& error);

    static std::string ToText(const Replay& replay);
    /// Reads a link's text, a whole link (anything up to and including `linkMark` is skipped) or
    /// the text of a file that holds one.
    static std::optional<Replay> FromText(std::string_view text, std::string& error);

    /// The CRC-32 that closes a replay's bytes.
    static uint32_t Checksum(std::string_view bytes);

    static std::string Base64Url(std::string_view bytes);
    static std::optional<std::string> FromBase64Url(std::string_view text);
};

}  // namespace tiltstreak
