/*
 * Works on one span of pixels at a time: a coverage function fills k with one byte per pixel,
 * MultiplyCoverage can scale it by a mask, and a blend then uses k to lay colour over the row s
 * into the row d. The functions keep no state of their own; what a build-up remembers is in the
 * acc array its caller passes in. The rows d and s must be exactly the same or not overlap. Blend
 * colours are premultiplied, except the straight colour BlendBuildUp takes.
 */
#include "engine/paint/DabKernels.h"

#include "engine/paint/PixelMath.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tintora::dabkernels {

using pixel::Div255;

namespace {

inline std::uint8_t RoundOne(float u, float v, float slope, float strength) {
    const float t = std::clamp((1.f - std::sqrt(u * u + v * v)) * slope, 0.f, 1.f);
    return static_cast<std::uint8_t>(t * strength + 0.5f);
}

#if defined(__SSE2__)
// round(x / 255) in 16-bit lanes, x <= 65280.
inline __m128i Div255x8(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Source-over of one colour on two pixels held as 16-bit lanes; k broadcast per pixel.
inline __m128i OverTwo(__m128i s, __m128i k, __m128i colour, __m128i alpha) {
    // With no colour channel above alpha, the sum in the next line is at most 65025 + 127 = 65152,
    // which gets through the additions of Div255x8 without wrapping a 16-bit lane.
    const __m128i inv = _mm_sub_epi16(_mm_set1_epi16(255), Div255x8(_mm_mullo_epi16(alpha, k)));
    return Div255x8(_mm_add_epi16(_mm_mullo_epi16(colour, k), _mm_mullo_epi16(s, inv)));
}
// Four pixels of source-over of one colour.
inline void BlendFour(std::uint8_t* d, const std::uint8_t* s, const std::uint8_t* k, bool inPlace,
                      bool opaque, __m128i fill, __m128i c16, __m128i a16) {
    std::uint32_t k4;
    std::memcpy(&k4, k, 4);
    if (k4 == 0) {
        if (!inPlace)
            std::memcpy(d, s, 16);
        return;
    }
    if (k4 == 0xFFFFFFFFu && opaque) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), fill);
        return;
    }
    const __m128i zero = _mm_setzero_si128();
    const __m128i k16 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(k4)), zero);
    // kk holds k0 k0 k1 k1 k2 k2 k3 k3; the 32-bit unpacks below widen it so that all four
    // channels of a pixel see its own coverage.
    const __m128i kk = _mm_unpacklo_epi16(k16, k16);
    const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i lo = OverTwo(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi32(kk, kk), c16, a16);
    const __m128i hi = OverTwo(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi32(kk, kk), c16, a16);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(lo, hi));
}
#endif

} // namespace

void RoundCoverage(std::uint8_t* k, int n, float u, float v, float du, float dv, float slope,
                   float strength) {
    int i = 0;
#if defined(__SSE2__)
    const __m128 step = _mm_set_ps(3.f, 2.f, 1.f, 0.f);
    __m128 uu = _mm_add_ps(_mm_set1_ps(u), _mm_mul_ps(step, _mm_set1_ps(du)));
    __m128 vv = _mm_add_ps(_mm_set1_ps(v), _mm_mul_ps(step, _mm_set1_ps(dv)));
    const __m128 du4 = _mm_set1_ps(4.f * du), dv4 = _mm_set1_ps(4.f * dv);
    const __m128 one = _mm_set1_ps(1.f), zero = _mm_setzero_ps(), sl = _mm_set1_ps(slope),
                 st = _mm_set1_ps(strength);
    const __m128 half = _mm_set1_ps(0.5f);
    for (; i + 4 <= n; i += 4) {
        const __m128 r = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(uu, uu), _mm_mul_ps(vv, vv)));
        __m128 t = _mm_mul_ps(_mm_sub_ps(one, r), sl);
        t = _mm_min_ps(_mm_max_ps(t, zero), one);
        const __m128i c = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(t, st), half));
        // t is at most 1 and strength at most 255, so neither pack saturates, and the low four
        // bytes are the four pixels in order.
        const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(c, c), _mm_setzero_si128());
        const int word = _mm_cvtsi128_si32(packed);
        std::memcpy(k + i, &word, 4);
        uu = _mm_add_ps(uu, du4);
        vv = _mm_add_ps(vv, dv4);
    }
    // The scalar loop resumes at pixel i, with u and v worked out from the start of the span.
    u += du * static_cast<float>(i);
    v += dv * static_cast<float>(i);
