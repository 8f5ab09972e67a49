#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tiltstreak {

/// Adaptive binary range coding: each bit is coded against a probability that learns from the
/// bits before it, so the steady parts of a run (the same frame time, a still hand) cost a small
/// fraction of a bit.
class RangeCoder {
public:
    /// A bit's probability of being 0, in 1/2048; starts at even odds.
    struct Bit {
        uint16_t zero = 1024;
    };
    /// Whole numbers as adaptive exponential-Golomb codes: the length in unary, then the bits.
    struct Number {
        Bit length[33];
        Bit bits[32];
    };

    class Encoder {
    public:
        void Put(Bit& model, bool bit);
        void Put(Number& model, uint32_t value);
        /// Ends the stream and returns the bytes.
        std::string Finish();

    private:
        void ShiftLow();
        uint64_t low = 0;
        uint32_t range = 0xFFFFFFFFu;
        uint8_t cache = 0;
        uint64_t cacheSize = 1;
        std::string out;
    };

    class Decoder {
    public:
        explicit Decoder(std::string_view bytes);
        bool Get(Bit& model);
        /// False on a code longer than any value the encoder writes.
        bool Get(Number& model, uint32_t& value);
        /// True once it has read past the stream's end by more than the coder's own tail: the
        /// stream was cut short.
        bool Overrun() const { return overrun > 4; }

    private:
        uint8_t Next();
        std::string_view bytes;
        size_t at = 0;
        size_t overrun = 0;
        uint32_t range = 0xFFFFFFFFu;
        uint32_t code = 0;
    };
};

/// Zigzag: small signed numbers to small unsigned ones.
inline uint32_t ZigZag(int32_t v) {
    return (static_cast<uint32_t>(v) << 1) ^ static_cast<uint32_t>(v >> 31);
}
inline int32_t UnZigZag(uint32_t v) {
    return static_cast<int32_t>(v >> 1) ^ -static_cast<int32_t>(v & 1);
}

}  // namespace tiltstreak
