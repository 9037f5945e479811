#include "services/ads/TestAdStyle.h"

#include "engine/ui/FillImage.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/UnitFont.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace tintora {

QString TestAdStyle::Css(const Color& c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(byte(c.r)).arg(byte(c.g)).arg(byte(c.b)).arg(byte(c.a));
}

FillImage* TestAdStyle::AddDimmedCard(QWidget& root, Vec2 size, float cornerRadius) {
    auto* dim = new FillImage(&root); // owned by its parent
    dim->SetColor({0.f, 0.f, 0.f, 0.45f});
    RectTransform::Place(*dim, AnchoredRect::Stretch());
    auto* card = new FillImage(&root);
    card->SetColor(Card);
    card->SetCornerRadius(cornerRadius);
    RectTransform::Place(*card, AnchoredRect::Fixed({0.5f, 0.5f}, size));
    return card;
}

QLabel* TestAdStyle::AddLabel(QWidget& parent, const QString& text, float units, const Color& color,
                              bool bold) {
    auto* label = new QLabel(text, &parent); // owned by its parent
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Css(color)));
    UnitFont::Apply(*label, units, bold);
    return label;
}

QLabel* TestAdStyle::AddTestMark(QWidget& parent, float heightUnits) {
    auto* mark = AddLabel(parent, QString::fromStdString(Localization::Translate("Ads_TestAd")),
                          heightUnits * 0.55f, Ink, true);
    mark->setObjectName(QStringLiteral("TestAdMark"));
    mark->setStyleSheet(
        QStringLiteral("color: %1; background: %2; border-radius: 6px;").arg(Css(Ink), Css(MarkYellow)));
    return mark;
}

} // namespace tintora