#endif
    for (; i < n; ++i, u += du, v += dv)
        k[i] = RoundOne(u, v, slope, strength);
}

namespace {
// 16.16 fixed point along the span: no float work per pixel.
template <int Bpp>
void ShapeSpan(std::uint8_t* k, int n, const std::uint8_t* alpha, int width, int height, int bpp, float s,
               float t, float ds, float dt, std::uint32_t strength) {
    const int step = Bpp > 0 ? Bpp : bpp;
    const std::int32_t maxS = (width - 1) << 16, maxT = (height - 1) << 16;
    auto fixed = [](float v) {
        // Clamped before the cast, because converting a float outside the int32 range is
        // undefined.
        return static_cast<std::int32_t>(std::clamp(v, -32768.f, 32767.f) * 65536.f);
    };
    std::int32_t fs = fixed(s), ft = fixed(t);
    const std::int32_t dfs = fixed(ds), dft = fixed(dt);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * step;
    for (int i = 0; i < n; ++i, fs += dfs, ft += dft) {
        const std::int32_t cs = std::clamp(fs, 0, maxS), ct = std::clamp(ft, 0, maxT);
        const int x0 = cs >> 16, y0 = ct >> 16;
        // The weights are the top eight bits of the fraction. For s = 2.25, fs is 147456, x0 is 2
        // and tx is 64: 192 parts of texel 2 and 64 of texel 3.
        const std::uint32_t tx = static_cast<std::uint32_t>(cs >> 8) & 255u,
                            ty = static_cast<std::uint32_t>(ct >> 8) & 255u;
        // In the last column, and likewise the last row below, the neighbour is the texel itself,
        // so no read leaves the image.
        const int x1 = x0 + 1 < width ? x0 + 1 : x0;
        const std::uint8_t* r0 = alpha + static_cast<std::size_t>(y0) * rowBytes;
        const std::uint8_t* r1 = y0 + 1 < height ? r0 + rowBytes : r0;
        const std::uint32_t top = r0[x0 * step] * (256 - tx) + r0[x1 * step] * tx;
        const std::uint32_t bottom = r1[x0 * step] * (256 - tx) + r1[x1 * step] * tx;
        const std::uint32_t a = (top * (256 - ty) + bottom * ty + 32768) >> 16;
        k[i] = static_cast<std::uint8_t>(Div255(a * strength));
    }
}
} // namespace

void ShapeCoverage(std::uint8_t* k, int n, const std::uint8_t* alpha, int width, int height, int bpp, float s,
                   float t, float ds, float dt, std::uint32_t strength) {
    if (bpp == 1)
        ShapeSpan<1>(k, n, alpha, width, height, bpp, s, t, ds, dt, strength);
    else if (bpp == 4)
        ShapeSpan<4>(k, n, alpha, width, height, bpp, s, t, ds, dt, strength);
    else
        ShapeSpan<0>(k, n, alpha, width, height, bpp, s, t, ds, dt, strength);
}

void MultiplyCoverage(std::uint8_t* k, const std::uint8_t* m, int stride, int n) {
    if (stride == 1) {
        for (int i = 0; i < n; ++i) {
            // The product plus 128 is at most 65153 and fits 16 bits. For 128 times 128, x is
            // 16512 and (16512 + 64) >> 8 is 64, the rounded 16384 / 255.
            const std::uint16_t x = static_cast<std::uint16_t>(k[i] * m[i] + 128);
            k[i] = static_cast<std::uint8_t>((x + (x >> 8)) >> 8);
        }
        return;
    }
    for (int i = 0; i < n; ++i)
        k[i] = static_cast<std::uint8_t>(Div255(k[i] * m[static_cast<std::size_t>(i) * stride]));
}

