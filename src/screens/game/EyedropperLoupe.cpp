#include "screens/game/EyedropperLoupe.h"

#include "engine/paint/ColorReader.h"
#include "engine/ui/QtColor.h"
#include "engine/ui/RectTransform.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace tintora {

namespace {
// The ring in the picked colour, and the gap between the finger and the loupe, layout units.
constexpr float kRing = 22.f;
constexpr float kLift = 90.f;
} // namespace

EyedropperLoupe::EyedropperLoupe(QWidget* view) : QWidget(view) {
    setObjectName(QStringLiteral("EyedropperLoupe"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
}

void EyedropperLoupe::ShowAt(Camera& camera, Vec2 screen) {
    area = ColorReader::AreaAt(camera, screen, Samples);
    const QRgb c = area.pixel(Samples / 2, Samples / 2);
    centre = {qRed(c) / 255.f, qGreen(c) / 255.f, qBlue(c) / 255.f, 1.f};

    const float ppu = RectTransform::PixelsPerUnit(parentWidget()).y;
    const int d = std::max(Samples, static_cast<int>(std::lround(Diameter * ppu)));
    const int lift = static_cast<int>(std::lround(kLift * ppu));
    const QWidget* view = parentWidget();
    const int px = static_cast<int>(std::lround(screen.x)),
              py = view->height() - static_cast<int>(std::lround(screen.y));
    int top = py - lift - d;
    if (top < 0)
        top = py + lift; // no room above the finger: below it
    const int left = std::clamp(px - d / 2, 0, std::max(0, view->width() - d));
    setGeometry(left, std::clamp(top, 0, std::max(0, view->height() - d)), d, d);
    show();
    raise();
    update();
}

void EyedropperLoupe::paintEvent(QPaintEvent*) {
    if (area.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const float ppu = RectTransform::PixelsPerUnit(parentWidget()).y;
    const QRectF outer = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal ring = std::max<qreal>(3.0, kRing * ppu);
    const QRectF inner = outer.adjusted(ring, ring, -ring, -ring);

    // The picked colour as a ring, the magnified pixels inside it, each drawn as a block.
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(centre));
    p.drawEllipse(outer);
    QPainterPath clip;
    clip.addEllipse(inner);
    p.save();
    p.setClipPath(clip);
    p.fillRect(inner, Qt::white);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(inner, area);
    // A frame round the middle pixel: the one the eyedropper takes.
    const qreal cell = inner.width() / Samples;
    constexpr qreal middleIndex = (Samples - 1) / 2.0; // Samples is odd: the cells before the middle one
    const QRectF middle(inner.left() + cell * middleIndex, inner.top() + cell * middleIndex, cell, cell);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, std::max<qreal>(1.0, cell * 0.16)));
    p.drawRect(middle.adjusted(-1, -1, 1, 1));
    p.setPen(QPen(QColor(0, 0, 0, 160), 1.0));
    p.drawRect(middle.adjusted(-2, -2, 2, 2));
    p.restore();
    // Outlines so that the ring shows on any picture.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 90), 1.5));
    p.drawEllipse(outer);
    p.setPen(QPen(QColor(255, 255, 255, 220), 2.0));
    p.drawEllipse(inner);
}

} // namespace tintora
