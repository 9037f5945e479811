/*
 * Draws a swatch as a circle or rounded rectangle, filled with a flat colour or with a texture
 * multiplied by that colour, plus an optional handle border or thin rim. Setters store a value and
 * request a repaint, and paintEvent builds the shape from the current settings. The scaled and
 * tinted texture is cached between paints because scaling it smoothly each time would be costly.
 */
#include "colour/SwatchFace.h"

#include "engine/ui/QtColor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpritePainter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace tintora {

SwatchFace::SwatchFace(QWidget* parent, Shape s) : QWidget(parent), shape(s) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SwatchFace::SetColor(const Color& value) {
    if (color == value)
        return;
    color = value;
    update();
}

void SwatchFace::SetTexture(const Ref<Texture2D>& value) {
    if (texture == value && static_cast<bool>(texture) == static_cast<bool>(value))
        return;
    texture = value;
    // An empty image has size 0 by 0, which matches no drawable target, so the next paint rebuilds
    // it.
    cache = QImage();
    update();
}

void SwatchFace::SetShape(Shape value, float corner) {
    shape = value;
    cornerUnits = corner;
    update();
}

void SwatchFace::SetRim(bool on) {
    rim = on;
    update();
}

void SwatchFace::SetBorder(float units, const Color& ringColor) {
    borderUnits = units;
    borderColor = ringColor;
    update();
}

// Needs a texture and a non-empty size; paintEvent checks both. The version is part of the key, so
// a texture whose version changes under the same id is scaled again.
const QImage& SwatchFace::TintedTexture(QSize size) {
    const Texture2D& t = *texture;
    if (cache.size() != size || cacheTextureId != t.GetInstanceID() || cacheVersion != t.Version() ||
        !(cacheTint == color)) {
        cache = t.DisplayImage().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Multiplying by white changes nothing, so the pass is skipped.
        if (!(color == Color::White()))
            SpritePainter::Tint(cache, color, TintMode::Multiply);
        cacheTextureId = t.GetInstanceID();
        cacheVersion = t.Version();
        cacheTint = color;
    }
    return cache;
}

void SwatchFace::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const float ppu = RectTransform::PixelsPerUnit(this).x;
    const qreal border = static_cast<qreal>(borderUnits * ppu);
    QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    auto shapePath = [&](const QRectF& r) {
        QPainterPath path;
        if (shape == Shape::Circle) {
            path.addEllipse(r);
        } else {
            const qreal radius = std::min<qreal>(cornerUnits * ppu, std::min(r.width(), r.height()) / 2.0);
            path.addRoundedRect(r, radius, radius);
        }
        return path;
    };
    // With a border of 10 pixels the shadow drops by 3.5, the ring starts 2 pixels further in and
    // the face another 10 inside that. outer is changed on the way, so the order of these steps
    // matters.
    if (border > 0.0) {
        // Shadow and ring of a handle.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawPath(shapePath(outer.translated(0, border * 0.35)));
        p.setBrush(ToQColor(borderColor));
        outer.adjust(border * 0.2, border * 0.2, -border * 0.2, -border * 0.2);
        p.drawPath(shapePath(outer));
        outer.adjust(border, border, -border, -border);
    }
    const QPainterPath face = shapePath(outer);
    if (texture) {
        // Rounded outwards to whole pixels so the image covers the shape fully; the clip path
        // trims the excess.
        const QRect target = outer.toAlignedRect();
        if (target.width() > 0 && target.height() > 0) {
            p.save();
            p.setClipPath(face);
            p.drawImage(target, TintedTexture(target.size()));
            // Lifts the clip again, which would otherwise cut off the outer half of the rim's
            // stroke.
            p.restore();
        }
    } else {
        p.fillPath(face, ToQColor(color));
    }
    // Drawn only when there is no border, and at least one pixel wide so that it stays visible at
    // small scales.
    if (rim && border <= 0.0) {
        p.setPen(QPen(QColor(31, 29, 43, 38), std::max(1.0, 2.0 * ppu)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(face);
    }
}

} // namespace tintora
