/*
 * Paints one dab onto the tiles of a surface and returns the rectangle it touched. Apply first
 * settles what holds for the whole dab: its clipped box, the falloff, the paint a smudge drags and
 * the covered span of each row. It then goes tile by tile, skips those the shape or mask leaves
 * empty, and for each row builds coverage, picks a colour source and hands both to a dabkernels
 * blend. Row spans and smudge buffers are members reused by the next call, so calls on one
 * rasterizer must not overlap; buildUp carries a stroke's state from dab to dab.
 */
#include "engine/paint/DabRasterizer.h"

#include "engine/paint/DabKernels.h"
#include "engine/paint/PaperGrain.h"
#include "engine/paint/PixelMath.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tintora {

namespace {

using pixel::Div255;
constexpr int T = TiledSurface::TileSize;
// Bytes from one tile row to the next. StreamRow moves 16 bytes at a time, so this has to be a
// multiple of 16.
constexpr int Stride = TiledSurface::TileStride;

// Channels are 32 bits wide so that SampleRepeat can multiply them by weights adding up to 65536
// without overflow.
struct Rgba {
    std::uint32_t r, g, b, a;
};

// --- Texture lookups (straight alpha). ---

Rgba Fetch(const PixelView& v, int x, int y) {
    // Rows are taken as tightly packed, with no padding after the last texel.
    const std::uint8_t* p =
        v.pixels + (static_cast<std::size_t>(y) * v.width + x) * static_cast<std::size_t>(v.bytesPerPixel);
    switch (v.bytesPerPixel) {
    case 4:
        return {p[0], p[1], p[2], p[3]};
    case 3:
        return {p[0], p[1], p[2], 255};
    // A one-channel image is white with that byte as alpha, so tinting it yields the dab's own
    // colour.
    default:
        return {255, 255, 255, p[0]};
    }
}

int Wrap(int i, int n) {
    // In C++ the remainder takes the sign of the dividend: for -1 and 8 it is -1, which becomes 7.
    i %= n;
    return i < 0 ? i + n : i;
}

// Bilinear, repeating: texel coordinates (texel centres at integer + 0.5).
Rgba SampleRepeat(const PixelView& v, float fx, float fy) {
    fx -= 0.5f;
    fy -= 0.5f;
    // floor, not truncation, so that coordinates left of the image wrap properly. At fx = 0 and
    // width 8 the shifted value is -0.5: x0 is 7, x1 is 0 and tx is 128, an even blend across the
    // seam.
    const float flx = std::floor(fx), fly = std::floor(fy);
    const int x0 = Wrap(static_cast<int>(flx), v.width), y0 = Wrap(static_cast<int>(fly), v.height);
    const int x1 = x0 + 1 == v.width ? 0 : x0 + 1, y1 = y0 + 1 == v.height ? 0 : y0 + 1;
    // A fraction that rounds up to 1 gives a weight of 256, which leaves the other texel exactly
    // 0.
    const std::uint32_t tx = static_cast<std::uint32_t>((fx - flx) * 256.f),
                        ty = static_cast<std::uint32_t>((fy - fly) * 256.f);
    const Rgba c00 = Fetch(v, x0, y0), c10 = Fetch(v, x1, y0), c01 = Fetch(v, x0, y1), c11 = Fetch(v, x1, y1);
    auto mix = [&](std::uint32_t p00, std::uint32_t p10, std::uint32_t p01, std::uint32_t p11) {
        const std::uint32_t top = p00 * (256 - tx) + p10 * tx, bottom = p01 * (256 - tx) + p11 * tx;
        return (top * (256 - ty) + bottom * ty + 32768) >> 16;
    };
    return {mix(c00.r, c10.r, c01.r, c11.r), mix(c00.g, c10.g, c01.g, c11.g), mix(c00.b, c10.b, c01.b, c11.b),
            mix(c00.a, c10.a, c01.a, c11.a)};
}

// The mask value covering layer pixel (x, y) of a `w` x `h` layer (nearest texel).
struct MaskSampler {
    const PixelView* view = nullptr;
    // Set by whoever builds the sampler; when true, Row and Column pass coordinates through
    // unscaled, so it must hold for both width and height.
    bool sameSize = false;
    int layerW = 1, layerH = 1;

