#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPointF>
#include <initializer_list>

// Shapes and colours shared by the instrument drawings. Design space: 256 x 512, the instrument
// upright, centred on x = 128, its working end at the top. Pure functions; any thread.
class IconParts {
public:
    static QPainterPath Rect(double x, double y, double w, double h, double radius = 0);
    static QPainterPath Polygon(std::initializer_list<QPointF> points);
    static QPainterPath Ellipse(QPointF centre, double rx, double ry);
    // A drop of liquid falling downwards: round at the bottom, pointed at the top.
    static QPainterPath Drop(QPointF bottomCentre, double radius);
    // Everything of `path` above (y < cut) or below (y >= cut) a horizontal line.
    static QPainterPath Above(const QPainterPath& path, double cut);
    static QPainterPath Below(const QPainterPath& path, double cut);

    // Metal band with a light stripe, left to right.
    static QLinearGradient MetalAcross(double left, double right);

    static QColor Wood() { return {0xF5, 0xC2, 0x85}; }
    static QColor WoodDark() { return {0xDB, 0x9A, 0x5C}; }
    static QColor Metal() { return {0xCF, 0xD6, 0xDE}; }
    static QColor MetalDark() { return {0x9A, 0xA6, 0xB4}; }
    static QColor Ink() { return {0x34, 0x3B, 0x4A}; }
    static QColor Plastic() { return {0xF6, 0xF7, 0xFA}; }
    static QColor PlasticShade() { return {0xD9, 0xDE, 0xE6}; }
    static QColor Light(double alpha) { return QColor::fromRgbF(1, 1, 1, static_cast<float>(alpha)); }
    static QColor Dark(double alpha) {
        return QColor::fromRgbF(0.1f, 0.1f, 0.18f, static_cast<float>(alpha));
    }
};
