#pragma once
// TermButton: a RoundButton whose caption is a localisation term, drawn by a label inside
// the button so that it follows the language and shrinks to fit long translations. While
// not interactable (disabled) it takes a muted grey look, so a locked "Continue" reads as
// such. Main thread only.

#include "engine/ui/RoundButton.h"

#include <QPointer>
#include <string>

namespace tintora {

class TextLabel;

class TermButton : public RoundButton {
    Q_OBJECT
public:
    explicit TermButton(QWidget* parent = nullptr, Style style = Style::Filled);

    // The caption's term, at `fontSize` layout units (shrinking down to 60 % to fit).
    void SetTerm(const std::string& term, float fontSize = 0.f);
    TextLabel& Caption() const { return *caption; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void ApplyLook();

    Style look;
    QPointer<TextLabel> caption; // a child of this button
};

} // namespace tintora
