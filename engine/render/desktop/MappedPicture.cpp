#include "engine/render/desktop/MappedPicture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/desktop/PixelLanes.h"

namespace engine {

namespace {

// One texel in the 16.16 fixed point that positions are stepped in.
constexpr int32_t texel = 1 << 16;

// The pixel columns [first, last) of one row whose centres fall within the picture.
struct Span {
    int first;
    int last;
};

// Narrows `span` to the columns c with 0 <= at + perColumn * c < limit.
void Narrow(float at, float perColumn, float limit, Span& span) {
    if (span.first >= span.last)
        return;
    if (perColumn == 0.0f) {
        if (!(at >= 0.0f && at < limit))
            span.last = span.first;
        return;
    }
    // Where the point crosses 0 and the limit, kept next to the span before it becomes an int.
    const auto within = [&span](float c) {
        return std::clamp(c, static_cast<float>(span.first - 1), static_cast<float>(span.last + 1));
    };
    const float atZero = within(-at / perColumn);
    const float atLimit = within((limit - at) / perColumn);
    if (perColumn > 0.0f) {
        span.first = std::max(span.first, static_cast<int>(std::ceil(atZero)));
        span.last = std::min(span.last, static_cast<int>(std::ceil(atLimit)));
    } else {
        span.first = std::max(span.first, static_cast<int>(std::floor(atLimit)) + 1);
        span.last = std::min(span.last, static_cast<int>(std::floor(atZero)) + 1);
    }
}

// Calls `row(y, span, u, v)` for every row of `dst` with pixels whose centres fall within the
// `width` x `height` picture laid by `map`; (u, v) is the point at the row's column 0.
template <class Row>
void ForEachCoveredRow(const MappedPicture::Mapping& map, float width, float height,
                       const PixelBlend::Image& dst, Row&& row) {
    const float det = map.uPerX * map.vPerY - map.uPerY * map.vPerX;
    if (!(std::fabs(det) > 0.0f) || !(width > 0.0f) || !(height > 0.0f))
        return;
    // The rows the picture's corners reach: the map inverted at each corner.
    float top = static_cast<float>(dst.height);
    float bottom = 0.0f;
    const float corners[4][2] = {{0.0f, 0.0f}, {width, 0.0f}, {0.0f, height}, {width, height}};
    for (const auto& [u, v] : corners) {
        const float y = (map.uPerX * (v - map.v0) - map.vPerX * (u - map.u0)) / det;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    const int first = std::max(0, static_cast<int>(std::floor(std::max(top, -1.0f))));
    const int last =
        std::min(dst.height,
                 static_cast<int>(std::ceil(std::min(bottom, static_cast<float>(dst.height)))) + 1);
    for (int y = first; y < last; ++y) {
        const float u = map.u0 + map.uPerY * static_cast<float>(y);
        const float v = map.v0 + map.vPerY * static_cast<float>(y);
        Span span{0, dst.width};
        Narrow(u, map.uPerX, width, span);
        Narrow(v, map.vPerX, height, span);
        if (span.first < span.last)
            row(y, span, u, v);
    }
}

int32_t Fixed(float texels) {
    return static_cast<int32_t>(
        std::lround(std::clamp(texels, -32768.0f, 32767.0f) * static_cast<float>(texel)));
}

// Counts the pixels over which a position moving `step` a pixel (less than half a texel) stays
// within its texel: a division by the pace done as a multiplication, exact for every room a
// texel leaves.
class TexelStretch {
public:
    explicit TexelStretch(int32_t step)
        : step(step),
          pace(static_cast<uint32_t>(step > 0 ? step : -step)),
          inverse(pace != 0 ? (uint64_t{1} << 32) / pace + 1 : 0) {}

    /// Pixels, up to `limit`, from the position `at` (not negative).
    int From(int32_t at, int limit) const {
        if (pace == 0)
            return limit;
        const int32_t start = at & ~(texel - 1);
        const auto room = static_cast<uint32_t>(step > 0 ? start + texel - at : at - start + 1);
        const auto count = static_cast<uint32_t>(((room + pace - 1) * inverse) >> 32);
        return static_cast<int>(std::min(count, static_cast<uint32_t>(limit)));
    }

private:
    int32_t step;
    uint32_t pace;
    uint64_t inverse;
};

void Put(uint32_t& to, uint32_t s) {
    if (s >= 0x01000000u)
        to = s >= 0xff000000u ? s : PixelBlend::Over(s, to);
}

// Clear texels all look alike, whatever their colour bytes.
uint32_t Key(uint32_t texel) {
    return (texel >> 24) == 0 ? 0 : texel;
}

#if defined(__SSE2__)
// Channels in 10.22 fixed point: room for a byte and its sign, and fine enough that stepping a
// quadratic over a thousand pixels drifts by less than a tenth of a level.
constexpr int fraction = 22;
#endif

// The picture being drawn.
struct Picture {
    Picture(const PixelBlend::Texels& from, const MappedPicture::Repeats* repeats, int srcX,
            int srcY, int width, int height, const PixelBlend::Look& look)
        : from(from),
          repeats(repeats),
          srcX(srcX),
          srcY(srcY),
          width(width),
          height(height),
          look(look),
          tinted(look.r != 255 || look.g != 255 || look.b != 255 || look.a != 255),
          tint{look.b / 255.0f, look.g / 255.0f, look.r / 255.0f, look.a / 255.0f}
#if defined(__SSE2__)
          ,
          tintBytes(_mm_set_epi16(0, 0, 0, 0, look.a, look.r, look.g, look.b))
#endif
    {
    }

    const PixelBlend::Texels& from;
    const MappedPicture::Repeats* repeats;
    int srcX;
    int srcY;
    int width;
    int height;
    const PixelBlend::Look& look;
    bool tinted;
    // The tint as factors of blue, green, red and alpha, the order of the bytes in a pixel.
    float tint[4];
#if defined(__SSE2__)
    // The tint's bytes in the same order, a 16-bit lane each.
    __m128i tintBytes;
#endif

    // The sample at a position in fixed point, clamped to the picture's texels.
    uint32_t SampleAt(int32_t u, int32_t v) const {
        const int32_t cu = std::clamp(u, 0, (width - 1) * texel);
        const int32_t cv = std::clamp(v, 0, (height - 1) * texel);
        const int iu = cu >> 16;
        const int iv = cv >> 16;
        const uint32_t* upper = from.Row(srcY + iv);
        const uint32_t* lower = from.Row(srcY + std::min(iv + 1, height - 1));
        const int left = srcX + iu;
        const int right = srcX + std::min(iu + 1, width - 1);
        const uint32_t p00 = upper[left], p01 = upper[right];
        const uint32_t p10 = lower[left], p11 = lower[right];
        if (((p00 | p01 | p10 | p11) >> 24) == 0)
            return 0;
        const uint32_t s =
            PixelBlend::Bilinear(p00, p01, p10, p11, (cu >> 8) & 0xffu, (cv >> 8) & 0xffu);
        return tinted ? PixelBlend::Tint(s, look) : s;
    }

    // Blends the sample at (u, v) (fixed point) over `to`.
    void BlendAt(uint32_t& to, int32_t u, int32_t v) const {
#if defined(__SSE2__)
        const int32_t cu = std::clamp(u, 0, (width - 1) * texel);
        const int32_t cv = std::clamp(v, 0, (height - 1) * texel);
        const int iu = cu >> 16;
        const int iv = cv >> 16;
        // Within the picture's inner texels a texel and its right neighbour are read at once.
        if (iu + 1 < width) {
            const uint32_t* upper = from.Row(srcY + iv) + srcX + iu;
            const uint32_t* lower = from.Row(srcY + std::min(iv + 1, height - 1)) + srcX + iu;
            const __m128i zero = _mm_setzero_si128();
            const __m128i top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper));
            const __m128i bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(lower));
            if ((_mm_movemask_epi8(
                     _mm_cmpeq_epi32(_mm_srli_epi32(_mm_or_si128(top, bottom), 24), zero)) &
                 0xff) == 0xff) {
                return;
            }
            // Down first, then across, in 256ths; the tint rounds as PixelBlend::Tint does.
            const auto fy = static_cast<int16_t>((cv >> 8) & 0xff);
            const auto fx = static_cast<int16_t>((cu >> 8) & 0xff);
            const __m128i pair = _mm_srli_epi16(
                _mm_add_epi16(
                    _mm_mullo_epi16(_mm_unpacklo_epi8(top, zero), _mm_set1_epi16(256 - fy)),
                    _mm_mullo_epi16(_mm_unpacklo_epi8(bottom, zero), _mm_set1_epi16(fy))),
                8);
            const __m128i across = _mm_mullo_epi16(
                pair, _mm_unpacklo_epi64(_mm_set1_epi16(256 - fx), _mm_set1_epi16(fx)));
            __m128i sample = _mm_srli_epi16(_mm_add_epi16(across, _mm_srli_si128(across, 8)), 8);
            if (tinted) {
                const __m128i scaled =
                    _mm_add_epi16(_mm_mullo_epi16(sample, tintBytes), _mm_set1_epi16(128));
                sample = _mm_mulhi_epu16(scaled, _mm_set1_epi16(257));
            }
            const __m128i dst = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(to)), zero);
            to = static_cast<uint32_t>(
                _mm_cvtsi128_si32(_mm_packus_epi16(wide::Blend(sample, dst), zero)));
            return;
        }
