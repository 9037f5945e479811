#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

// Draws the dab shape of each brush type: a 128 x 128 image, white, with the shape in alpha (the
// painting engine reads the alpha channel as the dab's coverage). Each shape is made from fixed
// seeds, so the same build always gives the same pixels. Stateless apart from its size; any thread.
class BrushShapeGenerator {
public:
    static constexpr int kSize = 128;

    // The shape of the brush type named `typeName` (a name from BrushKindList); a null image for an
    // unknown name.
    QImage Render(const QString& typeName) const;

private:
    using Field = std::vector<float>; // kSize * kSize coverage values in [0, 1], row-major

    static QImage ToImage(const Field& alpha);
    // Coverage of a round dab of `radius` px whose edge fades over the outer (1 - hardness) part.
    static Field Disc(double radius, double hardness);

    Field HardDisc() const;
    Field SoftRound() const;
    Field BigBristleRound() const;
    Field Pencil() const;
    Field Watercolor() const;
    Field Airbrush() const;
    Field Spray() const;
    Field Pastel() const;
    Field Splatter() const;
    Field Marker() const;
    Field BallPen() const;
    Field Smudge() const;
    Field Eraser() const;
};
