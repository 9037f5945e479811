#pragma once

#include <QString>
#include <QTransform>

// Parsing of SVG transform lists ("translate(10,20) rotate(45) scale(2)") into a QTransform
// that maps local coordinates to parent coordinates (Qt's row-vector convention, so that
// parentTotal = local * parentTotal composes from the root down). Pure functions.
class SvgTransform {
public:
    // Unknown or malformed items are ignored; an empty list gives the identity.
    static QTransform Parse(const QString& text);
    // The smallest factor by which the transform shrinks any direction: a stroke of width w
    // in local units is at least w * MinScale() wide after the transform.
    static double MinScale(const QTransform& transform);
};
