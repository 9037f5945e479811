/*
 * Draws an outline around another widget from an overlay that may have a different parent. Follow
 * places and shows the ring once for the target's current position, so it has to be called again
 * when the target moves, resizes or hides; paintEvent then strokes one path twice, the wide white
 * line first and the coloured one over it.
 */
#include "engine/ui/FocusRing.h"

#include "engine/ui/QtColor.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace tintora {

namespace {
// Pixels between the control's edge and the ring's inner edge, and the ring's strokes.
constexpr int Gap = 3;
constexpr qreal Ring = 4.0;
constexpr qreal Halo = 2.0;
// The white stroke reaches Gap + Ring + Halo = 9 pixels out from the control; 10 leaves one spare
// for antialiasing.
constexpr int Margin = Gap + 7;
} // namespace

FocusRing::FocusRing(QWidget& overlayParent) : QWidget(&overlayParent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("FocusRing"));
    hide();
}

void FocusRing::Follow(QWidget* value) {
    target = value;
    QWidget* overlay = parentWidget();
    if (!value || !overlay || !value->isVisible()) {
        hide();
        return;
    }
    round = qobject_cast<RoundButton*>(value) != nullptr;
    // Both corners are mapped to the overlay's window, since mapTo needs an ancestor and the
    // target need not be a child of the overlay.
    const QPoint topLeft =
        value->mapTo(overlay->window(), QPoint(0, 0)) - overlay->mapTo(overlay->window(), QPoint(0, 0));
    setGeometry(QRect(topLeft, value->size()).adjusted(-Margin, -Margin, Margin, Margin));
    show();
    raise();
    update();
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF inner = QRectF(rect()).adjusted(Margin - Gap, Margin - Gap, Gap - Margin, Gap - Margin);
    const QRectF mid = inner.adjusted(-Ring / 2, -Ring / 2, Ring / 2, Ring / 2);
    const qreal radius = round ? std::min(mid.width(), mid.height()) / 2 : 18.0;
    QPainterPath path;
    path.addRoundedRect(mid, radius, radius);
    const Theme& t = Theme::Default();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, Ring + 2 * Halo));
    p.drawPath(path);
    p.setPen(QPen(ToQColor(t.focusRing), Ring));
    p.drawPath(path);
}

} // namespace tintora
