/*
 * A button base that adds Return and Enter to the keys that click and keeps its accessible name
 * either bound to a term or fixed.
 */
#include "engine/ui/FocusableButton.h"

#include "engine/ui/ButtonAccessible.h"

#include <QKeyEvent>

namespace tintora {

FocusableButton::FocusableButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::TabFocus);
    ButtonAccessible::Install();
}

void FocusableButton::SetAccessibleTerm(const std::string& term) {
    ownName = true;
    nameBinding.Bind(term, [this](const QString& text) { setAccessibleName(text); });
}

void FocusableButton::SetAccessibleText(const QString& name) {
    ownName = true;
    // Without this, the earlier term's binding could later overwrite the plain name.
    nameBinding.Unbind();
    setAccessibleName(name);
}

void FocusableButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, so that one is masked out; a held key clicks
    // once.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace tintora
