/*
 * Lays out the header shared by the home panels and holds their settings action. BuildHeader only
 * returns the settings button, so connecting its click is left to the caller.
 */
#include "screens/shell/BaseHomePanel.h"

#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "framework/UIManager.h"
#include "screens/widgets/UiFactory.h"
#include "services/ads/AdsManager.h"

namespace tintora {

QAbstractButton* BaseHomePanel::BuildHeader(const std::string& titleTerm) {
    const Theme& t = Theme::Default();
    QWidget& root = Widget();
    // The title leaves room for the button at the right.
    AnchoredRect title = UiFactory::TopBand(60.f, 130.f, t.margin);
    const float buttonRoom = t.buttonSize + t.spacing;
    // Narrowing a centred band by 100 would pull in both edges by 50. The shift of -50 puts the
    // left edge back, so the whole gap of 100 opens at the right, under the button.
    title.sizeDelta.x -= buttonRoom;
    title.anchoredPosition.x = -buttonRoom * 0.5f;
    UiFactory::TermLabel(root, title, titleTerm, 76.f, QFont::Bold, Qt::AlignLeft | Qt::AlignVCenter)
        ->SetMinFontSize(48.f);
    auto* settings = UiFactory::Add<RoundButton>(
        root, AnchoredRect::Fixed({1.f, 1.f}, {t.buttonSize, t.buttonSize}, {-t.margin, -53.f}));
    settings->SetStyle(RoundButton::Style::Surface);
    settings->SetIconName("settings");
    settings->setObjectName(QStringLiteral("buttonSetting"));
    settings->SetAccessibleTerm("Settings_Title");
    return settings;
}

void BaseHomePanel::OpenSettings() {
    UIManager::Show("SettingPopup");
    // The popup opens even when there is no ads manager.
    if (auto ads = AdsManager::ins())
        ads->ShowMrec(true);
}

} // namespace tintora
