/*
 * Resamples a sprite's alpha into a byte raster laid over another renderer's rectangle. Apply
 * carries the raster's pixel steps through world space into this object's local space, turns them
 * into texel positions and blends what it reads into the bytes already there, so outlines can be
 * applied to one raster in turn. Axis-aligned placements use tabulated columns, with a shortcut
 * when samples sit on texel centres; other placements work out both coordinates per pixel. A
 * vector sprite is first drawn into a texture that later calls reuse.
 */
#include "painting/ColoringBookOutline.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/AlphaChannel.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tintora {

namespace {

// A texture's alpha with the size and wrap its samples need.
struct AlphaSource {
    const std::uint8_t* base;
    // Both strides are in bytes, since they are added to a byte pointer.
    int pixelStride;
    int rowStride;
    int width;
    int height;
    bool clamp;

    explicit AlphaSource(const Texture2D& t)
        : AlphaSource(AlphaChannel::Of(t), t.Width(), t.Height(), t.wrapMode == WrapMode::Clamp) {}
    AlphaSource(const AlphaChannel& a, int w, int h, bool c)
        : base(a.base), pixelStride(a.pixelStride), rowStride(a.rowStride), width(w), height(h), clamp(c) {}
    // Wrap modes other than Clamp repeat. The second modulo is for negative indices: with n = 4,
    // index -1 becomes 3 when repeating and 0 when clamped.
    int Wrap(int i, int n) const { return clamp ? std::clamp(i, 0, n - 1) : ((i % n) + n) % n; }
};

// One axis of a bilinear tap: the two texel indices and the weight of the second, in 1/256.
struct Tap {
    int i0;
    int i1;
    // Runs from 0 to 256 inclusive: a fraction just below one rounds up to 256, which takes the
    // second texel alone.
    int w;
};

// Texel centres lie at half coordinates, hence the shift by 0.5. Texel 3.25 gives f = 2.75, so the
// tap is texels 2 and 3 with weight 192: a quarter of the first, three quarters of the second.
Tap MakeTap(double texel, int n, const AlphaSource& src) {
    double f = texel - 0.5;
    // A sample a hair off a texel centre (float placement) is that texel: same-size
    // outlines then copy their alpha exactly and take the fast path below.
    const double nearest = std::nearbyint(f);
    if (std::abs(f - nearest) < 1e-4)
        f = nearest;
    // Floor, not a cast: near the left edge f is negative, and truncating -0.75 to 0 would make
    // the weight negative.
    const double fl = std::floor(f);
    const int i = static_cast<int>(fl);
    return {src.Wrap(i, n), src.Wrap(i + 1, n), static_cast<int>(std::lround((f - fl) * 256.0))};
}

// The "one minus product of the gaps" combination of coverages, in bytes (exact for an
// empty destination: p = 0 gives a).
inline void Combine(std::uint8_t& dst, int a) {
    // Adding 127 rounds the division to nearest, and the result stays within 255. Two coverages of
    // 128 give 256 - 64 = 192.
    const int p = dst;
    dst = static_cast<std::uint8_t>(p + a - (p * a + 127) / 255);
}

// Bilinear alpha in fixed point, combined into dst.
inline void AddCoverage(std::uint8_t& dst, const std::uint8_t* row0, const std::uint8_t* row1, int o0, int o1,
                        int wx, int wy) {
    // The horizontal blend leaves 8 fractional bits and the vertical one 8 more, hence the final
    // shift by 16 with half a unit added. Halfway between 0 and 255 in both rows, top is 32640 and
    // the result 128.
    const int top = row0[o0] * 256 + (row0[o1] - row0[o0]) * wx;
    const int bottom = row1[o0] * 256 + (row1[o1] - row1[o0]) * wx;
    Combine(dst, (top * 256 + (bottom - top) * wy + (1 << 15)) >> 16);
}

} // namespace

void ColoringBookOutline::OnDestroy() {
    // Only the raster made for a vector sprite is ever stored here, so a sprite's own texture is
    // not destroyed.
    if (cachedReadableTexture)
        cachedReadableTexture->Destroy();
    cachedReadableTexture.Reset();
    cachedSourceTexture.Reset();
}

