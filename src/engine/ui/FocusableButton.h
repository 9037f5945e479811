#pragma once
// FocusableButton: the toolkit's button base. Every control built on it takes part in
// keyboard use: Tab reaches it (a click never moves focus, so pointer use looks and
// behaves as before), Space and Enter activate it, and it carries the name a screen reader
// reads, either a localisation term that follows the language or a plain text (a picture's
// name, a colour's). Main thread only.

#include "engine/ui/TermBinding.h"

#include <QAbstractButton>
#include <QString>
#include <string>

namespace tintora {

class FocusableButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit FocusableButton(QWidget* parent = nullptr);

    // The accessible name is the translation of `term`, kept in step with the language.
    void SetAccessibleTerm(const std::string& term);
    // A name that is no term; ends a term binding.
    void SetAccessibleText(const QString& name);
    // Whether a name was given through either setter (a caption may stand in otherwise).
    bool HasOwnAccessibleName() const { return ownName; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TermBinding nameBinding;
    bool ownName = false;
};

} // namespace tintora
