/*
 * Builds the widgets the test ads share, sized in layout units. Each helper gives its widgets a Qt
 * parent, which owns them, so callers place or fill what they get back but don't delete it.
 * AddTestMark builds on AddTermLabel, which builds on AddLabel.
 */
#include "services/ads/TestAdStyle.h"

#include "engine/ui/FillImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

#include <algorithm>
#include <cmath>

namespace tintora {

QString TestAdStyle::Css(const Color& c) {
    // Clamps before scaling, so out-of-range channels stay within 0 to 255. Accent (0.486, 0.302,
    // 1, 1) becomes rgba(124,77,255,255); alpha uses the 0 to 255 scale too.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(byte(c.r)).arg(byte(c.g)).arg(byte(c.b)).arg(byte(c.a));
}

FillImage* TestAdStyle::AddDimmedCard(QWidget& root, Vec2 size, float cornerRadius) {
    // Created before the card because Qt stacks later siblings on top. The backdrop is the card's
    // sibling, so hiding the returned card alone leaves the screen dimmed.
    auto* dim = new FillImage(&root); // owned by its parent
    dim->SetColor({0.f, 0.f, 0.f, 0.45f});
    RectTransform::Place(*dim, AnchoredRect::Stretch());
    auto* card = new FillImage(&root);
    card->SetColor(Card);
    card->SetCornerRadius(cornerRadius);
    RectTransform::Place(*card, AnchoredRect::Fixed({0.5f, 0.5f}, size));
    return card;
}

TextLabel* TestAdStyle::AddLabel(QWidget& parent, const QString& text, float units, const Color& color,
                                 bool bold) {
    auto* label = new TextLabel(&parent); // owned by its parent
    label->SetFontSize(units);
    label->SetWeight(bold ? QFont::Bold : QFont::Normal);
    label->SetColor(color);
    label->SetWordWrap(true);
    label->SetText(text);
    return label;
}

TextLabel* TestAdStyle::AddTermLabel(QWidget& parent, const char* term, float units, const Color& color,
                                     bool bold) {
    TextLabel* label = AddLabel(parent, QString(), units, color, bold);
    label->SetTerm(term);
    return label;
}

FillImage* TestAdStyle::AddTestMark(QWidget& parent, float heightUnits) {
    auto* mark = new FillImage(&parent); // owned by its parent
    mark->setObjectName(QStringLiteral("TestAdMark"));
    mark->SetColor(MarkYellow);
    // All measures follow the height: a mark of 90 units gets a corner radius of 18, a caption of
    // 49.5 and insets of 13.5 and 20.25.
    mark->SetCornerRadius(heightUnits * 0.2f);
    // The caption keeps clear of the rounded corners.
    TextLabel* caption = AddTermLabel(*mark, "Ads_TestAd", heightUnits * 0.55f, Ink, true);
    // AddLabel switched wrapping on; the mark has room for one line only.
    caption->SetWordWrap(false);
    const float pad = heightUnits * 0.15f;
    RectTransform::Place(*caption, AnchoredRect::Inset(pad * 1.5f, pad, pad * 1.5f, pad));
    return mark;
}

} // namespace tintora