    const std::uint8_t* Row(int y) const {
        // The product is taken in 64 bits so large layers do not overflow it. For a 512-row mask
        // on a 1024-row layer, row 1023 reads mask row 511.
        const int my = sameSize ? y : static_cast<int>(static_cast<long long>(y) * view->height / layerH);
        // The pointer already includes the channel offset, so callers add only the column times
        // bytesPerPixel.
        return view->pixels + static_cast<std::size_t>(my) * view->width * view->bytesPerPixel +
               view->channel;
    }
    int Column(int x) const {
        return sameSize ? x : static_cast<int>(static_cast<long long>(x) * view->width / layerW);
    }

    // Lets Apply drop a tile before BeginWrite when the mask is zero all over its area. It stops
    // at the first nonzero value.
    bool AnyInside(RectInt r) const {
        for (int y = r.y; y < r.yMax(); ++y) {
            const std::uint8_t* row = Row(y);
            if (sameSize && view->bytesPerPixel == 1) {
                const std::uint8_t* p = row + r.x;
                int i = 0;
                // Eight mask bytes are tested as one word, loaded through memcpy because p + i may
                // be unaligned.
                for (; i + 8 <= r.width; i += 8) {
                    std::uint64_t word;
                    std::memcpy(&word, p + i, 8);
                    if (word)
                        return true;
                }
                for (; i < r.width; ++i)
                    if (p[i])
                        return true;
                continue;
            }
            for (int x = r.x; x < r.xMax(); ++x)
                if (row[static_cast<std::size_t>(Column(x)) * view->bytesPerPixel])
                    return true;
        }
        return false;
    }
};

// Copies one tile row (16-byte aligned destination) past the cache.
inline void StreamRow(std::uint8_t* dst, const std::uint8_t* src) {
#if defined(__SSE2__)
    for (int i = 0; i < Stride; i += 16)
        _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)));
#else
    std::memcpy(dst, src, Stride);
#endif
}

inline void FinishStreaming() {
#if defined(__SSE2__)
    // Streaming stores are weakly ordered; the fence puts them ahead of any store that follows.
    _mm_sfence();
#endif
}

// floor and ceil for values well inside the int range, without the library's slow path.
inline int FloorToInt(float v) {
    // The cast truncates towards zero, so negative fractions need the correction: -1.5 becomes -1,
    // then -2.
    const int i = static_cast<int>(v);
    return i - (v < static_cast<float>(i));
}
inline int CeilToInt(float v) {
    const int i = static_cast<int>(v);
    return i + (v > static_cast<float>(i));
}

// r^2 of the round shape as a quadratic form of the pixel offset:
// r^2 = P dx^2 + 2 Q dx dy + R dy^2.
struct Quadratic {
    // P and R are sums of squares and thus never negative, so r^2 along either axis is an upward
    // parabola or constant.
    float P, Q, R;
    float At(float dx, float dy) const { return P * dx * dx + 2.f * Q * dx * dy + R * dy * dy; }
    // Minimum over dx in [x0, x1] at fixed dy.
    float MinOverX(float x0, float x1, float dy) const {
        // The parabola's lowest point is at -Q dy / P, or the nearer end of the range if that lies
        // outside. When P is 0, Q is 0 as well and dx makes no difference.
        const float dx = P > 0.f ? std::clamp(-Q * dy / P, x0, x1) : x0;
        return At(dx, dy);
    }
    float MinOverY(float y0, float y1, float dx) const {
        const float dy = R > 0.f ? std::clamp(-Q * dx / R, y0, y1) : y0;
        return At(dx, dy);
    }
};

} // namespace

