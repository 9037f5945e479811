/*
 * Builds the shared popup parts from the default Theme's sizes and colours. Sheet comes first,
 * since the card it returns is the parent to pass to Title and CloseButton, which place themselves
 * relative to it and not to the screen.
 */
#include "screens/onboarding/PopupKit.h"

#include "engine/ui/Card.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "screens/widgets/UiFactory.h"

namespace tintora {

Card& PopupKit::Sheet(QWidget& root, Vec2 size) {
    const Theme& t = Theme::Default();
    // The scrim is a plain widget that takes the mouse, so taps beside the sheet reach
    // nothing below the popup.
    UiFactory::Add<FillImage>(root, AnchoredRect::Stretch())->SetColor(t.scrim);
    // Added after the scrim because Qt stacks later siblings on top; in the other order the scrim
    // would cover the sheet.
    auto* sheet = UiFactory::Add<Card>(root, AnchoredRect::Fixed({0.5f, 0.5f}, size));
    sheet->SetRadius(t.popupRadius);
    return *sheet;
}

TextLabel& PopupKit::Title(QWidget& sheet, const std::string& term) {
    const Theme& t = Theme::Default();
    auto* title = UiFactory::TermLabel(sheet, UiFactory::TopBand(TitleTop, TitleHeight, 180.f), term,
                                       t.titleSize, QFont::Bold);
    title->SetMinFontSize(t.headingSize * 0.8f);
    return *title;
}

RoundButton& PopupKit::CloseButton(QWidget& sheet) {
    const Theme& t = Theme::Default();
    // Anchored to the sheet's top-right corner, so the negative offsets move the button inwards,
    // 40 units left and 52 down.
    auto* close = UiFactory::Add<RoundButton>(
        sheet, AnchoredRect::Fixed({1.f, 1.f}, {t.minTouchTarget, t.minTouchTarget}, {-40.f, -52.f}));
    close->SetStyle(RoundButton::Style::Tonal);
    close->SetIconName("close");
    close->SetAccessibleTerm("Palette_Close");
    return *close;
}

} // namespace tintora
