/*
 * Calls a function with the widget's layout shape, once at the start and then on resizes that
 * change it: Follow reacts to a new form, FollowSize to a new size in units as well. The first
 * call comes before either returns, so whatever the function uses must be ready by then.
 */
#include "engine/ui/LayoutShapeWatch.h"

#include <QEvent>
#include <QWidget>

namespace tintora {

LayoutShapeWatch& LayoutShapeWatch::Follow(QWidget& widget, Arrange arrange) {
    auto* watch = new LayoutShapeWatch(widget, std::move(arrange), false); // owned by the widget
    watch->Check(true);
    return *watch;
}

LayoutShapeWatch& LayoutShapeWatch::FollowSize(QWidget& widget, Arrange arrange) {
    auto* watch = new LayoutShapeWatch(widget, std::move(arrange), true); // owned by the widget
    watch->Check(true);
    return *watch;
}

LayoutShapeWatch::LayoutShapeWatch(QWidget& w, Arrange a, bool size)
    : QObject(&w), widget(&w), arrange(std::move(a)), everySize(size) {
    widget->installEventFilter(this);
}

bool LayoutShapeWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget && event->type() == QEvent::Resize)
        Check(false);
    return false;
}

void LayoutShapeWatch::Check(bool always) {
    const LayoutShape shape = LayoutShape::Of(widget);
    const bool changed = everySize ? shape != last : shape.form != last.form;
    if (!always && !changed)
        return;
    // Stored before the call, so a resize caused by arranging is compared with the new shape.
    last = shape;
    if (arrange)
        arrange(shape);
}

} // namespace tintora
