#pragma once
// ButtonAccessible: what a screen reader learns of a FocusableButton through Qt's
// accessibility (and AT-SPI on Linux): the role (a button, a check box when it toggles,
// with its checked state), the press action, and a name: the one given to the button, else
// its caption, else the texts of the labels drawn inside it in reading order (a card's
// title), so a card with a caption is named in the user's language without a name of its
// own. Installed as a factory of Qt's accessibility by the first FocusableButton.

#include <QAccessibleWidget>

class QAbstractButton;

namespace tintora {

class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QAbstractButton& button);

    // The factory Qt asks for FocusableButton and its subclasses.
    static QAccessibleInterface* Make(const QString& className, QObject* object);
    // Puts Make in Qt's list of factories, once however often it is called.
    static void Install();

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QAbstractButton& Button() const;
};

} // namespace tintora
