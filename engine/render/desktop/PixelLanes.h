#pragma once

// SSE2 helpers shared by the software renderer's blending loops: pixels widened to one 16-bit
// lane per channel, so that a product of two bytes fits its lane.

#if defined(__SSE2__)
#include <emmintrin.h>

namespace engine::wide {

/// Two pixels (ARGB8888 widened to 16 bits a channel) blended straight-alpha over two others:
/// out = src * a + dst * (1 - a) for every channel, alpha included, rounded to the nearest, the
/// same sums as PixelBlend::Over.
inline __m128i Blend(__m128i src, __m128i dst) {
    // Each pixel's alpha in all four of its lanes; the source's own alpha lane counts as 255.
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xff), 0xff);
    const __m128i full = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), a);
    const __m128i v =
        _mm_add_epi16(_mm_mullo_epi16(_mm_or_si128(src, full), a), _mm_mullo_epi16(dst, keep));
    // v / 255 rounded to the nearest, as (v + 128) * 257 / 65536: exact for every v up to 255 *
    // 255.
    return _mm_mulhi_epu16(_mm_add_epi16(v, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

}  // namespace engine::wide

#endif