const Texture2D* ColoringBookOutline::ReadableTexture(const Ref<Sprite>& spriteRef) {
    const Sprite& sprite = *spriteRef;
    if (!sprite.IsVector())
        return sprite.texture.Get();
    if (!(cachedSourceTexture == spriteRef) || !cachedReadableTexture) {
        if (cachedReadableTexture)
            cachedReadableTexture->Destroy();
        // At least one pixel each way, so a sprite whose size rounds to zero still gets an image.
        const int w = std::max(1, static_cast<int>(std::lround(sprite.rect.width)));
        const int h = std::max(1, static_cast<int>(std::lround(sprite.rect.height)));
        QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels; unfilled, they would show up as stray coverage.
        image.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the image is turned into a texture.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            sprite.SvgRenderer()->render(&painter, QRectF(0, 0, w, h));
        }
        cachedReadableTexture = Texture2D::FromQImage(image);
        cachedSourceTexture = spriteRef;
    }
    return cachedReadableTexture.Get();
}

void ColoringBookOutline::Apply(const SpriteRenderer& target, std::uint8_t* alpha, PixelSize size) {
    auto renderer = gameObject().GetComponent<SpriteRenderer>();
    // An empty size must leave here, because the pixel steps below are divided by it.
    if (!renderer || !renderer->sprite || size.x <= 0 || size.y <= 0)
        return;
    const Sprite& sprite = *renderer->sprite;
    const Texture2D* tex = ReadableTexture(renderer->sprite);
    if (!tex || tex->Width() <= 0 || tex->Height() <= 0)
        return;
    // A vector copy holds the sprite alone, so its whole area counts; another sprite may be just a
    // part of its texture.
    const Rect texRect = sprite.IsVector()
                             ? Rect{0, 0, static_cast<float>(tex->Width()), static_cast<float>(tex->Height())}
                             : sprite.rect;

    // The target's rectangle in world space, then in this object's local space.
    const Rect tb = target.LocalBounds();
    const Affine2D targetToWorld = target.gameObject().LocalToWorld();
    const Vec2 p0 = targetToWorld.Map({tb.x, tb.y});
    const Vec2 px = targetToWorld.Map({tb.xMax(), tb.y});
    const Vec2 py = targetToWorld.Map({tb.x, tb.yMax()});
    const Affine2D worldToLocal = gameObject().LocalToWorld().Inverted();
    const Rect rb = renderer->LocalBounds();
    if (rb.width == 0.f || rb.height == 0.f)
        return;
    // o is the target's corner measured from the sprite's corner; sx and sy are the local steps
    // for one raster pixel right and up. At equal scale, a target 10 units wide over 1000 pixels
    // steps 0.01.
    const Vec2 o = worldToLocal.Map(p0) - Vec2{rb.x, rb.y};
    const Vec2 sx = worldToLocal.MapVector((px - p0) / static_cast<float>(size.x));
    const Vec2 sy = worldToLocal.MapVector((py - p0) / static_cast<float>(size.y));

    const AlphaSource src(*tex);
    auto inRange = [](double uv) { return uv >= 0.0 && uv < 1.0; };
    // Texel coordinate (in texture pixels) of a normalised sprite coordinate.
    auto texelX = [&](double u) { return texRect.x + u * texRect.width; };
    auto texelY = [&](double v) { return texRect.y + v * texRect.height; };

    // The test is exact: even a tiny rotation goes to the general loop at the end.
    if (sx.y == 0.f && sy.x == 0.f) {
        // Axis-aligned (the usual case): u depends on the column only and v on the row only,
        // so both taps are tabulated once and the inner loop is integer arithmetic.
        std::vector<Tap> columns(size.x);
        // Starting values of an empty range: if no column lands on the sprite, the loops over
        // columns do nothing.
        int firstColumn = size.x, endColumn = 0;
        bool columnsOnTexels = true;
        for (int x = 0; x < size.x; ++x) {
            const double u = (static_cast<double>(o.x) + static_cast<double>(sx.x) * (x + 0.5)) / rb.width;
            // u changes linearly with x, so the columns in range form one unbroken run and no
            // skipped entry lies between firstColumn and endColumn.
            if (!inRange(u))
                continue;
            Tap t = MakeTap(texelX(u), src.width, src);
            // Column indices become byte offsets here, so the inner loops need no multiplication;
            // row indices are scaled by rowStride later.
            t.i0 *= src.pixelStride;
            t.i1 *= src.pixelStride;
            columns[x] = t;
            columnsOnTexels = columnsOnTexels && t.w == 0;
            firstColumn = std::min(firstColumn, x);
            endColumn = x + 1;
        }
        // Texel per pixel without wrapping (same-size outlines): a plain strided copy.
        bool columnsContiguous = columnsOnTexels && firstColumn < endColumn;
        // Landing on centres is not enough for a straight copy: an outline three times the
        // raster's width lands on texels 1, 4, 7 and must read through the table.
        for (int x = firstColumn + 1; columnsContiguous && x < endColumn; ++x)
            columnsContiguous = columns[x].i0 == columns[x - 1].i0 + src.pixelStride;
        for (int y = 0; y < size.y; ++y) {
            const double v = (static_cast<double>(o.y) + static_cast<double>(sy.y) * (y + 0.5)) / rb.height;
            if (!inRange(v))
                continue;
            const Tap row = MakeTap(texelY(v), src.height, src);
            const std::uint8_t* row0 = src.base + static_cast<std::ptrdiff_t>(row.i0) * src.rowStride;
            const std::uint8_t* row1 = src.base + static_cast<std::ptrdiff_t>(row.i1) * src.rowStride;
            std::uint8_t* dst = alpha + static_cast<std::size_t>(y) * size.x;
            if (columnsOnTexels && row.w == 0) {
                if (columnsContiguous) {
                    // Shifted so that the destination's x also indexes the source: at x =
                    // firstColumn, s0[x * ps] is that column's tabulated byte.
                    const std::uint8_t* s0 = row0 + columns[firstColumn].i0 - firstColumn * src.pixelStride;
                    const int ps = src.pixelStride;
                    // Nothing drawn in this row yet (the first outline): a plain copy.
                    std::uint8_t drawn = 0;
                    for (int x = firstColumn; x < endColumn; ++x)
                        drawn |= dst[x];
                    if (drawn == 0) {
                        for (int x = firstColumn; x < endColumn; ++x)
                            dst[x] = s0[x * ps];
                    } else {
                        for (int x = firstColumn; x < endColumn; ++x)
                            Combine(dst[x], s0[x * ps]);
                    }
                } else {
                    for (int x = firstColumn; x < endColumn; ++x)
                        Combine(dst[x], row0[columns[x].i0]);
                }
                continue;
            }
            for (int x = firstColumn; x < endColumn; ++x)
                AddCoverage(dst[x], row0, row1, columns[x].i0, columns[x].i1, columns[x].w, row.w);
        }
        return;
    }

    // Rotated or sheared placement: u and v both depend on x and y, so each pixel is range-tested
    // and tapped by itself.
    for (int y = 0; y < size.y; ++y) {
        std::uint8_t* dst = alpha + static_cast<std::size_t>(y) * size.x;
        for (int x = 0; x < size.x; ++x) {
            const double cx0 = x + 0.5, cy0 = y + 0.5;
            const double u = (static_cast<double>(o.x) + static_cast<double>(sy.x) * cy0 +
                              static_cast<double>(sx.x) * cx0) /
                             rb.width;
            const double v = (static_cast<double>(o.y) + static_cast<double>(sy.y) * cy0 +
                              static_cast<double>(sx.y) * cx0) /
                             rb.height;
            if (!inRange(u) || !inRange(v))
                continue;
            const Tap cx = MakeTap(texelX(u), src.width, src);
            const Tap cy = MakeTap(texelY(v), src.height, src);
            AddCoverage(dst[x], src.base + static_cast<std::ptrdiff_t>(cy.i0) * src.rowStride,
                        src.base + static_cast<std::ptrdiff_t>(cy.i1) * src.rowStride,
                        cx.i0 * src.pixelStride, cx.i1 * src.pixelStride, cx.w, cy.w);
        }
    }
}

} // namespace tintora
