/*
 * Builds anchored rectangles and styled labels in layout units. The rectangles start as a full
 * stretch and then change only what differs, and TermLabel goes through Label, so both kinds of
 * label share one styling.
 */
#include "screens/widgets/UiFactory.h"

#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"

namespace tintora {

AnchoredRect UiFactory::TopBand(float top, float height, float inset) {
    AnchoredRect r = AnchoredRect::Stretch();
    r.anchorMin = {0.f, 1.f};
    r.pivot = {0.5f, 1.f};
    r.anchoredPosition = {0.f, -top};
    // The anchors span the parent's width, so this width is a difference from it: an inset of 40
    // gives -80, 40 off each side.
    r.sizeDelta = {-2.f * inset, height};
    return r;
}

AnchoredRect UiFactory::BottomBand(float bottom, float height, float inset) {
    AnchoredRect r = AnchoredRect::Stretch();
    r.anchorMax = {1.f, 0.f};
    r.pivot = {0.5f, 0.f};
    r.anchoredPosition = {0.f, bottom};
    r.sizeDelta = {-2.f * inset, height};
    return r;
}

AnchoredRect UiFactory::Inset(float left, float bottom, float right, float top) {
    AnchoredRect r = AnchoredRect::Stretch();
    r.SetOffsetMin({left, bottom});
    // Offsets count rightwards and upwards, so the right and top margins are negated to move this
    // corner inwards.
    r.SetOffsetMax({-right, -top});
    return r;
}

TextLabel* UiFactory::Label(QWidget& parent, const AnchoredRect& at, float size, QFont::Weight weight,
                            Qt::Alignment align) {
    auto* label = Add<TextLabel>(parent, at);
    label->SetFontSize(size);
    // The lower limit follows the size asked for: 50 may shrink to 30.
    label->SetMinFontSize(size * 0.6f);
    label->SetWeight(weight);
    label->SetAlignment(align);
    label->SetColor(Theme::Default().textPrimary);
    return label;
}

TextLabel* UiFactory::TermLabel(QWidget& parent, const AnchoredRect& at, const std::string& term, float size,
                                QFont::Weight weight, Qt::Alignment align) {
    TextLabel* label = Label(parent, at, size, weight, align);
    label->SetTerm(term);
    return label;
}

} // namespace tintora
