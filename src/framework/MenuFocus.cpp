/*
 * Moves the keyboard scope and focus along with the menu stack. Opened files the focused control
 * under the menu being covered, and Closed looks it up once that menu is on top again. Focusing a
 * first control waits for a zero-length timer, after which the menu must still qualify.
 */
#include "framework/MenuFocus.h"

#include "engine/ui/KeyboardNavigator.h"
#include "engine/ui/UICanvas.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>

namespace tintora {

namespace {

// Focuses the scope's first control after the screen has been built and laid out (its
// widgets are made while it wakes and placed at the next layout pass).
void FocusFirstSoon(KeyboardNavigator& navigator, QWidget& menu) {
    QTimer::singleShot(0, &menu, [&navigator, guard = QPointer<QWidget>(&menu)] {
        // By now the menu may be gone, covered by another, or already hold the focus.
        if (guard && &navigator.Scope() == guard.data() && !guard->isAncestorOf(QApplication::focusWidget()))
            navigator.FocusFirst();
    });
}

} // namespace

void MenuFocus::Opened(UICanvas& canvas, QWidget& menu) {
    KeyboardNavigator& navigator = canvas.Navigator();
    QWidget& below = navigator.Scope();
    QWidget* focus = QApplication::focusWidget();
    for (auto it = returnTo.begin(); it != returnTo.end();)
        it = it->second ? std::next(it) : returnTo.erase(it);
    // The old scope was read before SetScope replaced it; a reopened top menu must not file
    // itself.
    if (&below != &menu && focus && below.isAncestorOf(focus))
        returnTo[&below] = focus;
    navigator.SetScope(&menu);
    if (navigator.KeyboardMode()) {
        FocusFirstSoon(navigator, menu);
    } else if (focus && canvas.isAncestorOf(focus) && !menu.isAncestorOf(focus)) {
        canvas.setFocus(Qt::OtherFocusReason);
    }
}

void MenuFocus::Closed(UICanvas& canvas, QWidget* nowTop) {
    KeyboardNavigator& navigator = canvas.Navigator();
    navigator.SetScope(nowTop);
    if (!nowTop)
        return;
    const auto saved = returnTo.find(nowTop);
    QPointer<QWidget> back = saved == returnTo.end() ? nullptr : saved->second;
    if (saved != returnTo.end())
        returnTo.erase(saved);
    // A hidden or disabled control cannot take focus back.
    if (back && back->isVisible() && back->isEnabled())
        back->setFocus(Qt::PopupFocusReason);
    else if (navigator.KeyboardMode())
        FocusFirstSoon(navigator, *nowTop);
}

} // namespace tintora
