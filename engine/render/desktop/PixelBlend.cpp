/*
 * Clips pictures and plain colours to an image and blends them over it row by row. Unscaled
 * drawing takes four pixels at a time under SSE2 and finishes each row singly, both with the same
 * rounding. Scaled drawing works out its column samples once, then finds for each row the
 * stretches worth visiting and mixes, tints and blends them pixel by pixel. The runs passed to it
 * must come from the same texels, since they are looked up by the texture's own row numbers.
 */
#include "engine/render/desktop/PixelBlend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>

#include "engine/render/desktop/PixelLanes.h"

namespace engine {

namespace {
// Clear gaps narrower than this join the runs on either side.
constexpr int minGap = 4;

// Where pixel centre `i` of `size` pixels samples `texels` texels: the texel at its left (or
// top), the one after it (both within the texels) and how far between them, in 256ths.
struct Sample {
    int first;
    int second;
    // From 0 to 256 inclusive: rounding can reach 256, which Mix takes as all of the second texel.
    uint32_t f;
};

Sample SampleAt(int i, int size, int texels) {
    const float at =
        (static_cast<float>(i) + 0.5f) * static_cast<float>(texels) / static_cast<float>(size) -
        0.5f;
    if (at <= 0.0f)
        return {0, 0, 0};
    if (at >= static_cast<float>(texels - 1))
        return {texels - 1, texels - 1, 0};
    // The position is now strictly between the first and last texel centres, so the cast rounds
    // down and first + 1 is still a texel; a single texel has already returned.
    const int first = static_cast<int>(at);
    return {first, first + 1,
            static_cast<uint32_t>(std::lround((at - static_cast<float>(first)) * 256.0f))};
}

#if defined(__SSE2__)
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
    // Clear or solid pixels in a mixed group still come out exact: alpha 0 gives dst * 255 / 255,
    // alpha 255 the source itself.
    const __m128i low = wide::Blend(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i high = wide::Blend(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_packus_epi16(low, high));
}
#endif
}  // namespace

void PixelBlend::Over(const uint32_t* src, int srcPitch, int width, int height, const Image& dst,
                      int x, int y) {
    // Bounds count in the picture's own columns and rows: at x = -3, a picture 10 wide on an image
    // 5 wide keeps columns 3 to 7.
    const int left = std::max(0, -x);
    const int top = std::max(0, -y);
    const int right = std::min(width, dst.width - x);
    const int bottom = std::min(height, dst.height - y);
    for (int row = top; row < bottom; ++row) {
        const auto* from = reinterpret_cast<const uint32_t*>(
            reinterpret_cast<const uint8_t*>(src) + static_cast<std::ptrdiff_t>(row) * srcPitch);
        uint32_t* to = dst.Row(row + y) + x;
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

void PixelBlend::Fill(uint32_t colour, int width, int height, const Image& dst, int x, int y) {
#if defined(__SSE2__)
    // A picture of one colour whose rows all start at the same four pixels.
    const uint32_t four[4] = {colour, colour, colour, colour};
#endif
    const int left = std::max(0, x);
    const int right = std::min(dst.width, x + width);
    for (int row = std::max(0, y); row < std::min(dst.height, y + height); ++row) {
        uint32_t* to = dst.Row(row);
        int col = left;
#if defined(__SSE2__)
        for (; col + 4 <= right; col += 4)
            BlendFour(four, to + col);
#endif
        for (; col < right; ++col)
            to[col] = Over(colour, to[col]);
    }
}

// A run stays open until minGap clear texels follow its last texel with alpha. Alpha at columns 2,
// 3, 7 and 12 gives [2, 8) and [12, 13): the gap of three is joined, the gap of four splits.
PixelBlend::Runs PixelBlend::Runs::Find(const Texels& texels) {
    Runs runs;
    runs.rowStart.reserve(static_cast<size_t>(texels.height) + 1);
    for (int y = 0; y < texels.height; ++y) {
        runs.rowStart.push_back(static_cast<int>(runs.spans.size()));
        const uint32_t* row = texels.Row(y);
        int x = 0;
        while (x < texels.width) {
            while (x < texels.width && (row[x] >> 24) == 0)
                ++x;
            if (x == texels.width)
                break;
            const int begin = x;
            int end = x;
            while (x < texels.width && x - end < minGap) {
                if ((row[x] >> 24) != 0)
                    end = x + 1;
                ++x;
            }
            runs.spans.emplace_back(begin, end);
            x = end;
        }
    }
    // One entry past the last row, so that rowStart[y + 1] closes that row too.
    runs.rowStart.push_back(static_cast<int>(runs.spans.size()));
    return runs;
}

// Clear gaps joined into a run are counted as well.
int64_t PixelBlend::Runs::Covered() const {
    int64_t covered = 0;
    for (const auto& [begin, end] : spans)
        covered += end - begin;
    return covered;
}

void PixelBlend::ScaledOver(const Texels& from, const Runs* runs, int srcX, int srcY, int srcWidth,
                            int srcHeight, int width, int height, const Look& look,
                            const Image& dst, int x, int y) {
    const int left = std::max(0, -x);
    const int right = std::min(width, dst.width - x);
    const int top = std::max(0, -y);
    const int bottom = std::min(height, dst.height - y);
    // Also keeps a zero size from reaching the divisions by width, height and srcWidth.
    if (left >= right || top >= bottom || srcWidth <= 0 || srcHeight <= 0)
        return;
    // Where each drawn column samples, counted from the left of the drawn picture.
    std::vector<Sample> columns(static_cast<size_t>(width));
    for (int i = 0; i < width; ++i) {
        Sample s = SampleAt(look.flipX ? width - 1 - i : i, width, srcWidth);
        // The offset is added after clamping, so filtering at the rectangle's edge never takes in
        // texels beside it.
        s.first += srcX;
        s.second += srcX;
        columns[static_cast<size_t>(i)] = s;
    }
    // Scaling by 255 returns a channel unchanged, so Tint can be skipped for a look of all 255.
    const bool tinted = look.r != 255 || look.g != 255 || look.b != 255 || look.a != 255;
    std::vector<std::pair<int, int>> spans;
    for (int row = top; row < bottom; ++row) {
        Sample v = SampleAt(look.flipY ? height - 1 - row : row, height, srcHeight);
        v.first += srcY;
        v.second += srcY;
        const uint32_t* upper = from.Row(v.first);
        const uint32_t* lower = from.Row(v.second);
        // The drawn columns whose samples may touch a texel with alpha in either row.
        spans.clear();
        if (runs == nullptr) {
            spans.emplace_back(left, right);
        } else {
            for (int r : {v.first, v.second}) {
                for (int k = runs->rowStart[r]; k < runs->rowStart[r + 1]; ++k) {
                    const int begin = std::max(runs->spans[k].first, srcX) - srcX;
                    const int end = std::min(runs->spans[k].second, srcX + srcWidth) - srcX;
                    if (begin >= end)
                        continue;
                    // Columns sampling within a texel of the run, one more on either side.
                    const float step = static_cast<float>(width) / static_cast<float>(srcWidth);
                    // SampleAt solved for the column, at one texel before the run and at its end.
                    // For 8 texels over 16 pixels, run [2, 4) gives [1, 11), though only columns 3
                    // to 8 touch it; too wide costs a test, too narrow would lose pixels.
                    int a = static_cast<int>(std::floor((begin - 0.5f) * step - 0.5f)) - 1;
                    int b = static_cast<int>(std::ceil((end + 0.5f) * step - 0.5f)) + 2;
                    // Mirrored, [1, 11) of 16 columns becomes [5, 15).
                    if (look.flipX)
                        std::tie(a, b) = std::make_pair(width - b, width - a);
                    a = std::max(a, left);
                    b = std::min(b, right);
                    if (a < b)
                        spans.emplace_back(a, b);
                }
            }
            // The second row's runs were appended after the first's, and skipping overlaps relies
            // on ascending starts.
            std::sort(spans.begin(), spans.end());
        }
        uint32_t* to = dst.Row(row + y) + x;
        // Spans are taken in order and overlaps drawn once: a pixel blended twice would darken.
        int done = left;
        for (const auto& [begin, end] : spans) {
            for (int col = std::max(begin, done); col < end; ++col) {
                const Sample& u = columns[static_cast<size_t>(col)];
                const uint32_t p00 = upper[u.first], p01 = upper[u.second];
                const uint32_t p10 = lower[u.first], p11 = lower[u.second];
                if (((p00 | p01 | p10 | p11) >> 24) == 0)
                    continue;
                uint32_t s = Bilinear(p00, p01, p10, p11, u.f, v.f);
                if (tinted) {
                    s = Tint(s, look);
                }
                // Rounding down in the mix, or the tint, can bring a faint alpha to 0.
                if (s >= 0x01000000u)
                    to[col] = s >= 0xff000000u ? s : Over(s, to[col]);
            }
            // A span may end inside an earlier one, so the mark must not move back.
            done = std::max(done, end);
        }
    }
}

}  // namespace engine