// Copies the paint the dab will drag, one premultiplied pixel per pixel of box, read at the smudge
// offset. Apply calls it before writing any tile; otherwise later pixels would pick up paint this
// same dab has just laid down.
void DabRasterizer::GatherSmudgeSource(const TiledSurface& surface, const PaintDab& dab, RectInt box) {
    // Kept because Apply finds a pixel's place in smudgeSource relative to this box.
    smudgeBox = box;
    smudgeSource.resize(static_cast<std::size_t>(box.width) * box.height * 4);
    const RectInt source{box.x + dab.smudgeOffsetX, box.y + dab.smudgeOffsetY, box.width, box.height};
    // Only a source wholly inside the surface can be read in one block.
    if (source.Intersected(surface.Bounds()) == source) {
        surface.ReadPremultiplied(source, smudgeSource.data(), box.width * 4);
        return;
    }
    // Dragging in from beyond the edge repeats the edge pixels.
    const int w = surface.Width(), h = surface.Height();
    std::uint8_t* out = smudgeSource.data();
    for (int y = source.y; y < source.yMax(); ++y) {
        const int sy = std::clamp(y, 0, h - 1);
        for (int x = source.x; x < source.xMax(); ++x, out += 4) {
            const Color32 c = surface.GetPixelPremultiplied(std::clamp(x, 0, w - 1), sy);
            out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
        }
    }
}

