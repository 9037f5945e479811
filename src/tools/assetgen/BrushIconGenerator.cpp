#include "BrushIconGenerator.h"

#include "DrawingToolIcons.h"
#include "PaintToolIcons.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

namespace {

// Containers stand upright in the small icon too; sticks lie across it, working end at the
// lower left, the way a right hand holds them.
double SmallAngle(const QString& typeName) {
    if (typeName == QLatin1String("Bucket") || typeName == QLatin1String("Spray") ||
        typeName == QLatin1String("Splatter")) {
        return 0.0;
    }
    if (typeName == QLatin1String("Eraser")) {
        return -20.0;
    }
    return -135.0;
}

} // namespace

std::optional<IconScene> BrushIconGenerator::Drawing(const QString& typeName) {
    if (auto scene = DrawingToolIcons::Build(typeName)) {
        return scene;
    }
    return PaintToolIcons::Build(typeName);
}

QTransform BrushIconGenerator::SmallTransform(const IconScene& scene, double angle) {
    constexpr double kMargin = 8.0;
    QTransform rotation;
    rotation.rotate(angle);
    // Thin instruments lying across a small square would be a hairline: draw them stouter
    // (widened about their axis before they are turned).
    if (angle != 0.0 && scene.Bounds().width() < 120.0) {
        rotation.translate(128, 0);
        rotation.scale(1.45, 1.0);
        rotation.translate(-128, 0);
    }
    const QRectF rotated = scene.Bounds(rotation);
    const double scale = std::min((kSmallSize.width() - 2 * kMargin) / rotated.width(),
                                  (kSmallSize.height() - 2 * kMargin) / rotated.height());
    QTransform t;
    t.translate(kSmallSize.width() / 2.0, kSmallSize.height() / 2.0);
    t.scale(scale, scale);
    t.translate(-rotated.center().x(), -rotated.center().y());
    return rotation * t;
}

QImage BrushIconGenerator::GroundShadow() {
    QImage image(kBigSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn as a circle in a vertically squashed frame, so the gradient squashes with it.
    constexpr double kSquash = 0.16;
    const QPointF centre(128, 486 / kSquash);
    QRadialGradient g(centre, 84);
    g.setColorAt(0.0, QColor(40, 30, 70, 95));
    g.setColorAt(0.6, QColor(40, 30, 70, 40));
    g.setColorAt(1.0, QColor(40, 30, 70, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.scale(1.0, kSquash);
    p.drawEllipse(centre, 84, 84);
    return image;
}

std::optional<BrushIconGenerator::IconSet> BrushIconGenerator::Render(const QString& typeName) const {
    const std::optional<IconScene> scene = Drawing(typeName);
    if (!scene) {
        return std::nullopt;
    }
    IconSet set;
    const QTransform identity;
    auto onShadow = [](const QImage& icon) {
        QImage image = GroundShadow();
        QPainter p(&image);
        p.drawImage(0, 0, icon);
        p.end();
        return image.convertToFormat(QImage::Format_ARGB32);
    };
    set.big = onShadow(scene->RenderIcon(kBigSize, identity));
    set.bigBase = onShadow(scene->RenderBase(kBigSize, identity));
    set.bigTint = scene->RenderTintMask(kBigSize, identity);
    set.bigShade = scene->RenderShade(kBigSize, identity);

    const QTransform small = SmallTransform(*scene, SmallAngle(typeName));
    set.small = scene->RenderIcon(kSmallSize, small);
    set.smallBase = scene->RenderBase(kSmallSize, small);
    set.smallTint = scene->RenderTintMask(kSmallSize, small);
    set.smallShade = scene->RenderShade(kSmallSize, small);
    return set;
}