#endif
        Put(to, SampleAt(u, v));
    }

    // `count` pixels from `to` in one colour.
    static void FillRun(uint32_t colour, uint32_t* to, int count) {
        if (colour >= 0xff000000u)
            std::fill_n(to, count, colour);
        else
            PixelBlend::Fill(colour, count, 1, {to, count, 1, count * 4}, 0, 0);
    }

    // `count` pixels from `to` whose samples all fall between the same four texels `t` (top-left,
    // top-right, bottom-left, bottom-right), not all alike, starting `fu` and `fv` of the way
    // right and down from the top-left one and moving `du` and `dv` a pixel.
    void BlendBetween(const uint32_t (&t)[4], float fu, float du, float fv, float dv, uint32_t* to,
                      int count) const {
        // Along the stretch each channel of the bilinear mix is a quadratic in the pixel's
        // index, k0 + k1 i + k2 i^2, stepped by its differences.
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        // The four channels of a texel as floats, in the order of its bytes.
        const auto channels = [zero](uint32_t p) {
            const __m128i bytes = _mm_cvtsi32_si128(static_cast<int>(p));
            return _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero));
        };
        const __m128 c00 = channels(t[0]), c01 = channels(t[1]);
        const __m128 c10 = channels(t[2]), c11 = channels(t[3]);
        const __m128 across = _mm_sub_ps(c01, c00);
        const __m128 down = _mm_sub_ps(c10, c00);
        const __m128 twist = _mm_sub_ps(_mm_add_ps(c00, c11), _mm_add_ps(c01, c10));
        const __m128 k0 = _mm_add_ps(
            _mm_add_ps(c00, _mm_mul_ps(across, _mm_set1_ps(fu))),
            _mm_add_ps(_mm_mul_ps(down, _mm_set1_ps(fv)), _mm_mul_ps(twist, _mm_set1_ps(fu * fv))));
        const __m128 k1 = _mm_add_ps(
            _mm_add_ps(_mm_mul_ps(across, _mm_set1_ps(du)), _mm_mul_ps(down, _mm_set1_ps(dv))),
            _mm_mul_ps(twist, _mm_set1_ps(fu * dv + fv * du)));
        const __m128 k2 = _mm_mul_ps(twist, _mm_set1_ps(du * dv));
        // Tinted and in fixed point; the first value carries the half that rounds the shifts.
        const __m128 scale = _mm_mul_ps(_mm_loadu_ps(tint), _mm_set1_ps(1 << fraction));
        __m128i value = _mm_add_epi32(_mm_cvtps_epi32(_mm_mul_ps(k0, scale)),
                                      _mm_set1_epi32(1 << (fraction - 1)));
        __m128i first = _mm_cvtps_epi32(_mm_mul_ps(_mm_add_ps(k1, k2), scale));
        const __m128i second = _mm_cvtps_epi32(_mm_mul_ps(_mm_add_ps(k2, k2), scale));
        const __m128i low = _mm_set1_epi16(0);
        const __m128i high = _mm_set1_epi16(255);
        const auto next = [&]() {
            const __m128i level = _mm_srai_epi32(value, fraction);
            value = _mm_add_epi32(value, first);
            first = _mm_add_epi32(first, second);
            return level;
        };
        // Opaque texels under an opaque tint need no blending.
        const bool solid = ((t[0] & t[1] & t[2] & t[3]) >> 24) == 0xffu && look.a == 255;
        int i = 0;
        for (; i + 2 <= count; i += 2) {
            const __m128i a = next();
            const __m128i b = next();
            const __m128i src = _mm_min_epi16(_mm_max_epi16(_mm_packs_epi32(a, b), low), high);
            auto* at = reinterpret_cast<__m128i*>(to + i);
            if (solid) {
                _mm_storel_epi64(at, _mm_packus_epi16(src, zero));
                continue;
            }
            const __m128i dst = _mm_unpacklo_epi8(_mm_loadl_epi64(at), zero);
            _mm_storel_epi64(at, _mm_packus_epi16(wide::Blend(src, dst), zero));
        }
        if (i < count) {
            const __m128i a = next();
            const __m128i src = _mm_min_epi16(_mm_max_epi16(_mm_packs_epi32(a, a), low), high);
            const __m128i dst = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(to[i])), zero);
            to[i] = static_cast<uint32_t>(
                _mm_cvtsi128_si32(_mm_packus_epi16(wide::Blend(src, dst), zero)));
        }
