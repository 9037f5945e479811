/*
 * Collects filled paths, each with a role, and paints them in the order they were added. Render
 * gives the whole picture, RenderTintMask the places where tint stays visible, and RenderShade the
 * shading that lies on visible tint, for which it calls RenderTintMask. They map design units to
 * pixels with the transform passed in, so their images line up only when size and transform are
 * the same.
 */
#include "IconScene.h"

#include <QLinearGradient>
#include <QPainter>

void IconScene::Body(const QPainterPath& path, const QBrush& brush) {
    shapes.push_back({path, brush, Role::Body});
}

void IconScene::Tint(const QPainterPath& path, const QBrush& alpha) {
    shapes.push_back({path, alpha, Role::Tint});
}

void IconScene::Shade(const QPainterPath& path, const QBrush& brush) {
    shapes.push_back({path, brush, Role::Shade});
}

void IconScene::CylinderShade(const QPainterPath& body, double light, double shadow) {
    const QRectF r = body.boundingRect();
    QPainterPath left;
    // On a body 100 wide the light band runs from 12 to 28 and the shadow from 70 to the right
    // edge. Both reach past the outline by a unit, and the intersection trims them to its shape.
    left.addRect(QRectF(r.left() + r.width() * 0.12, r.top() - 1, r.width() * 0.16, r.height() + 2));
    QPainterPath right;
    right.addRect(QRectF(r.left() + r.width() * 0.7, r.top() - 1, r.width() * 0.3 + 1, r.height() + 2));
    Shade(body.intersected(left), QColor::fromRgbF(1, 1, 1, static_cast<float>(light)));
    Shade(body.intersected(right), QColor::fromRgbF(0, 0, 0, static_cast<float>(shadow)));
}

QRectF IconScene::Bounds(const QTransform& transform) const {
    QRectF bounds;
    for (const Shape& s : shapes) {
        // Mapping the path before taking its bounds keeps them tight under rotation. A scene
        // without shapes gives a null rectangle.
        bounds = bounds.united(transform.map(s.path).boundingRect());
    }
    return bounds;
}

bool IconScene::HasTint() const {
    for (const Shape& s : shapes) {
        if (s.role == Role::Tint) {
            return true;
        }
    }
    return false;
}

QImage IconScene::Blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before anything is blended onto it.
    image.fill(Qt::transparent);
    return image;
}

QImage IconScene::Render(QSize size, const QTransform& toImage, bool withTint) const {
    QImage image = Blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (const Shape& s : shapes) {
        if (s.role != Role::Tint) {
            // Set again for each shape, because the tint branch resets it.
            p.setTransform(toImage);
            p.fillPath(s.path, s.brush);
            continue;
        }
        if (!withTint) {
            continue;
        }
        // A tint part may carry graded coverage: draw its coverage alone, colour it, then lay it on.
        QImage layer = Blank(size);
        {
            QPainter lp(&layer);
            lp.setRenderHint(QPainter::Antialiasing);
            lp.setTransform(toImage);
            lp.fillPath(s.path, s.brush);
            lp.resetTransform();
            // SourceIn keeps the layer's alpha and replaces its colour, so a tint brush
            // contributes coverage only. The rectangle is in pixels, hence the reset before it.
            lp.setCompositionMode(QPainter::CompositionMode_SourceIn);
            lp.fillRect(layer.rect(), defaultTint);
        }
        p.resetTransform();
        p.drawImage(0, 0, layer);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage IconScene::RenderTintMask(QSize size, const QTransform& toImage) const {
    QImage image = Blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(toImage);
    for (const Shape& s : shapes) {
        if (s.role == Role::Tint) {
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            p.fillPath(s.path, s.brush);
        } else if (s.role == Role::Body) {
            // A body part drawn over the tint hides it.
            p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            // A translucent part removes only its share: alpha 0.25 leaves three quarters of the
            // mask.
            p.fillPath(s.path, s.brush);
        }
    }
    p.end();
    // White everywhere, so the mask reads as pure coverage.
    QImage mask = image.convertToFormat(QImage::Format_ARGB32);
    // The loop relies on the straight-alpha format: white at alpha 100 is stored as (255, 255,
    // 255, 100), which a premultiplied pixel can't hold.
    for (int y = 0; y < mask.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            line[x] = qRgba(255, 255, 255, qAlpha(line[x]));
        }
    }
    return mask;
}

QImage IconScene::RenderShade(QSize size, const QTransform& toImage) const {
    QImage image = Blank(size);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(toImage);
        for (const Shape& s : shapes) {
            // Only shading that stays visible counts: anything drawn later over it hides it.
            p.setCompositionMode(s.role == Role::Shade ? QPainter::CompositionMode_SourceOver
                                                       : QPainter::CompositionMode_DestinationOut);
            p.fillPath(s.path, s.brush);
        }
        // The mask is already in pixels, so it is drawn untransformed. DestinationIn multiplies
        // the shading by the mask's alpha, which drops shading that lies on untinted parts.
        p.resetTransform();
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, RenderTintMask(size, toImage));
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}
