#pragma once

#include "IconScene.h"

#include <QImage>
#include <QString>
#include <optional>

// Renders each brush type's instrument drawing as the big icon (256 x 512, upright, standing on a
// soft shadow as if in a tray) and the small icon (128 x 128, the instrument tilted across the
// square, containers upright), each with its base, tint mask and shade layer (see IconScene for
// how a UI combines them). Deterministic; any thread.
class BrushIconGenerator {
public:
    static constexpr QSize kBigSize{256, 512};
    static constexpr QSize kSmallSize{128, 128};

    struct IconSet {
        QImage big;
        QImage bigBase;
        QImage bigTint;
        QImage bigShade;
        QImage small;
        QImage smallBase;
        QImage smallTint;
        QImage smallShade;
    };

    // The icons of the brush type named `typeName`; nothing for an unknown name.
    std::optional<IconSet> Render(const QString& typeName) const;

    // The drawing itself, for callers that render their own sizes.
    static std::optional<IconScene> Drawing(const QString& typeName);

private:
    static QTransform SmallTransform(const IconScene& scene, double angle);
    static QImage GroundShadow();
};
