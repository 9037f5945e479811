/*
 * Sorts Qt events by type and queues mouse, wheel, key and touch input on the engine's Input.
 * Handle flips positions with the current view height, so SetViewHeight must have been called with
 * the real height before positions are right. QueueKey uses no view state and is static, so a
 * widget without a bridge can share the same key handling.
 */
#include "engine/platform/QtInputBridge.h"

#include "engine/core/Input.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>

namespace tintora {

namespace {
int ButtonIndex(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return Input::LeftButton;
    case Qt::RightButton:
        return Input::RightButton;
    case Qt::MiddleButton:
        return Input::MiddleButton;
    default:
        // Buttons other than these three share index 3, so they cannot be told apart.
        return 3;
    }
}

// Flags combine: Shift and Control held together set both bits. Qt modifiers not tested here, such
// as the keypad flag, are dropped.
unsigned Modifiers(Qt::KeyboardModifiers m) {
    unsigned bits = NoModifier;
    if (m & Qt::ShiftModifier)
        bits |= ShiftModifier;
    if (m & Qt::ControlModifier)
        bits |= ControlModifier;
    if (m & Qt::AltModifier)
        bits |= AltModifier;
    if (m & Qt::MetaModifier)
        bits |= MetaModifier;
    return bits;
}
} // namespace

void QtInputBridge::QueueKey(Input& input, const QKeyEvent& e) {
    // A held key thus gives one press and one release, not a series of new presses.
    if (e.isAutoRepeat())
        return;
    input.QueueKey(e.key(), e.type() == QEvent::KeyPress, Modifiers(e.modifiers()),
                   static_cast<int>(e.nativeScanCode()));
}

bool QtInputBridge::Handle(QEvent* event) {
    // With a height of 600, a Qt y of 590 becomes 10 and a y of 0 becomes 600.
    auto flip = [this](QPointF p) {
        return Vec2(static_cast<float>(p.x()), static_cast<float>(viewHeight - p.y()));
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        // Without this test a touch could count twice, once as a touch and once as a mouse press.
        if (e->source() != Qt::MouseEventNotSynthesized)
            return false;
        input->QueueMouseButton(ButtonIndex(e->button()), event->type() != QEvent::MouseButtonRelease,
                                flip(e->position()), event->type() == QEvent::MouseButtonDblClick);
        return true;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->source() != Qt::MouseEventNotSynthesized)
            return false;
        input->QueuePointerMove(flip(e->position()));
        return true;
    }
    case QEvent::Wheel: {
        auto* e = static_cast<QWheelEvent*>(event);
        // One notch (120 eighths of a degree) is one unit, as game engines report the wheel.
        input->QueueWheel({e->angleDelta().x() / 120.f, e->angleDelta().y() / 120.f}, flip(e->position()),
                          Modifiers(e->modifiers()));
        return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // An auto-repeat that QueueKey drops is still reported as handled.
        QueueKey(*input, *static_cast<QKeyEvent*>(event));
        return true;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        auto* e = static_cast<QTouchEvent*>(event);
        // One Qt event can carry several fingers, each with its own state, so each is queued under
        // its own id. Cancelling is tested first because it applies to the event as a whole,
        // whatever state the points have. A resting finger is skipped, and an updated one keeps
        // the phase Moved.
        for (const auto& p : e->points()) {
            TouchPhase phase = TouchPhase::Moved;
            if (event->type() == QEvent::TouchCancel)
                phase = TouchPhase::Canceled;
            else if (p.state() == QEventPoint::Pressed)
                phase = TouchPhase::Began;
            else if (p.state() == QEventPoint::Released)
                phase = TouchPhase::Ended;
            else if (p.state() == QEventPoint::Stationary)
                continue;
            input->QueueTouch(p.id(), phase, flip(p.position()));
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace tintora
