/*
 * Turns a left-button drag along one axis into begin, move and end callbacks, even when the press
 * lands on a child widget. A filter on the whole application sees the mouse events: a press inside
 * the owner starts tracking, and moves pass through untouched until they exceed the slop. Claim
 * then cancels the child's press and takes the gesture, and later moves and the release are
 * consumed. The active capture is shared through AppContext, so among nested captures one wins and
 * the others give up.
 */
#include "engine/ui/DragCapture.h"

#include "engine/core/AppContext.h"
#include "engine/ui/RectTransform.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <cmath>

namespace tintora {

namespace {
// The capture that has taken the current gesture, so nested scrollers do not both take it.
struct ActiveDrag {
    QPointer<DragCapture> capture;
};
QPointer<DragCapture>& ActiveCapture() {
    // Needs a current context, which Reset and eventFilter check for first.
    return AppContext::Current().Slot<ActiveDrag>().capture;
}
} // namespace

DragCapture::DragCapture(QWidget& w, Axis a, Handlers h)
    : QObject(&w), owner(&w), axis(a), handlers(std::move(h)) {
    // Installed on the application because a filter on the owner would not see events sent to its
    // children.
    QCoreApplication::instance()->installEventFilter(this);
    clock.start();
}

DragCapture::~DragCapture() {
    if (auto* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool DragCapture::Inside(QObject* watched) const {
    auto* w = qobject_cast<QWidget*>(watched);
    // isAncestorOf is false for the widget itself, hence the separate comparison.
    return w && (w == owner || owner->isAncestorOf(w));
}

void DragCapture::Reset() {
    tracking = false;
    claimed = false;
    pressedReceiver = nullptr;
    // Cleared only by its holder, or a capture that gives up would end the winner's gesture.
    if (AppContext::HasCurrent() && ActiveCapture() == this)
        ActiveCapture() = nullptr;
}

void DragCapture::Claim(QPointF global) {
    claimed = true;
    ActiveCapture() = this;
    if (pressedReceiver && pressedReceiver != owner) {
        // Release the child's press far outside it: it lets go without a click.
        const QPointF outside(-1e6, -1e6);
        QMouseEvent cancel(QEvent::MouseButtonRelease, outside, outside, Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
        // sendEvent runs this filter again before it returns; without the flag the release would
        // count as the end of the drag.
        cancelling = true; // this release is ours: let it through untouched
        QCoreApplication::sendEvent(pressedReceiver, &cancel);
        cancelling = false;
    }
    // Begin gets the press point and move the current one, so the slop distance is not lost: a
    // press at 100 claimed at 112 starts with a delta of 12.
    if (handlers.begin)
        handlers.begin(owner->mapFromGlobal(pressGlobal));
    lastGlobal = pressGlobal;
    lastMoveMs = clock.elapsed();
    // Stays zero until the next move, so a release straight after the claim reports no speed.
    velocity = {};
    if (handlers.move)
        handlers.move(owner->mapFromGlobal(global));
    lastDelta = global - pressGlobal;
    lastGlobal = global;
}

bool DragCapture::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    if (cancelling || !AppContext::HasCurrent())
        return false;
    auto* e = static_cast<QMouseEvent*>(event);
    const QPointF global = e->globalPosition();
    if (type == QEvent::MouseButtonPress) {
        // Only the first receiver: the same press travels on to the parents.
        if (e->button() != Qt::LeftButton || tracking || !Inside(watched) || !owner->isVisible())
            return false;
        tracking = true;
        claimed = false;
        pressedReceiver = qobject_cast<QWidget*>(watched);
        pressGlobal = global;
        // Let through, since it may still become a click on the child.
        return false;
    }
    // A move the child ignores travels on to its parents; counting just the first receiver keeps
    // it from being handled twice.
    if (!tracking || watched != pressedReceiver)
        return false;
    if (type == QEvent::MouseButtonRelease) {
        const bool wasClaimed = claimed;
        // Both are copied before the reset, and the end handler runs after it, finding the capture
        // idle.
        const QPointF delta = lastDelta;
        const QPointF v = velocity;
        Reset();
        if (wasClaimed && handlers.end)
            handlers.end(delta, v);
        return wasClaimed;
    }
    if (!claimed) {
        if (ActiveCapture() && ActiveCapture() != this) {
            Reset(); // a scroller around or inside this one has the gesture
            return false;
        }
        const QPointF d = global - pressGlobal;
        const qreal along = std::abs(axis == Axis::Horizontal ? d.x() : d.y());
        const qreal across = std::abs(axis == Axis::Horizontal ? d.y() : d.x());
        const qreal slop = SlopUnits * RectTransform::PixelsPerUnit(owner).x;
        // With a slop of 10, moving 12 along and 5 across claims, 4 along and 12 across gives up,
        // and 8 by 8 keeps waiting.
        if (along > slop && along > across)
            Claim(global);
        else if (across > slop)
            Reset(); // a drag along the other axis belongs to someone else
        // The move that claims is consumed; earlier ones still reach the child.
        return claimed;
    }
    const qint64 now = clock.elapsed();
    lastDelta = global - lastGlobal;
    // Pixels per second: 6 pixels in 12 ms make 500. A second move within the same millisecond
    // keeps the former velocity and avoids a division by zero.
    if (now > lastMoveMs)
        velocity = lastDelta * (1000.0 / static_cast<double>(now - lastMoveMs));
    lastMoveMs = now;
    lastGlobal = global;
    if (handlers.move)
        handlers.move(owner->mapFromGlobal(global));
    return true;
}

} // namespace tintora
