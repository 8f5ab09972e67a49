/*
 * Turns a run into compact bytes or link text and back, and refuses input whose parts do not
 * agree. Encode writes a plain header, then the frames as changes coded with adaptive models, then
 * a check sum; Decode checks size, mark, format and sum before it reads the fields in that same
 * order. The two frame loops must use the same models in the same sequence, since each coded value
 * depends on what the models have already seen. The text functions wrap the byte functions, so a
 * readable replay ends up in Decode whether it came as a file or a link. Failures come back as an
 * empty result with a line in `error`.
 */
#include "game/replay/ReplayCodec.h"

#include <array>
#include <cmath>
#include <cstring>

#include "engine/platform/FileReader.h"
#include "game/replay/RangeCoder.h"

namespace tiltstreak {

namespace {

constexpr char magic[3] = {'T', 'S', 'R'};
// Encode cuts a longer version to this many bytes and Decode refuses a longer one, so both sides
// depend on the same limit.
constexpr size_t maxVersion = 64;

// The table holds the result of eight shift steps for each byte value; it is built on the first
// call and then each input byte costs one lookup. The start value and final inversion are those of
// the common CRC-32, so "123456789" gives 0xCBF43926.
uint32_t Crc32(std::string_view bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (const char b : bytes)
        crc = table[(crc ^ static_cast<uint8_t>(b)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Seven bits go into each byte, lowest first, and the top bit says that more follow. 300 becomes
// 0xAC 0x02: its low seven bits are 0x2C, marked with 0x80, and 300 >> 7 is 2. Zero still takes
// one byte.
void PutVarint(std::string& out, uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<char>((v & 0x7F) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}

// Writes the low byte first whatever the machine's own byte order, so 0x1234 in two bytes is 0x34
// 0x12.
void PutFixed(std::string& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Reads the header's fields in order; the first failure sticks.
struct Reader {
    std::string_view bytes;
    // Stays at or below bytes.size(): each read checks before it moves. Fixed and Take rely on
    // this, since their subtraction would otherwise wrap to a huge length.
    size_t at = 0;
    bool ok = true;

    uint64_t Varint() {
        uint64_t v = 0;
        // Ten bytes at most, with shifts from 0 to 63; a tenth byte that still asks for more is a
        // failure, so a run of marked bytes cannot push the shift past 64 bits.
        for (int shift = 0; shift < 64; shift += 7) {
            if (at >= bytes.size()) {
                ok = false;
                return 0;
            }
            const uint8_t b = static_cast<uint8_t>(bytes[at++]);
            v |= static_cast<uint64_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0)
                return v;
        }
        ok = false;
        return 0;
    }
    uint64_t Fixed(int n) {
        if (bytes.size() - at < static_cast<size_t>(n)) {
            ok = false;
            return 0;
        }
        uint64_t v = 0;
        for (int i = 0; i < n; ++i)
            v |= static_cast<uint64_t>(static_cast<uint8_t>(bytes[at++])) << (8 * i);
        return v;
    }
    // The view points into `bytes` and copies nothing, so it holds good as long as the input does.
    // Comparing against the remaining length, rather than adding `n` to `at`, keeps a huge `n`
    // from overflowing.
    std::string_view Take(uint64_t n) {
        if (bytes.size() - at < n) {
            ok = false;
            return {};
        }
        const std::string_view part = bytes.substr(at, n);
        at += n;
        return part;
    }
};

// One set of adaptive models per field, the same on both sides.
struct Models {
    // Coded as true when the frame time differs from the frame before; the time itself follows
    // just in that case.
    RangeCoder::Bit dtSame;
    RangeCoder::Number dt;
    // True when either axis changed; both changes follow then, even if one of them is 0.
    RangeCoder::Bit steerSame;
    RangeCoder::Number steerX;
    RangeCoder::Number steerY;
    RangeCoder::Bit hasEvents;
    // Holds the number of events less one, since hasEvents has already said there is at least one.
    RangeCoder::Number eventCount;
    RangeCoder::Number kind;
    RangeCoder::Number pointX;
    RangeCoder::Number pointY;
};

bool HasPoint(ReplayEventKind kind) {
    return kind == ReplayEventKind::PointerDown;
}

// Codes each frame against the one before, starting from an all-zero frame. Dt ticks of 0, 0, 167
// give the flags false, false, true and then the value 167. A frame with the same time, the same
// steering and no events costs just three flags. The events must be in frame order, because `next`
// moves forward through them once.
std::string EncodeFrames(const Replay& replay) {
    Models m;
    RangeCoder::Encoder out;
    ReplayFrame last;
    size_t next = 0;
    const auto& events = replay.events;
    for (uint32_t i = 0; i < replay.frames.size(); ++i) {
        const ReplayFrame& f = replay.frames[i];
        out.Put(m.dtSame, f.dtTicks != last.dtTicks);
        if (f.dtTicks != last.dtTicks)
            out.Put(m.dt, f.dtTicks);
        const bool steered = f.steerX != last.steerX || f.steerY != last.steerY;
        out.Put(m.steerSame, steered);
        if (steered) {
            out.Put(m.steerX, ZigZag(f.steerX - last.steerX));
            out.Put(m.steerY, ZigZag(f.steerY - last.steerY));
        }
        last = f;
        size_t end = next;
        while (end < events.size() && events[end].frame == i)
            ++end;
        out.Put(m.hasEvents, end != next);
        if (end == next)
            continue;
        // Three events in a frame are written as 2.
        out.Put(m.eventCount, static_cast<uint32_t>(end - next - 1));
        for (; next < end; ++next) {
            const ReplayEvent& e = events[next];
            out.Put(m.kind, static_cast<uint32_t>(e.kind) - 1);
            if (HasPoint(e.kind)) {
                out.Put(m.pointX, e.x);
                out.Put(m.pointY, e.y);
            }
        }
    }
    return out.Finish();
}

// Mirrors EncodeFrames, read for write. The caller has to bound both counts first, because they
// size the reserves below. On failure `replay` is left partly filled, so it must be dropped.
bool DecodeFrames(std::string_view payload, uint32_t frameCount, uint32_t eventCount,
                  Replay& replay, std::string& error) {
    Models m;
    RangeCoder::Decoder in(payload);
    ReplayFrame last;
    replay.frames.reserve(frameCount);
    replay.events.reserve(eventCount);
    const auto fail = [&error](const char* why) {
        error = why;
        return false;
    };
    for (uint32_t i = 0; i < frameCount; ++i) {
        ReplayFrame f = last;
        uint32_t v = 0;
        if (in.Get(m.dtSame)) {
            // The encoder writes a time after a true flag just when it changed, so a repeated
            // value means the data did not come from it. 0 is allowed here: it is the way back to
            // the replay's fixed step.
            if (!in.Get(m.dt, v) || v > 0xFFFF || v == last.dtTicks)
                return fail("a frame time is out of range");
            f.dtTicks = static_cast<uint16_t>(v);
        }
        if (in.Get(m.steerSame)) {
            uint32_t dx = 0, dy = 0;
            if (!in.Get(m.steerX, dx) || !in.Get(m.steerY, dy))
                return fail("a steering change is out of range");
            // Added up in 32 bits so that a sum beyond the 16-bit range can be seen and refused
            // before the cast narrows it.
            const int32_t x = last.steerX + UnZigZag(dx);
            const int32_t y = last.steerY + UnZigZag(dy);
            if (x < INT16_MIN || x > INT16_MAX || y < INT16_MIN || y > INT16_MAX)
                return fail("a steering change is out of range");
            f.steerX = static_cast<int16_t>(x);
            f.steerY = static_cast<int16_t>(y);
        }
        replay.frames.push_back(f);
        last = f;
        if (in.Get(m.hasEvents)) {
            uint32_t count = 0;
            // `count` is one less than the events to come, hence >= and not >. With 5 announced
            // and 3 read, 2 remain: a count of 1 passes and a count of 2 is refused. The
            // subtraction cannot wrap, as this test keeps the list within eventCount.
            if (!in.Get(m.eventCount, count) || count >= eventCount - replay.events.size())
                return fail("it holds more events than its header says");
            for (uint32_t k = 0; k <= count; ++k) {
                uint32_t kind = 0;
                // Kinds are stored less one, so 0 to 9 are accepted and become 1 to 10, the values
                // of the enum.
                if (!in.Get(m.kind, kind) || kind >= replayEventKinds)
                    return fail("an event of an unknown kind");
                ReplayEvent e;
                e.frame = i;
                e.kind = static_cast<ReplayEventKind>(kind + 1);
                if (HasPoint(e.kind)) {
                    uint32_t x = 0, y = 0;
                    if (!in.Get(m.pointX, x) || !in.Get(m.pointY, y) || x > 0xFFFF || y > 0xFFFF)
                        return fail("a press lies outside any screen");
                    e.x = static_cast<uint16_t>(x);
                    e.y = static_cast<uint16_t>(y);
                }
                replay.events.push_back(e);
            }
        }
        // Tested on each frame so that a short payload stops here and does not go on filling
        // frames up to the count in the header.
        if (in.Overrun())
            return fail("it is cut short");
    }
    if (replay.events.size() != eventCount)
        return fail("it holds fewer events than its header says");
    return true;
}

}  // namespace

// The layout is mark, format byte, version length and text, seed, step, two clocks, flags, day,
// score, frame count, event count, payload length, payload, check sum. Decode reads by position,
// so any change to this order or to a field's width makes a different format.
std::string ReplayCodec::Encode(const Replay& replay) {
    std::string out(magic, sizeof magic);
    out.push_back(static_cast<char>(format));
    const std::string version = replay.version.substr(0, maxVersion);
    PutVarint(out, version.size());
    out += version;
    PutFixed(out, replay.seed, 8);
    // The float's bits are stored as they are, so the step comes back exactly and the replayed
    // frame times do not drift from the recorded ones.
    uint32_t stepBits = 0;
    std::memcpy(&stepBits, &replay.step, sizeof stepBits);
    PutFixed(out, stepBits, 4);
    for (const double clock : {replay.startTime, replay.startRealtime}) {
        uint64_t clockBits = 0;
        std::memcpy(&clockBits, &clock, sizeof clockBits);
        PutFixed(out, clockBits, 8);
    }
    // Bit 0 is the tutorial and bit 1 the daily run, so both together give 3, the highest value
    // Decode accepts.
    out.push_back(static_cast<char>((replay.tutorial ? 1 : 0) | (replay.daily ? 2 : 0)));
    PutVarint(out, replay.day);
    // A negative score is stored as 0; cast to unsigned it would become a number above INT32_MAX,
    // which Decode refuses.
    PutVarint(out, static_cast<uint32_t>(replay.score < 0 ? 0 : replay.score));
    PutVarint(out, replay.frames.size());
    PutVarint(out, replay.events.size());
    const std::string payload = EncodeFrames(replay);
    PutVarint(out, payload.size());
    out += payload;
    // The sum is worked out before PutFixed appends anything, so it covers all bytes up to here
    // and not itself.
    PutFixed(out, Crc32(out), 4);
    return out;
}

std::optional<Replay> ReplayCodec::Decode(std::string_view bytes, std::string& error) {
    const auto fail = [&error](const std::string& why) -> std::optional<Replay> {
        error = "not a replay this game can play: " + why;
        return std::nullopt;
    };
    if (bytes.size() > maxBytes)
        return fail("it is larger than any replay (" + std::to_string(bytes.size()) + " bytes)");
    // Mark, format byte and check sum make 8 bytes; with fewer, the subtractions of 4 below would
    // wrap.
    if (bytes.size() < sizeof magic + 1 + 4 || std::memcmp(bytes.data(), magic, sizeof magic) != 0)
        return fail("it does not start as one");
    const uint8_t theirs = static_cast<uint8_t>(bytes[sizeof magic]);
    // Compared before the check sum, so that a replay of another format is named as such and not
    // reported as damaged.
    if (theirs != format) {
        error = "this replay is of format " + std::to_string(theirs) +
                ", which this version of the game does not read (it reads format " +
                std::to_string(format) + ")";
        return std::nullopt;
    }
    const std::string_view body = bytes.substr(0, bytes.size() - 4);
    Reader crc{bytes, bytes.size() - 4};
    if (crc.Fixed(4) != Crc32(body))
        return fail("it is damaged (its check sum does not match)");

    Reader r{body, sizeof magic + 1};
    Replay replay;
    const uint64_t versionLength = r.Varint();
    if (!r.ok || versionLength > maxVersion)
        return fail("its version is unreadable");
    replay.version = std::string(r.Take(versionLength));
    replay.seed = r.Fixed(8);
    const uint32_t stepBits = static_cast<uint32_t>(r.Fixed(4));
    std::memcpy(&replay.step, &stepBits, sizeof stepBits);
    for (double* clock : {&replay.startTime, &replay.startRealtime}) {
        const uint64_t clockBits = r.Fixed(8);
        std::memcpy(clock, &clockBits, sizeof clockBits);
    }
    const uint64_t flags = r.Fixed(1);
    // These reads go unchecked one by one: a failure leaves r.ok false, and the single test after
    // them catches it before any of the values is used.
    const uint64_t day = r.Varint();
    const uint64_t score = r.Varint();
    const uint64_t frames = r.Varint();
    const uint64_t events = r.Varint();
    const uint64_t payloadLength = r.Varint();
    if (!r.ok)
        return fail("it is cut short");
    // NaN is neither <= 0 nor > 1, so the two range tests alone would let it through.
    if (!std::isfinite(replay.step) || replay.step <= 0.0f || replay.step > 1.0f)
        return fail("its frame step is out of range");
    // Ten years of play is more than any clock of a run reaches.
    constexpr double longestClock = 10.0 * 365 * 24 * 3600;
    for (const double clock : {replay.startTime, replay.startRealtime}) {
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
        if (!(clock >= 0.0 && clock <= longestClock))
            return fail("its start time is out of range");
    }
    // The score's upper bound is what lets it be cast to int32_t below without changing.
    if (flags > 3 || day > 99991231 || score > INT32_MAX)
        return fail("its header is out of range");
    // Must come before DecodeFrames, which reserves memory for as many frames and events as the
    // header claims.
    if (frames > Replay::maxFrames || events > Replay::maxEvents)
        return fail("it is longer than any run this game records");
    // r.at now stands at the payload's first byte, so the payload has to fill the rest of the body
    // exactly, with nothing left over.
    if (payloadLength != body.size() - r.at)
        return fail("its length does not match its header");
    replay.tutorial = (flags & 1) != 0;
    replay.daily = (flags & 2) != 0;
    replay.day = static_cast<uint32_t>(day);
    replay.score = static_cast<int32_t>(score);
    std::string why;
    if (!DecodeFrames(r.Take(payloadLength), static_cast<uint32_t>(frames),
                      static_cast<uint32_t>(events), replay, why))
        return fail(why);
    return replay;
}

uint32_t ReplayCodec::Checksum(std::string_view bytes) {
    return Crc32(bytes);
}

std::optional<Replay> ReplayCodec::Load(const std::string& fileOrLink, std::string& error) {
    if (fileOrLink.find(linkMark) == std::string::npos) {
        // Text is a third longer than the bytes it stands for: 262,144 bytes make about 349,526
        // characters, so twice maxBytes leaves room for a link's text in the file.
        const engine::FileText file = engine::FileReader::Read(fileOrLink, maxBytes * 2);
        if (file.Ok())
            return FromBytesOrText(file.text, error);
        // A name that cannot be opened may itself be the bare text of a link, so it falls through
        // to FromText. With any other status the file's own problem is the answer.
        if (file.status != engine::FileText::Status::Missing &&
            file.status != engine::FileText::Status::Failed) {
            error = fileOrLink + " " + file.problem;
            return std::nullopt;
        }
    }
    return FromText(fileOrLink, error);
}

// The first three bytes settle it. Encoded text cannot be mistaken for the bytes, because "TSR" in
// base64 reads "VFNS".
std::optional<Replay> ReplayCodec::FromBytesOrText(std::string_view bytesOrText,
                                                   std::string& error) {
    return bytesOrText.starts_with(std::string_view(magic, sizeof magic))
               ? Decode(bytesOrText, error)
               : FromText(bytesOrText, error);
}

std::string ReplayCodec::ToText(const Replay& replay) {
    return Base64Url(Encode(replay));
}

std::optional<Replay> ReplayCodec::FromText(std::string_view text, std::string& error) {
    if (const size_t mark = text.find(linkMark); mark != std::string_view::npos)
        text.remove_prefix(mark + linkMark.size());
    // A text file usually ends in a line break, which FromBase64Url would refuse as a character
    // outside its alphabet.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.remove_suffix(1);
    // The limit is 349,529 characters, just enough for maxBytes in base64 with padding, and it is
    // tested before anything is decoded.
    if (text.size() > maxBytes * 4 / 3 + 4) {
        error = "not a replay this game can play: it is larger than any replay";
        return std::nullopt;
    }
    const std::optional<std::string> bytes = FromBase64Url(text);
    if (!bytes) {
        error = "not a replay this game can play: it is not a replay link";
        return std::nullopt;
    }
    return Decode(*bytes, error);
}

// Collects bits and emits a character for every six; what remains is filled up with zero bits and
// no '=' is added. The single byte 0xFF gives 63 and then 48, which is "_w".
std::string ReplayCodec::Base64Url(std::string_view bytes) {
    static constexpr char digits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    uint32_t acc = 0;
    int bits = 0;
    for (const char c : bytes) {
        acc = (acc << 8) | static_cast<uint8_t>(c);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out.push_back(digits[(acc >> bits) & 63]);
        }
    }
    if (bits > 0)
        out.push_back(digits[(acc << (6 - bits)) & 63]);
    return out;
}

// Takes both the URL-safe and the standard alphabet, stops at the first '=' and refuses any other
// character, spaces included. Bits left at the end that do not fill a byte are dropped: "_w" is 12
// bits, giving 0xFF and four spare ones.
std::optional<std::string> ReplayCodec::FromBase64Url(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3 / 4);
    uint32_t acc = 0;
    int bits = 0;
    for (const char c : text) {
        int v = -1;
        if (c >= 'A' && c <= 'Z')
            v = c - 'A';
        else if (c >= 'a' && c <= 'z')
            v = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            v = c - '0' + 52;
        else if (c == '-' || c == '+')
            v = 62;
        else if (c == '_' || c == '/')
            v = 63;
        else if (c == '=')
            break;
        if (v < 0)
            return std::nullopt;
        // No more than 12 of these bits are still wanted at a time; the mask drops those already
        // written out.
        acc = ((acc << 6) | static_cast<uint32_t>(v)) & 0xFFFFFF;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((acc >> bits) & 0xFF));
        }
    }
    return out;
}

}  // namespace tiltstreak
