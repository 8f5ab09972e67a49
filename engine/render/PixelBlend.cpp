#include "engine/render/PixelBlend.h"

#include <algorithm>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {
// Two channels share one 32-bit word, a 16-bit lane each: a product of two bytes fits a lane.
constexpr uint32_t lanes = 0x00ff00ffu;

// Each lane divided by 255, rounded to the nearest: exact for every lane up to 255 * 255.
uint32_t Divide255(uint32_t v) {
    v += 0x00800080u;
    return ((v + ((v >> 8) & lanes)) >> 8) & lanes;
}
#if defined(__SSE2__)
// Two pixels widened to 16 bits a channel, blended: the same sums as the scalar code.
__m128i BlendWide(__m128i src, __m128i dst) {
    // Each pixel's alpha in all four of its lanes; the source's own alpha lane counts as 255.
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xff), 0xff);
    const __m128i full = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), a);
    __m128i v =
        _mm_add_epi16(_mm_mullo_epi16(_mm_or_si128(src, full), a), _mm_mullo_epi16(dst, keep));
    v = _mm_add_epi16(v, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
}

// Four pixels at once; clear and solid groups of four skip the arithmetic.
void BlendFour(const uint32_t* from, uint32_t* to) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i alpha = _mm_srli_epi32(s, 24);
    const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128()));
    if (clear == 0xffff)
        return;
    const int solid = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255)));
    if (solid == 0xffff) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), s);
        return;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = BlendWide(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i high = BlendWide(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_packus_epi16(low, high));
}
#endif
}  // namespace

uint32_t PixelBlend::Over(uint32_t src, uint32_t dst) {
    const uint32_t a = src >> 24;
    const uint32_t keep = 255 - a;
    const uint32_t redBlue = (src & lanes) * a + (dst & lanes) * keep;
    // The source's alpha lane counts as a full byte: out alpha = a + dst alpha * (1 - a).
    const uint32_t alphaGreen =
        (((src >> 8) & 0xffu) | 0x00ff0000u) * a + ((dst >> 8) & lanes) * keep;
    return Divide255(redBlue) | Divide255(alphaGreen) << 8;
}

void PixelBlend::Over(const uint32_t* src, int srcPitch, int width, int height, const Image& dst,
                      int x, int y) {
    const int left = std::max(0, -x);
    const int top = std::max(0, -y);
    const int right = std::min(width, dst.width - x);
    const int bottom = std::min(height, dst.height - y);
    for (int row = top; row < bottom; ++row) {
        const auto* from = reinterpret_cast<const uint32_t*>(
            reinterpret_cast<const uint8_t*>(src) + static_cast<std::ptrdiff_t>(row) * srcPitch);
        auto* to = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dst.pixels) +
                                               static_cast<std::ptrdiff_t>(row + y) * dst.pitch) +
                   x;
        int col = left;
#if defined(__SSE2__)
        for (; col + 4 <= right; col += 4)
            BlendFour(from + col, to + col);
#endif
        for (; col < right; ++col) {
            const uint32_t s = from[col];
            // Most texels of a sprite are either clear or solid.
            if (s < 0x01000000u)
                continue;
            to[col] = s >= 0xff000000u ? s : Over(s, to[col]);
        }
    }
}

}  // namespace engine
