/*
 * Moves keyboard focus among the controls under a root widget and keeps the focus ring in step. An
 * event filter on the application sees key presses before the widgets do: Tab goes through Step,
 * which walks the reading order of the scope, and arrows go through MoveByArrow, which scores the
 * focused button's siblings. Both end in Focus. The keyboardMode flag is set by these keys and
 * cleared by a pointer press, and UpdateRing derives the ring from it and the application's focus
 * widget, so it must run after either changes.
 */
#include "engine/ui/KeyboardNavigator.h"

#include "engine/ui/FocusRing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>
#include <limits>

namespace tintora {

namespace {

// The widget's rectangle in the reference's coordinates. Going through the window lets the two be
// unrelated in the widget tree, as long as they share that window.
QRect RectIn(const QWidget& widget, const QWidget& reference) {
    const QPoint at =
        widget.mapTo(widget.window(), QPoint(0, 0)) - reference.mapTo(reference.window(), QPoint(0, 0));
    return {at, widget.size()};
}

// A control scrolled wholly out of its parent still counts as visible to Qt, but its visible
// region is empty.
bool Reachable(const QWidget& w) {
    return (w.focusPolicy() & Qt::TabFocus) && w.isVisible() && w.isEnabled() && !w.visibleRegion().isEmpty();
}

} // namespace

KeyboardNavigator::KeyboardNavigator(QWidget& r) : QObject(&r), root(r), ring(new FocusRing(r)) {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    // Focus can also change without the navigator, by a setFocus call elsewhere, and the ring has
    // to follow that too.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        connect(app, &QApplication::focusChanged, this, [this] { UpdateRing(); });
}

void KeyboardNavigator::SetScope(QWidget* value) {
    scope = value;
}

QWidget& KeyboardNavigator::Scope() const {
    return scope ? *scope : root;
}

std::vector<QWidget*> KeyboardNavigator::ReadingOrder(QWidget& within) {
    QList<QWidget*> reachable;
    for (QWidget* w : within.findChildren<QWidget*>()) {
        if (Reachable(*w))
            reachable << w;
    }
    return InReadingOrder(reachable);
}

std::vector<QWidget*> KeyboardNavigator::InReadingOrder(const QList<QWidget*>& widgets) {
    struct Item {
        QWidget* widget;
        QRect rect;
    };
    std::vector<Item> items;
    for (QWidget* w : widgets)
        items.push_back({w, RectIn(*w, *w->window())});
    // Rows: sorted by top edge, a control joins the row while it starts above the middle of
    // the row's first control; then each row left to right.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.rect.top() < b.rect.top(); });
    std::vector<QWidget*> order;
    for (std::size_t start = 0; start < items.size();) {
        // A first control with top 100 and height 80 has its middle at 139: one starting at 130
        // joins its row, one starting at 150 opens the next. The middle stays that of the first
        // control, so a staircase of controls cannot stretch the row.
        const int rowMiddle = items[start].rect.center().y();
        std::size_t end = start + 1;
        while (end < items.size() && items[end].rect.top() <= rowMiddle)
            ++end;
        std::stable_sort(items.begin() + static_cast<std::ptrdiff_t>(start),
                         items.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Item& a, const Item& b) { return a.rect.left() < b.rect.left(); });
        for (std::size_t i = start; i < end; ++i)
            order.push_back(items[i].widget);
        start = end;
    }
    return order;
}

bool KeyboardNavigator::FocusFirst() {
    const auto order = ReadingOrder(Scope());
    if (order.empty())
        return false;
    Focus(order.front());
    return true;
}

void KeyboardNavigator::Focus(QWidget* widget) {
    if (!widget)
        return;
    widget->setFocus(Qt::TabFocusReason);
    // Needed even though focusChanged updates the ring: focusing the widget that already has focus
    // sends no such signal, yet keyboardMode may just have been switched on.
    UpdateRing();
}

bool KeyboardNavigator::Step(int direction) {
    const auto order = ReadingOrder(Scope());
    if (order.empty())
        return false;
    const auto at = std::find(order.begin(), order.end(), QApplication::focusWidget());
    const int n = static_cast<int>(order.size());
    int next;
    // Focus outside the scope enters at the first control going forward and at the last going
    // back. Otherwise the index wraps: with 5 controls, stepping back from 0 gives (-1 % 5 + 5) %
    // 5 = 4.
    if (at == order.end())
        next = direction > 0 ? 0 : n - 1;
    else
        next = ((static_cast<int>(at - order.begin()) + direction) % n + n) % n;
    Focus(order[static_cast<std::size_t>(next)]);
    return true;
}

