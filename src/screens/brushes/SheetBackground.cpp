/*
 * Paints the sheet as one path shape used five times: four growing shadow layers, then the face
 * over them. OpaqueRegion describes the same face as whole-pixel rectangles, so it and paintEvent
 * must agree on the shadow pad and the radius.
 */
#include "screens/brushes/SheetBackground.h"

#include "engine/ui/QtColor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace tintora {

namespace {
QPainterPath TopRounded(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + radius);
    // The curve's control point is the square corner itself, which rounds it between the two
    // edges.
    path.quadTo(r.left(), r.top(), r.left() + radius, r.top());
    path.lineTo(r.right() - radius, r.top());
    path.quadTo(r.right(), r.top(), r.right(), r.top() + radius);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    return path;
}
} // namespace

SheetBackground::SheetBackground(QWidget* parent, float radiusUnits) : QWidget(parent), radius(radiusUnits) {
    setAttribute(Qt::WA_TranslucentBackground);
}

QRegion SheetBackground::OpaqueRegion() const {
    if (Theme::Default().surface.a < 1.f)
        return {};
    const qreal ppu = RectTransform::PixelsPerUnit(this).y;
    const int top = static_cast<int>(std::ceil(shadowUnits * ppu));
    // Rounding up keeps partly covered edge pixels out of the region. At one pixel per unit with
    // radius 56, the face is full width from y = 74 (18 + 56) and inset by 56 at both sides above
    // that.
    const int corner = static_cast<int>(std::ceil(radius * ppu));
    QRegion face(QRect(corner, top, width() - 2 * corner, height() - top));
    face += QRect(0, top + corner, width(), height() - top - corner);
    return face;
}

void SheetBackground::paintEvent(QPaintEvent*) {
    const Theme& t = Theme::Default();
    const qreal ppu = RectTransform::PixelsPerUnit(this).y;
    const qreal r = radius * ppu;
    const qreal pad = shadowUnits * ppu;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    const QRectF body = QRectF(rect()).adjusted(0, pad, 0, 0);
    // Widest and faintest first: the layers reach 18, 13.5, 9 and 4.5 units up at 0.1, 0.13, 0.2
    // and 0.4 of the shadow's alpha, so they add up towards the edge.
    for (int i = 4; i >= 1; --i) {
        Color sh = t.shadow;
        sh.a *= 0.4f / static_cast<float>(i);
        const qreal grow = pad * i / 4.0;
        p.setBrush(ToQColor(sh));
        p.drawPath(TopRounded(body.adjusted(0, -grow, 0, 0), r + grow));
    }
    p.setBrush(ToQColor(t.surface));
    p.drawPath(TopRounded(body, r));
}

} // namespace tintora