#else
        float value[4], first[4], second[4];
        for (int c = 0; c < 4; ++c) {
            const auto channel = [c](uint32_t p) {
                return static_cast<float>((p >> (8 * c)) & 0xffu);
            };
            const float c00 = channel(t[0]), c01 = channel(t[1]);
            const float c10 = channel(t[2]), c11 = channel(t[3]);
            const float across = c01 - c00, down = c10 - c00, twist = c00 + c11 - c01 - c10;
            const float k0 = c00 + across * fu + down * fv + twist * fu * fv;
            const float k1 = across * du + down * dv + twist * (fu * dv + fv * du);
            const float k2 = twist * du * dv;
            value[c] = k0 * tint[c];
            first[c] = (k1 + k2) * tint[c];
            second[c] = 2.0f * k2 * tint[c];
        }
        for (int i = 0; i < count; ++i) {
            uint32_t s = 0;
            for (int c = 0; c < 4; ++c) {
                const long rounded = std::lround(value[c]);
                s |= static_cast<uint32_t>(std::clamp(rounded, 0L, 255L)) << (8 * c);
                value[c] += first[c];
                first[c] += second[c];
            }
            Put(to[i], s);
        }
#endif
    }

    // How many pixels from (u, v) (fixed point, within the picture's inner texels), up to
    // `limit`, moving (du, dv) a pixel, keep their four texels alike, given that those of the
    // first are: while the cell stays within the repeats of both its rows, and in its row of
    // cells.
    int AlikeFrom(int32_t u, int32_t v, int32_t du, int32_t dv, int limit) const {
        int firstCell = u >> 16;
        int lastCell = firstCell;
        if (repeats != nullptr) {
            const int column = srcX + (u >> 16);
            const auto upper = repeats->At(srcY + (v >> 16), column);
            const auto lower = repeats->At(srcY + (v >> 16) + 1, column);
            // The cells whose two texels lie within both repeats, and within the picture.
            firstCell = std::max(std::max(upper.first, lower.first) - srcX, 0);
            lastCell = std::min(std::min(upper.second, lower.second) - srcX - 2, width - 2);
        }
        const int64_t cellTop = static_cast<int64_t>(v >> 16) * texel;
        return std::min(Within(u, du, static_cast<int64_t>(firstCell) * texel,
                               static_cast<int64_t>(lastCell + 1) * texel, limit),
                        Within(v, dv, cellTop, cellTop + texel, limit));
    }

    // Pixels, from 1 up to `limit`, over which a position from `at` (within [low, high)) moving
    // `step` a pixel stays within [low, high).
    static int Within(int64_t at, int32_t step, int64_t low, int64_t high, int limit) {
        int64_t count = limit;
        if (step > 0)
            count = (high - at + step - 1) / step;
        else if (step < 0)
            count = (at - low) / -static_cast<int64_t>(step) + 1;
        return static_cast<int>(std::clamp<int64_t>(count, 1, limit));
    }

    // The pixels of `span` in `row`, the first at (u, v) in fixed point, moving (du, dv) each.
    void BlendRow(uint32_t* row, Span span, int32_t u, int32_t v, int32_t du, int32_t dv,
                  const TexelStretch& alongU, const TexelStretch& alongV, bool stretches) const {
        const int32_t lastU = (width - 1) * texel;
        const int32_t lastV = (height - 1) * texel;
        // Pixels in a row whose four texels were alike.
        int alike = 0;
        for (int x = span.first; x < span.last;) {
            // Within the edge texels' outer halves the samples clamp: one pixel at a time.
            if (u < 0 || v < 0 || u >= lastU || v >= lastV) {
                BlendAt(row[x], u, v);
                ++x;
                u += du;
                v += dv;
                continue;
            }
            const uint32_t* upper = from.Row(srcY + (v >> 16));
            const uint32_t* lower = from.Row(srcY + (v >> 16) + 1);
            const int left = srcX + (u >> 16);
            const uint32_t t[4] = {upper[left], upper[left + 1], lower[left], lower[left + 1]};
            const int rest = span.last - x;
            int count = 1;
            const uint32_t key = Key(t[0]);
            if (key == Key(t[1]) && key == Key(t[2]) && key == Key(t[3])) {
                // Alike for as long as both rows repeat the texel: skipped or filled at once.
                // Shrunk pictures look that far only once a few pixels in a row came out alike.
                if (stretches || ++alike >= 8) {
                    count = AlikeFrom(u, v, du, dv, rest);
                    alike = 0;
                }
                if (key != 0)
                    FillRun(tinted ? PixelBlend::Tint(key, look) : key, row + x, count);
            } else if (stretches) {
                count = std::min(alongU.From(u, rest), alongV.From(v, rest));
                constexpr float perTexel = 1.0f / static_cast<float>(texel);
                BlendBetween(t, static_cast<float>(u & (texel - 1)) * perTexel,
                             static_cast<float>(du) * perTexel,
                             static_cast<float>(v & (texel - 1)) * perTexel,
                             static_cast<float>(dv) * perTexel, row + x, count);
            } else {
                alike = 0;
                BlendAt(row[x], u, v);
            }
            x += count;
            u += du * count;
            v += dv * count;
        }
    }
};

}  // namespace

