#pragma once
// What keeps a screen or popup from being used by keyboard and screen reader: each control
// shown inside `scope` (a button, a text field, a slider) must have a name and a role in
// Qt's accessibility (what AT-SPI hands a screen reader), the name must be a translation
// rather than a bare term key ("Share_Copied" is what a missing one looks like), and Tab,
// walked from the scope's start, must reach it. Not counted: a control clipped wholly away
// (scrolled out of its list). Each problem named with the control's object name and class.

#include "engine/ui/KeyboardNavigator.h"
#include "engine/ui/UICanvas.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QWidget>
#include <set>
#include <string>
#include <vector>

namespace tintora::test {

inline std::vector<QWidget*> ShownControls(QWidget& scope) {
    std::vector<QWidget*> out;
    for (QWidget* w : scope.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QAbstractSlider*>(w);
        if (control && w->isVisible() && w->isEnabled() && !w->visibleRegion().isEmpty())
            out.push_back(w);
    }
    return out;
}

inline std::string Describe(QWidget& w) {
    return w.objectName().toStdString() + " (" + w.metaObject()->className() + ")";
}

// `scope` lies on a UI canvas, whose keyboard navigation is walked.
inline std::vector<std::string> AccessibilityProblems(QWidget& scope) {
    std::vector<std::string> out;
    UICanvas* canvas = nullptr;
    for (QWidget* w = &scope; w && !canvas; w = w->parentWidget())
        canvas = qobject_cast<UICanvas*>(w);
    if (!canvas)
        return {Describe(scope) + ": not on a UI canvas"};
    KeyboardNavigator& navigator = canvas->Navigator();
    // What a user sees: the window shown (a test's canvas may be drawn without being shown).
    scope.window()->show();
    const auto controls = ShownControls(scope);
    for (QWidget* w : controls) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a) {
            out.push_back(Describe(*w) + ": no accessible interface");
            continue;
        }
        const QString name = a->text(QAccessible::Name).trimmed();
        if (name.isEmpty())
            out.push_back(Describe(*w) + ": no name");
        else if (name.contains('_') && !name.contains(' '))
            out.push_back(Describe(*w) + ": a term key for a name: " + name.toStdString());
        const QAccessible::Role role = a->role();
        if (role == QAccessible::NoRole || role == QAccessible::Client || role == QAccessible::Pane)
            out.push_back(Describe(*w) + ": no control role");
    }
    QApplication::setActiveWindow(scope.window()); // focus is only given in the active window
    QWidget* scopeBefore = &navigator.Scope();
    navigator.SetScope(&scope);
    std::set<QWidget*> reached;
    for (std::size_t i = 0; i <= controls.size(); ++i) {
        navigator.Step(1);
        reached.insert(QApplication::focusWidget());
    }
    navigator.SetScope(scopeBefore);
    for (QWidget* w : controls) {
        if (!reached.count(w))
            out.push_back(Describe(*w) + ": not reached by Tab");
    }
    return out;
}

} // namespace tintora::test
