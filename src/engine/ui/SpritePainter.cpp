/*
 * Draws a sprite into a premultiplied image of the requested size and recolours it pixel by pixel.
 * Get chains the two steps and keeps a single result, so asking one painter for two sizes or
 * colours in turn renders every time.
 */
#include "engine/ui/SpritePainter.h"

#include "engine/core/Math.h"

#include <QPainter>
#include <QSvgRenderer>

namespace tintora {

QImage SpritePainter::Render(const Sprite& sprite, QSize size) {
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; a sprite with neither vector data nor a texture
    // comes out transparent.
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setRenderHint(QPainter::Antialiasing, true);
    if (sprite.IsVector()) {
        sprite.SvgRenderer()->render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    } else if (sprite.texture) {
        // With an image 100 high, a sprite at y 10 and height 20 has yMax 30, so its source starts
        // at row 70.
        const QImage& img = sprite.texture->DisplayImage();
        // Sprite rectangles count rows from the bottom; display images from the top.
        const QRectF source(sprite.rect.x, img.height() - sprite.rect.yMax(), sprite.rect.width,
                            sprite.rect.height);
        // One axis is enough: 256 source pixels into 100 are averaged, 200 into 100 are not.
        if (source.width() > 2.0 * size.width() || source.height() > 2.0 * size.height()) {
            // Far smaller than the picture: sampling it would skip pixels and leave stairs on
            // its edges; an averaging scale keeps them smooth.
            const QImage scaled = img.copy(source.toAlignedRect())
                                      .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            p.drawImage(QPointF(0, 0), scaled);
        } else {
            p.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), img, source);
        }
    }
    return out;
}

void SpritePainter::Tint(QImage& img, const Color& c, TintMode mode) {
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = line[x];
            // Alpha is scaled by the tint in both modes. In Replace, alpha 128 with a tint alpha
            // of 0.5 gives 64, and a full red channel becomes 64 too. Multiply also scales the
            // channels by c.a, which keeps them premultiplied.
            const float a = qAlpha(px) * c.a;
            if (mode == TintMode::Replace) {
                // Premultiplied: the colour scaled by the resulting alpha.
                const float k = a / 255.f;
                line[x] = qRgba(math::RoundToInt(c.r * 255.f * k), math::RoundToInt(c.g * 255.f * k),
                                math::RoundToInt(c.b * 255.f * k), math::RoundToInt(a));
            } else {
                line[x] =
                    qRgba(math::RoundToInt(qRed(px) * c.r * c.a), math::RoundToInt(qGreen(px) * c.g * c.a),
                          math::RoundToInt(qBlue(px) * c.b * c.a), math::RoundToInt(a));
            }
        }
    }
}

const QImage& SpritePainter::Get(const Sprite& sprite, QSize size, const Color& color, TintMode mode) {
    // The version catches a texture whose pixels changed under the same sprite; without a texture
    // it counts as 0.
    const std::uint64_t v = sprite.texture ? sprite.texture->Version() : 0;
    if (cache.isNull() || cache.size() != size || spriteId != sprite.GetInstanceID() || version != v ||
        !(cacheColor == color) || cacheMode != mode) {
        cache = Render(sprite, size);
        // White leaves a Multiply image as it is, but Replace must still run to turn the sprite's
        // own colours white.
        if (!(color == Color::White()) || mode == TintMode::Replace)
            Tint(cache, color, mode);
        spriteId = sprite.GetInstanceID();
        version = v;
        cacheColor = color;
        cacheMode = mode;
    }
    return cache;
}

} // namespace tintora