// The result is the union of the tile areas written, so it can include pixels that did not change;
// it is empty when the dab paints nothing.
RectInt DabRasterizer::Apply(TiledSurface& surface, const PaintDab& dab, TileRecorder* recorder) {
    const std::uint32_t opK = pixel::ToByte(dab.opacity);
    if (opK == 0)
        return {};
    const DecalBlendMode mode = dab.blendMode;
    if (mode == DecalBlendMode::Smudge && !dab.hasSmudgeSource)
        return {};
    // Erase and Smudge take no colour from the tile texture.
    const bool textured =
        dab.tile.IsValid() && (mode == DecalBlendMode::Normal || mode == DecalBlendMode::Multiply);
    // A fully transparent colour paints nothing in these two modes. Erase and Smudge never read
    // the colour's alpha and carry on.
    if ((mode == DecalBlendMode::Normal || mode == DecalBlendMode::Multiply) && dab.color.a == 0)
        return {};
    // A precise build-up takes the shape's coverage at full strength and folds the opacity
    // into its 16-bit accumulation, so a faint stamp keeps the shape's 8 bits of shading.
    const bool precise = dab.preciseBuildUp && dab.strokeId != 0 && !textured &&
                         (mode == DecalBlendMode::Normal || mode == DecalBlendMode::Multiply);
    if (precise)
        buildUp.Continue(dab.strokeId);
    const std::uint32_t strength = precise ? 255 : opK;
    const std::uint8_t straightColour[4] = {dab.color.r, dab.color.g, dab.color.b, dab.color.a};
    // Opacity times colour alpha on a 0..65535 scale: opacity 0.01 with alpha 255 gives 655, far
    // finer than a step of one byte.
    const std::uint32_t alpha16 = static_cast<std::uint32_t>(
        std::lround(std::clamp(dab.opacity, 0.f, 1.f) * static_cast<float>(dab.color.a) / 255.f * 65535.f));
    const bool round = !dab.shape.IsValid();
    const RectInt box = dab.Bounds(round).Intersected(surface.Bounds());
    if (box.IsEmpty())
        return {};

    const float a = dab.a, b = dab.b, c = dab.c, d = dab.d;
    // Follows from u = a dx + c dy and v = b dx + d dy by expanding u^2 + v^2.
    const Quadratic q{a * a + b * b, a * c + b * d, c * c + d * d};
    const float invP = q.P > 0.f ? 1.f / q.P : 0.f;
    // Round shape: coverage = clamp((1 - r) * slope, 0, 1): the linear fade past the hard
    // core, never steeper than a one-pixel antialiased rim. Full strength up to fullRadius.
    float slope = 0.f, fullRadiusSq = -1.f;
    if (round) {
        // For a circle of radius 10, a and d are 0.1 and b and c are 0, so sum is 0.02 and the
        // square root of 2 / 0.02 gives 10 back. For an ellipse it is a single mean radius.
        const float sum = a * a + b * b + c * c + d * d;
        const float radiusPixels = sum > 0.f ? std::sqrt(2.f / sum) : 0.f;
        const float hardness = std::clamp(dab.hardness, 0.f, 1.f);
        // At radius 10, hardness 0.8 gives slope 5 and a full core out to 0.8. Hardness 0.95 would
        // give 20 but is held to 10, so the rim still fades over one pixel. The first test also
        // avoids dividing by zero at hardness 1.
        slope = hardness < 1.f ? std::min(1.f / (1.f - hardness), radiusPixels) : radiusPixels;
        const float fullRadius = slope > 1.f ? 1.f - 1.f / slope : 0.f;
        // Pulled in slightly so that rounding cannot pass a tile as full when its edge is not.
        // Without a core the value is negative, which no r^2 is below.
        fullRadiusSq = fullRadius * fullRadius * (1.f - 1e-5f) - 1e-7f;
    }
    if (mode == DecalBlendMode::Smudge)
        GatherSmudgeSource(surface, dab, box);

    const Color32 premul = pixel::Premultiply(dab.color);
    const std::uint8_t constantColour[4] = {premul.r, premul.g, premul.b, premul.a};
    const bool masked = dab.mask.IsValid();
    MaskSampler maskSampler{&dab.mask,
                            dab.mask.width == surface.Width() && dab.mask.height == surface.Height(),
                            surface.Width(), surface.Height()};
    if (mode == DecalBlendMode::Smudge && masked) {
        // The mask where each pixel's paint comes from (edge pixels beyond the layer).
        smudgeSourceMask.resize(static_cast<std::size_t>(box.width) * box.height);
        // Laid out like smudgeSource, one byte per pixel of box, so a single index serves both.
        std::uint8_t* out = smudgeSourceMask.data();
        for (int y = box.y; y < box.yMax(); ++y) {
            const std::uint8_t* row =
                maskSampler.Row(std::clamp(y + dab.smudgeOffsetY, 0, surface.Height() - 1));
            for (int x = box.x; x < box.xMax(); ++x, ++out) {
                const int sx = std::clamp(x + dab.smudgeOffsetX, 0, surface.Width() - 1);
                *out = row[static_cast<std::size_t>(maskSampler.Column(sx)) * dab.mask.bytesPerPixel];
            }
        }
    }
    const float cx = dab.centerX, cy = dab.centerY;
    const float invW = 1.f / static_cast<float>(surface.Width()),
                invH = 1.f / static_cast<float>(surface.Height());

    // The span of pixels whose centres the shape covers, per row of the box: worked out once
    // per dab, shared by the tiles the row crosses.
    rowSpans.resize(static_cast<std::size_t>(box.height) * 2);
    for (int y = box.y; y < box.yMax(); ++y) {
        const float dy = y + 0.5f - cy;
        // lo above hi stands for a row the shape does not reach.
        float lo = 1.f, hi = 0.f;
        if (round) {
            // The discriminant of r^2 = 1 solved for dx. With radius 10 and dy = 6, P and R are
            // 0.01 and Q is 0, so disc is 0.0064, its root 0.08, and the span runs from -8 to 8.
            const float disc = q.Q * q.Q * dy * dy - q.P * (q.R * dy * dy - 1.f);
            if (disc >= 0.f && q.P > 0.f) {
                const float sq = std::sqrt(disc);
                lo = (-q.Q * dy - sq) * invP, hi = (-q.Q * dy + sq) * invP;
            }
        } else {
            // |a dx + c dy| <= 1 and |b dx + d dy| <= 1.
            lo = -1e30f, hi = 1e30f;
            // Narrows lo..hi to where k dx + m dy stays within -1..1; the two calls together leave
            // the row's cut through the rotated square.
            auto slab = [&](float k, float m) {
                const float off = m * dy;
                // Without a dx term the whole row is either inside or outside this pair of edges.
                if (k == 0.f) {
                    if (std::fabs(off) > 1.f)
                        lo = 1.f, hi = 0.f;
                    return;
                }
                float e0 = (-1.f - off) / k, e1 = (1.f - off) / k;
                // A negative k turns the two ends around.
                if (e0 > e1)
                    std::swap(e0, e1);
                lo = std::max(lo, e0), hi = std::min(hi, e1);
            };
            slab(a, c);
            slab(b, d);
        }
        int* span = &rowSpans[static_cast<std::size_t>(y - box.y) * 2];
        if (lo > hi) {
            span[0] = span[1] = box.x;
            continue;
        }
        // Pixels whose centre is inside: ceil(cx + lo - 0.5) .. floor(cx + hi - 0.5).
        const float left = std::clamp(cx + lo - 0.5f, box.x - 1.f, box.xMax() + 1.f);
        // Both ends are held to within a pixel of the box before the casts, because a limit of
        // 1e30 does not fit an int.
        const float right = std::clamp(cx + hi - 0.5f, box.x - 1.f, box.xMax() + 1.f);
        span[0] = std::max(CeilToInt(left), box.x);
        // The end is exclusive. With cx = 10 and a reach of -8..8, the span is 2 to 18, pixels
        // whose centres run from 2.5 to 17.5. It is never less than the start, so widths cannot be
        // negative.
        span[1] = std::max(std::min(FloorToInt(right) + 1, box.xMax()), span[0]);
    }

    // Stamps over many tiles (the bucket) write more than the cache holds.
    const bool bigStamp = static_cast<long long>(box.width) * box.height >= 512LL * 512LL;
    bool streamed = false;
    alignas(16) std::uint8_t streamRow[Stride];

    // Spans are cut to one tile, so T entries are enough.
    std::uint8_t coverage[T];
    std::uint8_t colours[T * 4];
    RectInt dirty;

    const int tx0 = box.x / T, tx1 = (box.xMax() - 1) / T;
    const int ty0 = box.y / T, ty1 = (box.yMax() - 1) / T;
    for (int ty = ty0; ty <= ty1; ++ty) {
        for (int tx = tx0; tx <= tx1; ++tx) {
            const int index = ty * surface.TilesX() + tx;
            const RectInt area = surface.TileRect(index).Intersected(box);
            if (area.IsEmpty())
                continue;
            // Pixel-centre offsets of the area's corners from the dab centre.
            const float ax0 = area.x + 0.5f - cx, ax1 = area.xMax() - 0.5f - cx;
            const float ay0 = area.y + 0.5f - cy, ay1 = area.yMax() - 0.5f - cy;
            bool fullShape = false;
            if (round) {
                const bool centreInside = ax0 <= 0.f && ax1 >= 0.f && ay0 <= 0.f && ay1 >= 0.f;
                // If the centre is outside the area, the smallest r^2 lies on its border, so the
                // four edges are enough to find it.
                const float minSq =
                    centreInside ? 0.f
                                 : std::min(std::min(q.MinOverX(ax0, ax1, ay0), q.MinOverX(ax0, ax1, ay1)),
                                            std::min(q.MinOverY(ay0, ay1, ax0), q.MinOverY(ay0, ay1, ax1)));
                // The nearest pixel centre is already at or past the rim, so the tile is left
                // before BeginWrite.
                if (minSq >= 1.f)
                    continue;
                // r^2 is convex, so its largest value over a rectangle is at a corner.
                const float maxSq = std::max(std::max(q.At(ax0, ay0), q.At(ax1, ay0)),
                                             std::max(q.At(ax0, ay1), q.At(ax1, ay1)));
                fullShape = maxSq < fullRadiusSq;
            }
            if (masked && !maskSampler.AnyInside(area))
                continue;

            // Null unless the build-up is precise; the switch below uses it to choose between
            // BlendBuildUp and the plain blends.
            StrokeBuildUp::Tile* wet = precise ? &buildUp.At(surface, index) : nullptr;
            const TiledSurface::TileWrite w = surface.BeginWrite(index, recorder);
            // With separate buffers each byte of the new tile has to be filled, including those
            // the dab does not reach.
            const bool copying = w.src != w.dst;
            const int originX = tx * T, originY = ty * T;
            // In place only the dab's rows are visited; a fresh tile is written whole.
            const int rowBegin = copying ? 0 : area.y - originY, rowEnd = copying ? T : area.yMax() - originY;
            for (int row = rowBegin; row < rowEnd; ++row) {
                std::uint8_t* drow = w.dst + row * Stride;
                const std::uint8_t* srow = w.src + row * Stride;
                const int y = originY + row;
                int x0 = area.x, x1 = area.xMax();
                // Such rows occur only in a fresh tile; an empty span sends them to the plain copy
                // below.
                if (y < area.y || y >= area.yMax()) {
                    x1 = x0;
                } else if (!fullShape) {
                    const int* span = &rowSpans[static_cast<std::size_t>(y - box.y) * 2];
                    x0 = std::max(span[0], area.x);
                    x1 = std::min(span[1], area.xMax());
                    if (x1 < x0)
                        x1 = x0;
                }
                const int n = x1 - x0;
                if (n <= 0) {
                    if (copying && bigStamp) {
                        StreamRow(drow, srow);
                        streamed = true;
                    } else if (copying) {
                        std::memcpy(drow, srow, Stride);
                    }
                    continue;
                }
                // Coverage of the span: shape x opacity.
                const float dy = y + 0.5f - cy;
                const float dx0 = x0 + 0.5f - cx;
                // Shape and opacity would both multiply by 255 / 255, so the mask bytes are
                // already the final coverage. A mask of another size still needs Column.
                const bool maskIsCoverage = fullShape && strength == 255 && masked && maskSampler.sameSize;
                if (maskIsCoverage) {
                    // The mask alone decides: read it as the coverage.
                    const std::uint8_t* mrow = maskSampler.Row(y);
                    const int bpp = dab.mask.bytesPerPixel;
                    if (bpp == 1)
                        std::memcpy(coverage, mrow + x0, static_cast<std::size_t>(n));
                    else
                        for (int i = 0; i < n; ++i)
                            coverage[i] = mrow[static_cast<std::size_t>(x0 + i) * bpp];
                } else {
                    if (fullShape) {
                        std::memset(coverage, static_cast<int>(strength), static_cast<std::size_t>(n));
                    } else if (round) {
                        // Moving one pixel right adds a to u and b to v, so those are the steps.
                        dabkernels::RoundCoverage(coverage, n, a * dx0 + c * dy, b * dx0 + d * dy, a, b,
                                                  slope, static_cast<float>(strength));
                    } else {
                        // Decal square (-1..1) to texels, texel centres at integers.
                        const float sw = 0.5f * dab.shape.width, sh = 0.5f * dab.shape.height;
                        const float u = a * dx0 + c * dy, v = b * dx0 + d * dy;
                        dabkernels::ShapeCoverage(coverage, n, dab.shape.pixels + dab.shape.channel,
                                                  dab.shape.width, dab.shape.height, dab.shape.bytesPerPixel,
                                                  (u + 1.f) * sw - 0.5f, (v + 1.f) * sh - 0.5f, a * sw,
                                                  b * sh, strength);
                    }
                    if (masked) {
                        const std::uint8_t* mrow = maskSampler.Row(y);
                        const int bpp = dab.mask.bytesPerPixel;
                        if (maskSampler.sameSize) {
                            dabkernels::MultiplyCoverage(coverage, mrow + static_cast<std::size_t>(x0) * bpp,
                                                         bpp, n);
                        } else {
                            for (int i = 0; i < n; ++i)
                                coverage[i] = static_cast<std::uint8_t>(
                                    Div255(coverage[i] *
                                           mrow[static_cast<std::size_t>(maskSampler.Column(x0 + i)) * bpp]));
                        }
                    }
                }
                // The grain gets layer coordinates, not positions within the tile, and acts on
                // coverage that already includes the mask.
                if (dab.grain.IsValid())
                    PaperGrain::Apply(coverage, n, dab.grain, x0, y);
                // Colour source of the span.
                const std::uint8_t* col = constantColour;
                // A step of 0 tells the blends that col is one colour for the whole span.
                int colStep = 0;
                if (textured) {
                    const float vv =
                        ((y + 0.5f) * invH * dab.tilingScale.y + dab.tilingOffset.y) * dab.tile.height;
                    // Texels advanced per layer pixel: a 256-wide tile at scale 2 on a 1024-wide
                    // layer moves 0.5.
                    const float du = invW * dab.tilingScale.x * dab.tile.width;
                    float uu = ((x0 + 0.5f) * invW * dab.tilingScale.x + dab.tilingOffset.x) * dab.tile.width;
                    for (int i = 0; i < n; ++i, uu += du) {
                        const Rgba t = SampleRepeat(dab.tile, uu, vv);
                        // Texture and dab colour are multiplied with straight alpha and
                        // premultiplied only afterwards, as the blends expect.
                        const Color32 p =
                            pixel::Premultiply({static_cast<std::uint8_t>(Div255(t.r * dab.color.r)),
                                                static_cast<std::uint8_t>(Div255(t.g * dab.color.g)),
                                                static_cast<std::uint8_t>(Div255(t.b * dab.color.b)),
                                                static_cast<std::uint8_t>(Div255(t.a * dab.color.a))});
                        colours[4 * i] = p.r, colours[4 * i + 1] = p.g, colours[4 * i + 2] = p.b,
                                    colours[4 * i + 3] = p.a;
                    }
                    col = colours;
                    colStep = 4;
                } else if (mode == DecalBlendMode::Smudge) {
                    const std::size_t at = static_cast<std::size_t>(y - smudgeBox.y) * smudgeBox.width +
                                           static_cast<std::size_t>(x0 - smudgeBox.x);
                    col = smudgeSource.data() + at * 4;
                    colStep = 4;
                    // Coverage already holds the mask at the destination; this adds the mask at
                    // the source, so paint is not dragged out of masked areas.
                    if (masked)
                        dabkernels::MultiplyCoverage(coverage, smudgeSourceMask.data() + at, 1, n);
                }
                const int lx = x0 - originX;
                // A big stamp writing a whole fresh row blends it in a scratch row and streams
                // it out, sparing the cache the read of memory it is about to overwrite.
                const bool stream = copying && bigStamp && n == T;
                // Streaming requires a full-width span because StreamRow sends the entire scratch
                // row, and a shorter span would leave an earlier row's pixels in it.
                std::uint8_t* dspan = stream ? streamRow : drow + lx * 4;
                const std::uint8_t* sspan = srow + lx * 4;
                switch (mode) {
                case DecalBlendMode::Normal:
                    if (wet)
                        dabkernels::BlendBuildUp(dspan, sspan, coverage, wet->coverage.data() + row * T + lx,
                                                 wet->base.data() + row * Stride + lx * 4, n, straightColour,
                                                 alpha16, false);
                    else if (colStep == 0)
                        dabkernels::BlendNormalConstant(dspan, sspan, coverage, n, constantColour);
                    else
                        dabkernels::BlendNormalPerPixel(dspan, sspan, coverage, col, n);
                    break;
                case DecalBlendMode::Multiply:
                    if (wet)
                        dabkernels::BlendBuildUp(dspan, sspan, coverage, wet->coverage.data() + row * T + lx,
                                                 wet->base.data() + row * Stride + lx * 4, n, straightColour,
                                                 alpha16, true);
                    else
                        dabkernels::BlendMultiply(dspan, sspan, coverage, col, colStep, n);
                    break;
                case DecalBlendMode::Erase:
                    dabkernels::BlendErase(dspan, sspan, coverage, n);
                    break;
                case DecalBlendMode::Smudge:
                    dabkernels::BlendMix(dspan, sspan, coverage, col, n);
                    break;
                }
                if (stream) {
                    StreamRow(drow, streamRow);
                    streamed = true;
                } else if (copying) {
                    // Carries over the untouched pixels on either side of the span: with lx = 10
                    // and n = 20, pixels 0 to 9 and from 30 to the end of the row.
                    std::memcpy(drow, srow, static_cast<std::size_t>(lx) * 4);
                    std::memcpy(drow + (lx + n) * 4, srow + (lx + n) * 4,
                                static_cast<std::size_t>(T - lx - n) * 4);
                }
            }
            // Reached only by tiles that went through BeginWrite, so skipped ones do not widen the
            // result by themselves.
            dirty = dirty.United(area);
        }
    }
    // One fence after the last tile covers all the streamed rows before the caller gets the
    // surface back.
    if (streamed)
        FinishStreaming();
    return dirty;
}

} // namespace tintora
