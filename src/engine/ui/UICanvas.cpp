/*
 * Converts between widget pixels, with y down from the top, and layout units, with y up from the
 * bottom. Both directions and the canvas size derive from ScaleFactor(), which is computed afresh
 * from the widget size, so there is no stored scale to keep in step. Resizing lays the children
 * out again, and key events go on to the engine's input.
 */
#include "engine/ui/UICanvas.h"

#include "engine/core/AppContext.h"
#include "engine/core/Input.h"
#include "engine/platform/QtInputBridge.h"
#include "engine/ui/Announcer.h"
#include "engine/ui/KeyboardNavigator.h"
#include "engine/ui/RectTransform.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace tintora {

UICanvas::UICanvas(QWidget* parent)
    : QWidget(parent), navigator(new KeyboardNavigator(*this)), announcer(new tintora::Announcer(*this)) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not clear the widget before painting, so paintEvent has to fill the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

float UICanvas::ScaleFactor() const {
    // A 540 x 1200 widget gives min(0.5, 0.625) = 0.5, hence a canvas of 1080 x 2400 units.
    const float s = std::min(width() / ReferenceWidth, height() / ReferenceHeight);
    // A widget without a size gets 1, which keeps the divisions by the scale defined.
    return s > 0.f ? s : 1.f;
}

Vec2 UICanvas::SizeInUnits() const {
    const float s = ScaleFactor();
    return {width() / s, height() / s};
}

QPointF UICanvas::UnitsToPixels(Vec2 units) const {
    const float s = ScaleFactor();
    return {units.x * s, height() - units.y * s};
}

Vec2 UICanvas::PixelsToUnits(QPointF pixels) const {
    const float s = ScaleFactor();
    return {static_cast<float>(pixels.x()) / s, static_cast<float>(height() - pixels.y()) / s};
}

void UICanvas::SetBackgroundColor(const Color& value) {
    background = value;
    update();
}

void UICanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    RectTransform::ApplyChildren(*this);
}

void UICanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgbF(background.r, background.g, background.b, background.a));
}

void UICanvas::keyPressEvent(QKeyEvent* event) {
    ForwardKey(event);
}

void UICanvas::keyReleaseEvent(QKeyEvent* event) {
    ForwardKey(event);
}

void UICanvas::ForwardKey(QKeyEvent* event) {
    if (!AppContext::HasCurrent()) {
        // An ignored key event is passed on by Qt to the parent widget.
        event->ignore();
        return;
    }
    QtInputBridge::QueueKey(AppContext::Current().GetInput(), *event);
    event->accept();
}

} // namespace tintora
