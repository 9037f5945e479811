#include "engine/ui/TextLabel.h"

#include "engine/ui/QtColor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"

#include <QFontMetricsF>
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

void TextLabel::SetTerm(const std::string& value) {
    binding.Bind(value, [this](const QString& translated) {
        text = translated;
        update();
    });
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

int TextLabel::Flags() const {
    return static_cast<int>(alignment) | (wordWrap ? Qt::TextWordWrap : 0);
}

float TextLabel::FittedFontSize() const {
    const float ppu = RectTransform::PixelsPerUnit(this).y;
    if (minFontSize <= 0.f || minFontSize >= fontSize || text.isEmpty())
        return fontSize;
    const QRectF area = rect();
    for (float size = fontSize; size > minFontSize; size -= 2.f) {
        const QFontMetricsF metrics(Theme::Default().Font(size, ppu, weight));
        const QRectF needed = metrics.boundingRect(area, Flags(), text);
        if (needed.width() <= area.width() + 0.5 && needed.height() <= area.height() + 0.5)
            return size;
    }
    return minFontSize;
}

void TextLabel::paintEvent(QPaintEvent*) {
    if (text.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(Theme::Default().Font(FittedFontSize(), RectTransform::PixelsPerUnit(this).y, weight));
    p.setPen(ToQColor(color));
    p.drawText(rect(), Flags(), text);
}

} // namespace tintora
