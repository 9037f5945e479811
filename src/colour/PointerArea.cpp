/*
 * Follows one left-button drag and reports its positions in layout units to optional callbacks. A
 * press sets held, and moves and the release count only while it is set. Other mouse events are
 * ignored, which lets Qt offer them to the parent widget.
 */
#include "colour/PointerArea.h"

#include "engine/ui/RectTransform.h"

#include <QMouseEvent>
#include <QResizeEvent>

namespace tintora {

PointerArea::PointerArea(QWidget* parent) : QWidget(parent) {}

Vec2 PointerArea::ToUnits(QPointF pixels) const {
    const Vec2 ppu = RectTransform::PixelsPerUnit(this);
    // A scale of zero falls back to 1 to avoid a division by zero. With height 200 and scale 2,
    // pixel y 50 becomes (200 - 50) / 2 = 75 units.
    const float sx = ppu.x > 0.f ? ppu.x : 1.f;
    const float sy = ppu.y > 0.f ? ppu.y : 1.f;
    return {static_cast<float>(pixels.x()) / sx, static_cast<float>(height() - pixels.y()) / sy};
}

void PointerArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    held = true;
    event->accept();
    if (onPress)
        onPress(ToUnits(event->position()));
}

void PointerArea::mouseMoveEvent(QMouseEvent* event) {
    if (!held) {
        event->ignore();
        return;
    }
    event->accept();
    if (onMove)
        onMove(ToUnits(event->position()));
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event) {
    if (!held || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Cleared before the callback, so IsHeld() is already false inside onRelease.
    held = false;
    event->accept();
    if (onRelease)
        onRelease(ToUnits(event->position()));
}

} // namespace tintora

namespace tintora {

void PointerArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (onResize)
        onResize();
}

} // namespace tintora