void BlendNormalConstant(std::uint8_t* d, const std::uint8_t* s, const std::uint8_t* k, int n,
                         const std::uint8_t colour[4]) {
    int i = 0;
    // In place, pixels without coverage need no copy, and memcpy must not be given overlapping
    // ranges.
    const bool inPlace = d == s;
#if defined(__SSE2__)
    std::uint32_t colourWord;
    std::memcpy(&colourWord, colour, 4);
    const __m128i fill = _mm_set1_epi32(static_cast<int>(colourWord));
    // _mm_set_epi16 takes the highest lane first, so from the bottom up the lanes read r, g, b, a
    // twice, like the unpacked pixels.
    const __m128i c16 =
        _mm_set_epi16(colour[3], colour[2], colour[1], colour[0], colour[3], colour[2], colour[1], colour[0]);
    const __m128i a16 = _mm_set1_epi16(colour[3]);
    const bool opaque = colour[3] == 255;
    for (; i + 16 <= n; i += 16) {
        // Region masks and hard cores are long runs of 0 and 255: copy or fill them outright.
        std::uint64_t k8[2];
        std::memcpy(k8, k + i, 16);
        // An OR of zero means all 16 coverage bytes are 0; further down, an AND of all ones means
        // they are all 255.
        if ((k8[0] | k8[1]) == 0) {
            if (!inPlace)
                std::memcpy(d + 4 * i, s + 4 * i, 64);
            continue;
        }
        if ((k8[0] & k8[1]) == ~std::uint64_t{0} && opaque) {
            for (int j = 0; j < 4; ++j)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 4 * (i + 4 * j)), fill);
            continue;
        }
        for (int j = i; j < i + 16; j += 4)
            BlendFour(d + 4 * j, s + 4 * j, k + j, inPlace, opaque, fill, c16, a16);
    }
    for (; i + 4 <= n; i += 4)
        BlendFour(d + 4 * i, s + 4 * i, k + i, inPlace, opaque, fill, c16, a16);
#endif
    // Finishes the last n % 4 pixels, or the whole span without SSE2. Premultiplied 128, 0, 0, 128
    // over opaque white at K = 255 gives inv = 127, red 255 and green 127.
    for (; i < n; ++i) {
        const std::uint32_t K = k[i];
        const std::uint32_t inv = 255 - Div255(colour[3] * K);
        for (int c = 0; c < 4; ++c)
            d[4 * i + c] = static_cast<std::uint8_t>(Div255(colour[c] * K + s[4 * i + c] * inv));
    }
}

void BlendNormalPerPixel(std::uint8_t* d, const std::uint8_t* s, const std::uint8_t* k,
                         const std::uint8_t* col, int n) {
    for (int i = 0; i < n; ++i, d += 4, s += 4, col += 4) {
        const std::uint32_t K = k[i];
        const std::uint32_t inv = 255 - Div255(col[3] * K);
        for (int c = 0; c < 4; ++c)
            d[c] = static_cast<std::uint8_t>(Div255(col[c] * K + s[c] * inv));
    }
}

void BlendMultiply(std::uint8_t* d, const std::uint8_t* s, const std::uint8_t* k, const std::uint8_t* col,
                   int colStep, int n) {
    for (int i = 0; i < n; ++i, d += 4, s += 4, col += colStep) {
        const std::uint32_t K = k[i];
        const std::uint32_t as = Div255(col[3] * K);
        const std::uint32_t da = s[3];
        for (int c = 0; c < 3; ++c) {
            const std::uint32_t cs = Div255(col[c] * K);
            const std::uint32_t cd = s[c];
            // Where both sides are opaque only cs * cd remains, so 128 on 128 gives 64. Over an
            // empty destination the source colour comes through unchanged.
            d[c] = static_cast<std::uint8_t>(
                std::min<std::uint32_t>(255, Div255(cs * (255 - da) + cd * (255 - as) + cs * cd)));
        }
        // Alpha follows plain source-over: 128 over 128 gives 256 - 64 = 192.
        d[3] = static_cast<std::uint8_t>(as + da - Div255(as * da));
    }
}

