/*
 * Supplies the common parts of a popup: a dimmed backdrop, a card on it, and the badge, texts and
 * buttons that go on the card. Build comes first, and the card it returns is the parent to pass to
 * the other functions. Positions are in layout units from the card's edges, and the returned
 * references let the caller set names, terms or handlers.
 */
#include "screens/saving/PopupFrame.h"

#include "engine/ui/Card.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/IconView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"

namespace tintora {

// Every widget made here is owned by its Qt parent.
Card& PopupFrame::Build(QWidget& root, Vec2 cardSize, Vec2 cardOffset) {
    const Theme& t = Theme::Default();
    // Created before the card, because Qt stacks later siblings on top; the other way round the
    // scrim would cover the card.
    auto* scrim = new FillImage(&root);
    scrim->setObjectName(QStringLiteral("Scrim"));
    scrim->SetColor(t.scrim);
    RectTransform::Place(*scrim, AnchoredRect::Stretch());
    auto* card = new Card(&root);
    card->setObjectName(QStringLiteral("Card"));
    card->SetRadius(t.popupRadius);
    RectTransform::Place(*card, AnchoredRect::Fixed({0.5f, 0.5f}, cardSize, cardOffset));
    return *card;
}

void PopupFrame::Badge(QWidget& card, const char* icon) {
    const Theme& t = Theme::Default();
    auto* badge = new FillImage(&card);
    badge->SetColor(t.accentSoft);
    // Half of the side of 160, which turns the square into a disc.
    badge->SetCornerRadius(80.f);
    RectTransform::Place(*badge, AnchoredRect::Fixed({0.5f, 1.f}, {160.f, 160.f}, {0.f, -72.f}));
    // A child of the badge rather than the card, so it is centred on the disc and moves with it.
    auto* view = new IconView(badge);
    view->SetIcon(icon);
    view->SetColor(t.accent);
    RectTransform::Place(*view, AnchoredRect::Fixed({0.5f, 0.5f}, {76.f, 76.f}));
}

TextLabel& PopupFrame::Title(QWidget& card, const QString& text, float top) {
    const Theme& t = Theme::Default();
    auto* label = new TextLabel(&card);
    label->SetText(text);
    label->SetFontSize(t.headingSize);
    // Long titles may shrink from the heading size down to the body size to fit the band.
    label->SetMinFontSize(t.bodySize);
    label->SetWeight(QFont::Bold);
    label->SetColor(t.textPrimary);
    label->SetAlignment(Qt::AlignCenter);
    RectTransform::Place(*label, AnchoredRect::TopBand(top, 80.f, 64.f));
    return *label;
}

TextLabel& PopupFrame::Body(QWidget& card, const QString& text, float top, float height) {
    const Theme& t = Theme::Default();
    auto* label = new TextLabel(&card);
    label->SetText(text);
    label->SetFontSize(t.bodySize * 0.9f);
    label->SetColor(t.textSecondary);
    // Aligned to the top, so short and long texts start at the same height.
    label->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->SetWordWrap(true);
    RectTransform::Place(*label, AnchoredRect::TopBand(top, height, 80.f));
    return *label;
}

RoundButton& PopupFrame::WideButton(QWidget& card, const QString& caption, float bottom, float width,
                                    bool primary) {
    const Theme& t = Theme::Default();
    auto* button = new RoundButton(&card, primary ? RoundButton::Style::Filled : RoundButton::Style::Tonal);
    button->SetCaption(caption, t.bodySize);
    // Anchored to the card's lower edge, so `bottom` holds whatever the card's height.
    RectTransform::Place(*button, AnchoredRect::Fixed({0.5f, 0.f}, {width, t.buttonSize}, {0.f, bottom}));
    return *button;
}

RoundButton& PopupFrame::CloseButton(QWidget& card) {
    const Theme& t = Theme::Default();
    auto* button = new RoundButton(&card, RoundButton::Style::Surface);
    button->setObjectName(QStringLiteral("Close"));
    button->SetIconName("close");
    // The button has an icon and no caption, so this term gives screen readers something to
    // announce.
    button->SetAccessibleTerm("Palette_Close");
    RectTransform::Place(
        *button, AnchoredRect::Fixed({1.f, 1.f}, {t.minTouchTarget, t.minTouchTarget}, {-28.f, -28.f}));
    return *button;
}

} // namespace tintora
