#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QTransform>
#include <vector>

// A flat vector drawing of one instrument, kept as an ordered list of filled paths in three roles:
//   Body  — fixed colours (wood, metal, plastic);
//   Tint  — the part that shows the current paint colour (coverage from the brush's alpha);
//   Shade — translucent light and shadow, drawn over whatever lies below, tint included.
// From it come four pictures of the same size: the icon (tint parts in a default colour), the base
// (the icon without its tint parts), the tint mask (white, alpha = where the current colour shows)
// and the shade layer (the shading that stays visible on the tint). A UI shows the instrument in
// colour C by drawing the base, then C through the tint mask, then the shade layer (all
// source-over): the icon itself when C is the default colour, up to anti-aliased edges where a
// fixed part overlaps the colourable one. Drawing C through the mask straight over the icon is a
// simpler approximation that loses the shading on the colourable part.
// Not thread-safe; build, then render.
class IconScene {
public:
    enum class Role { Body, Tint, Shade };

    explicit IconScene(QColor tint = QColor(0x3F, 0xA9, 0xF5)) : defaultTint(tint) {}

    void Body(const QPainterPath& path, const QBrush& brush);
    // `alpha` gives coverage only (its colour is ignored): solid, or a gradient of alpha.
    void Tint(const QPainterPath& path, const QBrush& alpha = QBrush(Qt::white));
    void Shade(const QPainterPath& path, const QBrush& brush);

    // Light on the left, shadow on the right of an upright body: the flat-style cylinder look.
    void CylinderShade(const QPainterPath& body, double light = 0.32, double shadow = 0.16);

    QColor DefaultTint() const { return defaultTint; }
    // Union of all paths, in design coordinates.
    QRectF Bounds() const { return Bounds(QTransform()); }
    // Bounds of the drawing once mapped by `transform`.
    QRectF Bounds(const QTransform& transform) const;
    bool HasTint() const;

    // `toImage` maps design coordinates to pixels of an image of `size`.
    QImage RenderIcon(QSize size, const QTransform& toImage) const { return Render(size, toImage, true); }
    QImage RenderBase(QSize size, const QTransform& toImage) const { return Render(size, toImage, false); }
    QImage RenderTintMask(QSize size, const QTransform& toImage) const;
    QImage RenderShade(QSize size, const QTransform& toImage) const;

private:
    struct Shape {
        QPainterPath path;
        QBrush brush;
        Role role;
    };
    static QImage Blank(QSize size);
    QImage Render(QSize size, const QTransform& toImage, bool withTint) const;

    std::vector<Shape> shapes;
    QColor defaultTint;
};