void BlendErase(std::uint8_t* d, const std::uint8_t* s, const std::uint8_t* k, int n) {
    for (int i = 0; i < n; ++i, d += 4, s += 4) {
        // One factor for all four channels keeps the pixel premultiplied; coverage 255 leaves it
        // fully transparent.
        const std::uint32_t keep = 255 - k[i];
        for (int c = 0; c < 4; ++c)
            d[c] = static_cast<std::uint8_t>(Div255(s[c] * keep));
    }
}

void BlendMix(std::uint8_t* d, const std::uint8_t* s, const std::uint8_t* k, const std::uint8_t* col, int n) {
    for (int i = 0; i < n; ++i, d += 4, s += 4, col += 4) {
        // The weights add up to 255 whatever the alpha of the paint, so transparent paint lowers
        // the alpha of d, unlike in source-over.
        const std::uint32_t K = k[i], keep = 255 - K;
        for (int c = 0; c < 4; ++c)
            d[c] = static_cast<std::uint8_t>(Div255(col[c] * K + s[c] * keep));
    }
}

void BlendBuildUp(std::uint8_t* d, const std::uint8_t* s, const std::uint8_t* k, std::uint16_t* acc,
                  const std::uint8_t* base, int n, const std::uint8_t straight[4], std::uint32_t alpha16,
                  bool multiply) {
    constexpr float Inv255 = 1.f / 255.f, Inv65535 = 1.f / 65535.f;
    for (int i = 0; i < n; ++i, d += 4, s += 4, base += 4) {
        if (k[i] == 0) {
            if (d != s)
                std::memcpy(d, s, 4);
            continue;
        }
        const std::uint32_t a16 = (k[i] * alpha16 + 127) / 255;
        const std::uint32_t before = acc[i];
        // Takes a share of what is still uncovered, so acc nears 65535 and cannot pass it: with
        // a16 = 32768 two dabs go 0, 32768, 49152. The largest product, 65535 * 65535 plus 32767,
        // still fits 32 bits.
        const std::uint32_t now = before + ((65535 - before) * a16 + 32767) / 65535;
        acc[i] = static_cast<std::uint16_t>(now);
        if (!multiply) {
            // The pixel is mixed afresh from base, not from s, so 8-bit rounding does not pile up
            // from dab to dab.
            const std::uint32_t keep = 65535 - now;
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<std::uint8_t>((base[c] * keep + straight[c] * now + 32767) / 65535);
            d[3] = static_cast<std::uint8_t>((base[3] * keep + 255 * now + 32767) / 65535);
            continue;
        }
        // Premultiplied multiply over source-over, as BlendMultiply, in floats, rounded once.
        const float as = static_cast<float>(now) * Inv65535, da = base[3] * Inv255;
        for (int c = 0; c < 3; ++c) {
            const float cs = straight[c] * Inv255 * as, cd = base[c] * Inv255;
            const float v = cs * (1.f - da) + cd * (1.f - as) + cs * cd;
            d[c] = static_cast<std::uint8_t>(std::min(255.f, v * 255.f + 0.5f));
        }
        d[3] = static_cast<std::uint8_t>((as + da - as * da) * 255.f + 0.5f);
    }
}

void RgbaToArgb32(std::uint32_t* dst, const std::uint8_t* src, int n) {
    // Little-endian RGBA bytes read as a word are 0xAABBGGRR: swap the red and blue bytes.
    for (int i = 0; i < n; ++i) {
        // memcpy allows src any alignment. Bytes 11 22 33 FF load as 0xFF332211 and leave as
        // 0xFF112233.
        std::uint32_t w;
        std::memcpy(&w, src + 4 * i, 4);
        dst[i] = (w & 0xFF00FF00u) | ((w >> 16) & 0xFFu) | ((w & 0xFFu) << 16);
    }
}

} // namespace tintora::dabkernels
