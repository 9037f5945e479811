/*
 * Describes a button to Qt's accessibility, reading the widget afresh on each query so that no
 * copy can go stale. Install registers Make, Qt calls Make for an interface to an object, and that
 * interface answers for role, state, name and actions. What it does not handle itself goes to
 * QAccessibleWidget.
 */
#include "engine/ui/ButtonAccessible.h"

#include "engine/ui/KeyboardNavigator.h"
#include "engine/ui/TextLabel.h"

#include <QAbstractButton>

namespace tintora {

ButtonAccessible::ButtonAccessible(QAbstractButton& button)
    : QAccessibleWidget(&button, QAccessible::Button) {}

QAccessibleInterface* ButtonAccessible::Make(const QString& className, QObject* object) {
    // Qt tries the object's own class name and then those of its bases, which is how subclasses
    // match.
    if (className != QLatin1String("tintora::FocusableButton"))
        return nullptr;
    auto* button = qobject_cast<QAbstractButton*>(object);
    return button ? new ButtonAccessible(*button) : nullptr;
}

void ButtonAccessible::Install() {
    QAccessible::removeFactory(&ButtonAccessible::Make);
    QAccessible::installFactory(&ButtonAccessible::Make);
}

QAbstractButton& ButtonAccessible::Button() const {
    // The cast holds because the constructor accepts nothing but a QAbstractButton.
    return *static_cast<QAbstractButton*>(widget());
}

QAccessible::Role ButtonAccessible::role() const {
    return Button().isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
}

QAccessible::State ButtonAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    // Reported whatever the base class found.
    s.focusable = true;
    if (Button().isCheckable()) {
        s.checkable = true;
        s.checked = Button().isChecked();
    }
    if (Button().isDown())
        s.pressed = true;
    return s;
}

QString ButtonAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    QAbstractButton& b = Button();
    if (!b.accessibleName().isEmpty())
        return b.accessibleName();
    if (!b.text().isEmpty())
        return b.text();
    // Labels reading "Sky" and "12 pieces" give "Sky, 12 pieces"; hidden and blank ones are left
    // out.
    QStringList parts;
    for (QWidget* w : KeyboardNavigator::InReadingOrder(b.findChildren<QWidget*>())) {
        auto* label = qobject_cast<TextLabel*>(w);
        if (label && label->isVisibleTo(&b) && !label->Text().trimmed().isEmpty())
            parts << label->Text().trimmed();
    }
    return parts.join(QStringLiteral(", "));
}

QStringList ButtonAccessible::actionNames() const {
    return QStringList{pressAction()} << QAccessibleWidget::actionNames();
}

void ButtonAccessible::doAction(const QString& actionName) {
    // click() toggles a checkable button and emits its signals as a real press would, and does
    // nothing on a disabled one.
    if (actionName == pressAction())
        Button().click();
    else
        QAccessibleWidget::doAction(actionName);
}

} // namespace tintora