bool KeyboardNavigator::Inside(const QObject* object) const {
    // Anything in the canvas's window: the scene view under the canvas holds focus while no
    // control does, and a window with nothing focused takes the keys itself.
    const auto* w = qobject_cast<const QWidget*>(object);
    return w && w->window() == root.window();
}

bool KeyboardNavigator::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (Inside(watched) && OnKey(static_cast<QKeyEvent&>(*event)))
            return true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        if (keyboardMode && Inside(watched)) {
            keyboardMode = false;
            UpdateRing();
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        // Follow moves and shows the ring, which sends these same events for the ring itself;
        // reacting to them would call UpdateRing from within its own work.
        if (keyboardMode && watched != ring) {
            QWidget* focus = QApplication::focusWidget();
            const auto* w = qobject_cast<const QWidget*>(watched);
            // An ancestor's move shifts the focused control in the window without any event for
            // the control, so ancestors are watched as well.
            if (focus && w && (w == focus || w->isAncestorOf(focus)))
                UpdateRing();
        }
        break;
    default:
        break;
    }
    return false;
}

bool KeyboardNavigator::OnKey(QKeyEvent& key) {
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    // Shift+Tab arrives as Backtab with Shift still set, so its modifiers are not tested.
    if ((key.key() == Qt::Key_Tab && mods == Qt::NoModifier) || key.key() == Qt::Key_Backtab) {
        keyboardMode = true;
        // The result is ignored: Tab is taken even when the scope has no control, so Qt's own
        // focus chain cannot lead out of the scope.
        Step(key.key() == Qt::Key_Tab ? 1 : -1);
        return true;
    }
    const bool arrow = key.key() == Qt::Key_Left || key.key() == Qt::Key_Right || key.key() == Qt::Key_Up ||
                       key.key() == Qt::Key_Down;
    // Arrows are taken just from buttons; other focused widgets, such as a text field, keep them
    // for their own use.
    if (arrow && mods == Qt::NoModifier && qobject_cast<QAbstractButton*>(QApplication::focusWidget())) {
        keyboardMode = true;
        if (MoveByArrow(key.key()))
            return true;
        UpdateRing();
        return true; // at the edge: stays, as a desktop list does
    }
    return false;
}

bool KeyboardNavigator::MoveByArrow(int key) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !focus->parentWidget())
        return false;
    QWidget& reference = Scope();
    const QPointF from = QRectF(RectIn(*focus, reference)).center();
    const QPointF dir = key == Qt::Key_Left    ? QPointF(-1, 0)
                        : key == Qt::Key_Right ? QPointF(1, 0)
                        : key == Qt::Key_Up    ? QPointF(0, -1)
                                               : QPointF(0, 1);
    QWidget* best = nullptr;
    qreal bestScore = std::numeric_limits<qreal>::max();
    for (QWidget* w : ReadingOrder(reference)) {
        if (w == focus || w->parentWidget() != focus->parentWidget())
            continue;
        const QPointF d = QRectF(RectIn(*w, reference)).center() - from;
        // The distance in the arrow's direction; below one pixel the sibling is level with the
        // focused control or behind it.
        const qreal along = d.x() * dir.x() + d.y() * dir.y();
        if (along < 1.0)
            continue;
        const qreal across = std::abs(d.x() * dir.y() - d.y() * dir.x());
        // Straight ahead beats a diagonal: a cell in the same row wins over a nearer one below.
        const qreal score = along + 3.0 * across;
        if (score < bestScore) {
            bestScore = score;
            best = w;
        }
    }
    if (!best)
        return false;
    Focus(best);
    return true;
}

void KeyboardNavigator::UpdateRing() {
    QWidget* focus = QApplication::focusWidget();
    // Focus on the root itself or outside it shows no ring.
    const bool show = keyboardMode && focus && focus != &root && root.isAncestorOf(focus);
    ring->Follow(show ? focus : nullptr);
}

} // namespace tintora
