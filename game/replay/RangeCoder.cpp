/*
 * Packs bits into bytes by narrowing a range in proportion to each bit's learned probability, and
 * unpacks them by repeating the same steps. Both sides adapt their models alike, so the decoder
 * has to ask for the same kinds of values in the same order, with models that started equal.
 * Numbers are built from single bits.
 */
#include "game/replay/RangeCoder.h"

namespace tiltstreak {

namespace {
// The range is refilled to at least this after each bit, so the shift by 11 in the bound leaves
// enough precision.
constexpr uint32_t top = 1u << 24;
constexpr int moveBits = 5;
}  // namespace

// A 0 takes the lower part of the range, a 1 the upper. The model moves by 1/32 of the distance:
// from 1024 to 1056 after a 0, to 992 after a 1. Rounding stops it between 31 and 2017, so neither
// bit ever loses its share.
void RangeCoder::Encoder::Put(Bit& model, bool bit) {
    const uint32_t bound = (range >> 11) * model.zero;
    if (!bit) {
        range = bound;
        model.zero += (2048 - model.zero) >> moveBits;
    } else {
        low += bound;
        range -= bound;
        model.zero -= model.zero >> moveBits;
    }
    while (range < top) {
        range <<= 8;
        ShiftLow();
    }
}

void RangeCoder::Encoder::Put(Number& model, uint32_t value) {
    // Adding 1 gives even 0 a leading one bit, and 64 bits keep the sum from wrapping. Value 4
    // becomes 5, binary 101: length 2 goes out as 1, 1, 0, then the bits 0, 1; the leading one is
    // implied.
    const uint64_t v = static_cast<uint64_t>(value) + 1;
    int length = 0;
    while ((v >> (length + 1)) != 0)
        ++length;
    for (int i = 0; i < length; ++i)
        Put(model.length[i], true);
    Put(model.length[length], false);
    for (int i = length - 1; i >= 0; --i)
        Put(model.bits[i], ((v >> i) & 1) != 0);
}

void RangeCoder::Encoder::ShiftLow() {
    // Bit 32 of `low` is a carry into bytes not yet written. A top byte of 0xFF could still pass a
    // carry on, so it is only counted in cacheSize. With 0x12 cached and two such bytes waiting, a
    // carry writes 0x13, 0x00, 0x00.
    if (static_cast<uint32_t>(low) < 0xFF000000u || (low >> 32) != 0) {
        const uint8_t carry = static_cast<uint8_t>(low >> 32);
        uint8_t pending = cache;
        do {
            out.push_back(static_cast<char>(static_cast<uint8_t>(pending + carry)));
            pending = 0xFF;
        } while (--cacheSize != 0);
        cache = static_cast<uint8_t>(low >> 24);
    }
    ++cacheSize;
    low = (low & 0x00FFFFFFu) << 8;
}

std::string RangeCoder::Encoder::Finish() {
    // Five shifts push out the cached byte and the four bytes left in `low`.
    for (int i = 0; i < 5; ++i)
        ShiftLow();
    return std::move(out);
}

RangeCoder::Decoder::Decoder(std::string_view input) : bytes(input) {
    // Five bytes go into a 32-bit code, so the first, the encoder's initial cache byte, drops out
    // at the top.
    for (int i = 0; i < 5; ++i)
        code = (code << 8) | Next();
}

uint8_t RangeCoder::Decoder::Next() {
    if (at < bytes.size())
        return static_cast<uint8_t>(bytes[at++]);
    // Past the end zeros are supplied and counted, so decoding goes on and Overrun can tell
    // afterwards.
    ++overrun;
    return 0;
}

bool RangeCoder::Decoder::Get(Bit& model) {
    const uint32_t bound = (range >> 11) * model.zero;
    bool bit = false;
    // The code's position in the range reveals the bit; the updates have to mirror Encoder::Put
    // exactly, or all later bits decode wrongly.
    if (code < bound) {
        range = bound;
        model.zero += (2048 - model.zero) >> moveBits;
    } else {
        code -= bound;
        range -= bound;
        model.zero -= model.zero >> moveBits;
        bit = true;
    }
    while (range < top) {
        range <<= 8;
        code = (code << 8) | Next();
    }
    return bit;
}

bool RangeCoder::Decoder::Get(Number& model, uint32_t& value) {
    int length = 0;
    while (Get(model.length[length])) {
        if (++length == 32)
            return false;
    }
    // Starts from the implied leading one: bits 0, 1 make 5, and taking off the added 1 gives 4.
    uint64_t v = 1;
    for (int i = length - 1; i >= 0; --i)
        v = (v << 1) | (Get(model.bits[i]) ? 1 : 0);
    if (v - 1 > 0xFFFFFFFFu)
        return false;
    value = static_cast<uint32_t>(v - 1);
    return true;
}

}  // namespace tiltstreak