MappedPicture::Repeats MappedPicture::Repeats::Find(const PixelBlend::Texels& texels) {
    Repeats repeats;
    repeats.rowStart.reserve(static_cast<size_t>(texels.height) + 1);
    for (int y = 0; y < texels.height; ++y) {
        repeats.rowStart.push_back(static_cast<int>(repeats.spans.size()));
        const uint32_t* row = texels.Row(y);
        for (int x = 0; x < texels.width;) {
            int end = x + 1;
            while (end < texels.width && Key(row[end]) == Key(row[x]))
                ++end;
            if (end - x >= minRepeat)
                repeats.spans.emplace_back(x, end);
            x = end;
        }
    }
    repeats.rowStart.push_back(static_cast<int>(repeats.spans.size()));
    return repeats;
}

std::pair<int, int> MappedPicture::Repeats::At(int y, int x) const {
    if (y < 0 || y + 1 >= static_cast<int>(rowStart.size()))
        return {x, x + 1};
    const auto first = spans.begin() + rowStart[y];
    const auto last = spans.begin() + rowStart[y + 1];
    // The first span that ends past x; it holds x when it also begins at or before it.
    const auto found = std::upper_bound(
        first, last, x, [](int at, const std::pair<int, int>& s) { return at < s.second; });
    if (found != last && found->first <= x)
        return *found;
    return {x, x + 1};
}

