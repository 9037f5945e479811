/*
 * Swaps the button between its own style and a muted look as its enabled state changes. The
 * constructor keeps the style in `look`, because the disabled colours overwrite it on the button
 * and ApplyLook needs it to put them back.
 */
#include "screens/onboarding/TermButton.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"

#include <QEvent>

namespace tintora {

TermButton::TermButton(QWidget* parent, Style buttonStyle)
    : RoundButton(parent, buttonStyle), look(buttonStyle) {
    const Theme& t = Theme::Default();
    caption = new TextLabel(this);
    RectTransform::Place(*caption, AnchoredRect::Inset(40.f, 8.f, 40.f, 8.f));
    caption->SetWeight(QFont::DemiBold);
    caption->SetFontSize(t.bodySize);
    caption->SetMinFontSize(t.bodySize * 0.6f);
    ApplyLook();
}

void TermButton::SetTerm(const std::string& term, float fontSize) {
    // Without a positive size the caption keeps its current sizes; 30 would give a minimum of 18.
    if (fontSize > 0.f) {
        caption->SetFontSize(fontSize);
        caption->SetMinFontSize(fontSize * 0.6f);
    }
    caption->SetTerm(term);
}

void TermButton::changeEvent(QEvent* event) {
    RoundButton::changeEvent(event);
    // Qt also sends this event when a parent widget is enabled or disabled, so the look follows
    // that too.
    if (event->type() == QEvent::EnabledChange)
        ApplyLook();
}

void TermButton::ApplyLook() {
    const Theme& t = Theme::Default();
    if (!isEnabled()) {
        SetColors(t.divider, t.textSecondary);
        caption->SetColor(t.textSecondary);
        setCursor(Qt::ArrowCursor);
        return;
    }
    SetStyle(look);
    caption->SetColor(look == Style::Filled ? t.onAccent : look == Style::Tonal ? t.accent : t.textPrimary);
    setCursor(Qt::PointingHandCursor);
}

} // namespace tintora
