/*
 * Copies and fills rectangles of 32-bit pixels row by row. The mode and tint pick one of three
 * paths for a copy: a plain replace, an untinted alpha blend, or the general tinted and additive
 * one. Each path has a row function that works in groups of four and returns how many pixels it
 * did, and a one-pixel form that finishes the row from there. The two forms must give identical
 * results, or the last columns of a row would differ from the others. Without SSE2 the row
 * functions return 0 and the one-pixel forms do the whole row.
 */
#include "platform/display/PixelLoops.hpp"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

using Pixel = std::uint32_t;

// Clears the top byte, which holds alpha in the source but is unused in the frame.
constexpr Pixel COLOUR_BITS = 0x00ffffffu;

// x / 255 rounded down, for x up to 255 × 255 (the form the vector loops use, exact there).
constexpr Pixel div255(Pixel x)
{
    // Exact at the top of the range too: 65025 gives (65025 + 1 + 254) >> 8 = 255, and 65024 gives
    // 65279 >> 8 = 254.
    return (x + 1 + (x >> 8)) >> 8;
}

Pixel channel(Pixel p, int shift)
{
    return (p >> shift) & 0xffu;
}

// SDL's blend of a pixel without tint: each channel s·a/256 + d·(255 − a)/256, the alpha byte as a
// channel whose own factor is 255; a pixel of alpha 0 leaves the destination as it is and one of
// alpha 255 replaces it.
Pixel blendPixel(Pixel s, Pixel d)
{
    const Pixel a = s >> 24;
    // Both early returns affect the result, since the shift below divides by 256, not 255: an
    // opaque 255 would come out as 255 × 255 >> 8 = 254.
    if (a == 0) {
        return d;
    }
    if (a == 255) {
        return s;
    }
    Pixel out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const Pixel factor = shift == 24 ? 255 : a;
        // With a = 128, a source of 200 over 100 gives 100 + 49 = 149. The top byte goes through
        // the same sum, so unlike in tintedPixel it is not cleared.
        const Pixel v = ((channel(s, shift) * factor) >> 8) + ((channel(d, shift) * (255 - a)) >> 8);
        out |= std::min<Pixel>(v, 255) << shift;
    }
    return out;
}

// SDL's general blitter, used for a tinted copy and for additive ones: the tint applied, the colour
// multiplied by its alpha, then laid on the destination; the frame's unused byte left 0.
Pixel tintedPixel(Pixel s, Pixel d, PixelLoops::Mode mode, PixelLoops::Tint t)
{
    Pixel sr = div255(channel(s, 16) * t.r);
    Pixel sg = div255(channel(s, 8) * t.g);
    Pixel sb = div255(channel(s, 0) * t.b);
    // Replacing ignores alpha, the source's and the tint's alike, so it returns before sa is
    // worked out.
    if (mode == PixelLoops::Mode::REPLACE) {
        return (sr << 16) | (sg << 8) | sb;
    }
    const Pixel sa = div255(channel(s, 24) * t.a);
    sr = div255(sr * sa);
    sg = div255(sg * sa);
    sb = div255(sb * sa);
    Pixel dr = channel(d, 16);
    Pixel dg = channel(d, 8);
    Pixel db = channel(d, 0);
    if (mode == PixelLoops::Mode::ADD) {
        dr = std::min<Pixel>(sr + dr, 255);
        dg = std::min<Pixel>(sg + dg, 255);
        db = std::min<Pixel>(sb + db, 255);
    } else {
        // No clamp is needed here: sr is at most sa and the destination's share at most 255 − sa,
        // so the sum stays within 255.
        dr = sr + div255((255 - sa) * dr);
        dg = sg + div255((255 - sa) * dg);
        db = sb + div255((255 - sa) * db);
    }
    return (dr << 16) | (dg << 8) | db;
}

#if defined(__SSE2__)

// The same formula on eight unsigned 16-bit lanes. For a product of two bytes the sum peaks at
// 65280, so no lane overflows; the shifts must be logical, as products above 32767 have their top
// bit set.
__m128i div255(__m128i x)
{
    const __m128i one = _mm_set1_epi16(1);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}

// The alpha of each of the two pixels in x (eight 16-bit lanes) in all four of its lanes.
__m128i spreadAlpha(__m128i x)
{
    // Unpacked lanes run blue, green, red, alpha from the lowest, so the selector 0xff repeats
    // lane 3 of each half.
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xff), 0xff);
}

// Returns the number of pixels done, a multiple of four: 8 for a row of 10, 0 for one shorter than
// 4.
int replaceRow(const Pixel* s, Pixel* d, int n)
{
    const __m128i keep = _mm_set1_epi32(static_cast<int>(COLOUR_BITS));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_and_si128(v, keep));
    }
    return i;
}