void MappedPicture::Over(const PixelBlend::Texels& from, const Repeats* repeats, int srcX, int srcY,
                         int srcWidth, int srcHeight, const Mapping& map,
                         const PixelBlend::Look& look, const PixelBlend::Image& dst) {
    if (srcWidth <= 0 || srcHeight <= 0 || look.a == 0)
        return;
    // Repeats are of the whole texture: ones of another size are not its own.
    if (repeats != nullptr && static_cast<int>(repeats->rowStart.size()) != from.height + 1)
        repeats = nullptr;
    const Picture picture(from, repeats, srcX, srcY, srcWidth, srcHeight, look);
    const int32_t du = Fixed(map.uPerX);
    const int32_t dv = Fixed(map.vPerX);
    // Stretches pay where a pixel's texels stay the same for a few pixels: magnified pictures.
    const bool stretches = std::abs(du) < texel / 2 && std::abs(dv) < texel / 2;
    const TexelStretch alongU(du);
    const TexelStretch alongV(dv);
    ForEachCoveredRow(map, static_cast<float>(srcWidth), static_cast<float>(srcHeight), dst,
                      [&](int y, Span span, float u, float v) {
                          // Positions from the texel centres, as bilinear filtering takes them.
                          const float first = static_cast<float>(span.first);
                          picture.BlendRow(dst.Row(y), span, Fixed(u + map.uPerX * first - 0.5f),
                                           Fixed(v + map.vPerX * first - 0.5f), du, dv, alongU,
                                           alongV, stretches);
                      });
}

void MappedPicture::Fill(uint32_t colour, float width, float height, const Mapping& map,
                         const PixelBlend::Image& dst) {
    if (colour < 0x01000000u)
        return;
    ForEachCoveredRow(map, width, height, dst, [&](int y, Span span, float, float) {
        PixelBlend::Fill(colour, span.last - span.first, 1, dst, span.first, y);
    });
}

}  // namespace engine
