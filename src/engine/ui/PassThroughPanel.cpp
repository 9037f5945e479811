/*
 * Builds the widget's mask from the rectangles of its unhidden children, since Qt sends no mouse
 * events to masked-out parts. event() starts and stops watching children as they come and go, and
 * eventFilter() rebuilds the mask when one of them changes.
 */
#include "engine/ui/PassThroughPanel.h"

#include <QChildEvent>
#include <QEvent>
#include <QRegion>

namespace tintora {

PassThroughPanel::PassThroughPanel(QWidget* parent) : QWidget(parent) {
    UpdateInputArea();
}

void PassThroughPanel::UpdateInputArea() {
    QRegion area;
    for (QObject* child : children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // isHidden() rather than !isVisible(), so children count even while the panel itself is
        // not on screen.
        if (w && !w->isWindow() && !w->isHidden())
            area += w->geometry();
    }
    // An empty mask would mean "no mask"; a region outside the panel masks everything.
    setMask(area.isEmpty() ? QRegion(-2, -2, 1, 1) : area);
}

bool PassThroughPanel::event(QEvent* e) {
    if (e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildRemoved) {
        auto* child = static_cast<QChildEvent*>(e)->child();
        // A child in construction or destruction may not be a complete widget, so its type flag is
        // asked instead of casting.
        if (child->isWidgetType()) {
            if (e->type() == QEvent::ChildAdded)
                child->installEventFilter(this);
            else
                child->removeEventFilter(this);
            UpdateInputArea();
        }
    } else if (e->type() == QEvent::Resize) {
        UpdateInputArea();
    }
    return QWidget::event(e);
}

bool PassThroughPanel::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        if (watched->parent() == this)
            UpdateInputArea();
        break;
    default:
        break;
    }
    // The filter only observes; the child still handles its event.
    return false;
}

} // namespace tintora
