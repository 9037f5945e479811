/*
 * Builds the field's font and style sheet from the theme. The sheet holds fixed pixel values and
 * colours, so Restyle runs again after each change of size, focus or font size.
 */
#include "engine/ui/TextField.h"

#include "engine/ui/QtColor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"

namespace tintora {

namespace {
QString Css(const Color& c) {
    // HexArgb keeps the alpha, which a plain colour name would drop.
    return ToQColor(c).name(QColor::HexArgb);
}
} // namespace

TextField::TextField(QWidget* parent) : QLineEdit(parent), fontSize(Theme::Default().bodySize) {
    setFrame(false);
    Restyle();
}

void TextField::SetFontSize(float units) {
    fontSize = units;
    Restyle();
}

void TextField::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    Restyle();
}

void TextField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    Restyle();
}

void TextField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    Restyle();
}

void TextField::Restyle() {
    const Theme& t = Theme::Default();
    const float ppu = RectTransform::PixelsPerUnit(this).y;
    setFont(t.Font(fontSize, ppu));
    // Half the height gives round ends: 60 pixels high gives a radius of 30.
    const int radius = std::max(1, height() / 2);
    const int pad = static_cast<int>(t.spacing * ppu);
    // Four units, rounded to the nearest pixel and at least 1, so the outline stays visible at
    // small scales.
    const int border = std::max(1, static_cast<int>(4.f * ppu + 0.5f));
    // Each arg call fills the lowest placeholder left, so the calls must follow the numbering.
    setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; color: %2; border: %3px solid %4; border-radius: %5px;"
                       " padding: 0 %6px; selection-background-color: %7; }")
            .arg(Css(t.surface), Css(t.textPrimary))
            .arg(border)
            .arg(Css(hasFocus() ? t.accent : t.divider))
            .arg(radius)
            .arg(pad)
            .arg(Css(t.accentSoft)));
}

} // namespace tintora
