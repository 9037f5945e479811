/*
 * Setters only store a value and request a repaint; nothing is measured until the fitted text or
 * font is asked for. Fitted() then compares the current inputs, widget size and scale included,
 * with those of the last fit and measures again when they differ. Painting and the public getters
 * read that same cached result, so they agree on size and line breaks.
 */
#include "engine/ui/TextLabel.h"

#include "engine/ui/QtColor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"

#include <QPainter>

namespace tintora {

TextLabel::TextLabel(QWidget* parent) : QWidget(parent) {
    const Theme& theme = Theme::Default();
    fontSize = theme.bodySize;
    color = theme.textPrimary;
    setAttribute(Qt::WA_TranslucentBackground);
    // Labels are captions: taps go to what is behind them (a button, a cell).
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TextLabel::SetText(const QString& value) {
    binding.Unbind();
    text = value;
    update();
}

void TextLabel::SetTerm(const std::string& value, const std::string& fallback) {
    binding.Bind(
        value,
        [this](const QString& translated) {
            // Written to the field directly, since SetText would end the binding that delivers
            // this translation.
            text = translated;
            update();
        },
        fallback);
}

void TextLabel::SetFontSize(float units) {
    fontSize = units;
    update();
}

void TextLabel::SetMinFontSize(float units) {
    minFontSize = units;
    update();
}

void TextLabel::SetWeight(QFont::Weight value) {
    weight = value;
    update();
}

void TextLabel::SetColor(const Color& value) {
    color = value;
    update();
}

void TextLabel::SetAlignment(Qt::Alignment value) {
    alignment = value;
    update();
}

void TextLabel::SetWordWrap(bool value) {
    wordWrap = value;
    update();
}

const TextFit::Result& TextLabel::Fitted() const {
    const TextFit::Request request{
        text,   QSizeF(size()), fontSize, minFontSize, RectTransform::PixelsPerUnit(this).y,
        weight, wordWrap,       alignment};
    // The null test forces the first fit, before any result exists. A text that is itself null is
    // refitted on every call, which is cheap because Fit returns early on empty text.
    if (!(request == fittedFor) || fitted.text.isNull()) {
        fittedFor = request;
        fitted = TextFit::Fit(request);
    }
    return fitted;
}

QFont TextLabel::DrawnFont() const {
    return Theme::Default().Font(FittedFontSize(), RectTransform::PixelsPerUnit(this).y, weight);
}

void TextLabel::paintEvent(QPaintEvent*) {
    if (text.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(DrawnFont());
    p.setPen(ToQColor(color));
    p.drawText(rect(), TextFit::DrawFlags(alignment), DrawnText());
}

} // namespace tintora