int blendRow(const Pixel* s, Pixel* d, int n)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i alphaLane = _mm_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0);
    const __m128i ff = _mm_set1_epi16(0xff);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i a = _mm_and_si128(sv, alphaBits);
        const __m128i clear = _mm_cmpeq_epi32(a, zero);
        const __m128i solid = _mm_cmpeq_epi32(a, alphaBits);
        // Four clear pixels need no access to the destination at all, and four solid ones no read
        // of it.
        if (_mm_movemask_epi8(clear) == 0xffff) {
            continue;
        }
        __m128i* at = reinterpret_cast<__m128i*>(d + i);
        if (_mm_movemask_epi8(solid) == 0xffff) {
            _mm_storeu_si128(at, sv);
            continue;
        }
        const __m128i dv = _mm_loadu_si128(at);
        const __m128i slo = _mm_unpacklo_epi8(sv, zero);
        const __m128i shi = _mm_unpackhi_epi8(sv, zero);
        const __m128i dlo = _mm_unpacklo_epi8(dv, zero);
        const __m128i dhi = _mm_unpackhi_epi8(dv, zero);
        const __m128i alo = spreadAlpha(slo);
        const __m128i ahi = spreadAlpha(shi);
        // Or-ing 0xff into the alpha lane gives that channel its factor of 255, and xor with 0xff
        // turns a into 255 − a.
        const __m128i rlo =
            _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(slo, _mm_or_si128(alo, alphaLane)), 8),
                          _mm_srli_epi16(_mm_mullo_epi16(dlo, _mm_xor_si128(alo, ff)), 8));
        const __m128i rhi =
            _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(shi, _mm_or_si128(ahi, alphaLane)), 8),
                          _mm_srli_epi16(_mm_mullo_epi16(dhi, _mm_xor_si128(ahi, ff)), 8));
        const __m128i mixed = _mm_packus_epi16(rlo, rhi);
        // Each mask is all ones or all zeros per pixel, so a mixed group takes dv where clear, sv
        // where solid and the computed blend elsewhere, matching blendPixel's early returns.
        const __m128i out = _mm_or_si128(_mm_or_si128(_mm_and_si128(clear, dv), _mm_and_si128(solid, sv)),
                                         _mm_andnot_si128(_mm_or_si128(clear, solid), mixed));
        _mm_storeu_si128(at, out);
    }
    return i;
}

int tintedRow(const Pixel* s, Pixel* d, int n, PixelLoops::Mode mode, PixelLoops::Tint t)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_set1_epi32(static_cast<int>(COLOUR_BITS));
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i ff = _mm_set1_epi16(0xff);
    const __m128i factors = _mm_set_epi16(t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i* at = reinterpret_cast<__m128i*>(d + i);
        // This tests the source's alpha before the tint. Skipping the arithmetic loses nothing,
        // since 255 × d / 255 is d.
        if (mode != PixelLoops::Mode::REPLACE &&
            _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sv, alphaBits), zero)) == 0xffff) {
            // Nothing of the source: the destination keeps its colour.
            _mm_storeu_si128(at, _mm_and_si128(_mm_loadu_si128(at), keep));
            continue;
        }
        const __m128i slo = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(sv, zero), factors));
        const __m128i shi = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(sv, zero), factors));
        if (mode == PixelLoops::Mode::REPLACE) {
            _mm_storeu_si128(at, _mm_and_si128(_mm_packus_epi16(slo, shi), keep));
            continue;
        }
        // Taken after the tint, so this is tintedPixel's sa. The alpha lanes get multiplied along
        // with the colours, but the final mask drops them.
        const __m128i alo = spreadAlpha(slo);
        const __m128i ahi = spreadAlpha(shi);
        const __m128i plo = div255(_mm_mullo_epi16(slo, alo));
        const __m128i phi = div255(_mm_mullo_epi16(shi, ahi));
        const __m128i dv = _mm_loadu_si128(at);
        __m128i out;
        if (mode == PixelLoops::Mode::ADD) {
            // The saturating add is the one-pixel form's clamp to 255.
            out = _mm_adds_epu8(_mm_packus_epi16(plo, phi), dv);
        } else {
            const __m128i dlo = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(dv, zero), _mm_xor_si128(alo, ff)));
            const __m128i dhi = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(dv, zero), _mm_xor_si128(ahi, ff)));
            out = _mm_packus_epi16(_mm_add_epi16(plo, dlo), _mm_add_epi16(phi, dhi));
        }
        _mm_storeu_si128(at, _mm_and_si128(out, keep));
    }
    return i;
}

#else

int replaceRow(const Pixel*, Pixel*, int)
{
    return 0;
}

int blendRow(const Pixel*, Pixel*, int)
{
    return 0;
}

int tintedRow(const Pixel*, Pixel*, int, PixelLoops::Mode, PixelLoops::Tint)
{
    return 0;
}

#endif

} // namespace

void PixelLoops::copy(const Pixel* source, int sourcePitch, Pixel* destination, int destinationPitch,
                      int width, int height, Mode mode, Tint tint)
{
    // Replacing ignores the tint's alpha, so only its colour counts there. Adding has no untinted
    // path and takes the general one even with a tint of all 255.
    const bool tinted =
        mode == Mode::REPLACE ? tint.colour() : mode == Mode::ADD || tint.colour() || tint.alpha();
    for (int y = 0; y < height; ++y) {
        // Widened before multiplying, so that a large row offset does not overflow int.
        const Pixel* s = source + static_cast<std::ptrdiff_t>(y) * sourcePitch;
        Pixel* d = destination + static_cast<std::ptrdiff_t>(y) * destinationPitch;
        // The vector loop does what it can in fours; the rest goes a pixel at a time.
        if (tinted) {
            for (int x = tintedRow(s, d, width, mode, tint); x < width; ++x) {
                d[x] = tintedPixel(s[x], d[x], mode, tint);
            }
        } else if (mode == Mode::REPLACE) {
            for (int x = replaceRow(s, d, width); x < width; ++x) {
                d[x] = s[x] & COLOUR_BITS;
            }
        } else {
            for (int x = blendRow(s, d, width); x < width; ++x) {
                d[x] = blendPixel(s[x], d[x]);
            }
        }
    }
}

void PixelLoops::fill(Pixel* destination, int pitch, int width, int height, Pixel xrgb)
{
    for (int y = 0; y < height; ++y) {
        // Row by row, as pitch may exceed width; pixels past width are left alone.
        std::fill_n(destination + static_cast<std::ptrdiff_t>(y) * pitch, width, xrgb);
    }
}

} // namespace platform
