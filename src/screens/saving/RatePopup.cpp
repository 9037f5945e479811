/*
 * Builds a card with five tappable stars and two buttons, and sends the user to the app's page.
 * Awake creates the widgets and wires them to the handlers; Init then records that the question
 * was asked, whatever the user answers. Star taps only recolour the row, while the rate button
 * works out the address at each press and opens it through SavingServices. SavedPopup raises the
 * ad flag after showing this popup, and both Hide and OnDisable lower it again.
 */
#include "screens/saving/RatePopup.h"

#include "engine/core/Log.h"
#include "engine/ui/Card.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/IconView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TermBinding.h"
#include "engine/ui/TextLabel.h"
#include "framework/SwitchMenu.h"
#include "save/GameData.h"
#include "screens/saving/PopupFrame.h"
#include "screens/saving/SavingServices.h"
#include "screens/widgets/Toast.h"
#include "services/ads/AdsSDK.h"
#include "services/analytics/AnalyticsServices.h"

#include <QAbstractButton>
#include <QUrl>

namespace tintora {

namespace {
constexpr float kStarSize = 136.f;
// Measured from centre to centre, so stars 136 wide stand 16 units apart.
constexpr float kStarStep = 152.f;
const Color kStarOn{1.f, 0.733f, 0.157f, 1.f};

const Color kStarOff{0.812f, 0.800f, 0.859f, 1.f};

// What a screen reader says for each star, in the current language.
constexpr const char* kStarTerms[RatePopup::StarCount] = {"Rate_Star1", "Rate_Star2", "Rate_Star3",
                                                          "Rate_Star4", "Rate_Star5"};

// A transparent button over a star image: the image itself takes no pointer input.
class StarButton : public QAbstractButton {
public:
    // The binding is a member because its callback captures this button, so the two live equally
    // long.
    StarButton(const char* nameTerm, QWidget* parent) : QAbstractButton(parent) {
        accessibleName.Bind(nameTerm, [this](const QString& text) { setAccessibleName(text); });
    }

protected:
    // QAbstractButton leaves paintEvent pure virtual; the empty body keeps the star underneath
    // visible.
    void paintEvent(QPaintEvent*) override {}

private:
    TermBinding accessibleName;
};
} // namespace

void RatePopup::RegisterTemplate() {
    PopupFrame::Register<RatePopup>(Identifier);
}

std::string RatePopup::StorePageUrl() {
    // Read at each call, so a changed remote setting counts from the next press.
    std::string setting = AnalyticsServices::Current().RemoteSettings().GetValue(StorePageSetting).Text();
    const QUrl url(QString::fromStdString(setting), QUrl::StrictMode);
    if (url.isValid() && !url.host().isEmpty() &&
        (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
        return setting;
    return std::string("https://play.google.com/store/apps/details?id=") + PackageIdentifier;
}

void RatePopup::Awake() {
    QWidget& root = Widget();
    root.setObjectName(QStringLiteral("RatePopup"));
    spriteOn = IconView::LoadIcon("star_fill");
    spriteOff = IconView::LoadIcon("star");
    Card& card = PopupFrame::Build(root, {920.f, 900.f});
    auto* heart = new IconView(&card); // owned by the card, as everything below
    heart->SetIcon("heart_fill");
    heart->SetColor({0.957f, 0.396f, 0.522f, 1.f});
    RectTransform::Place(*heart, AnchoredRect::Fixed({0.5f, 1.f}, {112.f, 112.f}, {0.f, -72.f}));
    PopupFrame::Title(card, QString(), 212.f).SetTerm("Rate_Title");
    PopupFrame::Body(card, QString(), 300.f, 120.f).SetTerm("Rate_Body");

    // Centres the row on the card: with five stars the first centre is at -152 * 4 / 2 = -304, and
    // the others follow at -152, 0, 152 and 304.
    const float first = -kStarStep * (StarCount - 1) / 2.f;
    for (int i = 0; i < StarCount; ++i) {
        auto* star = new FillImage(&card);
        star->setObjectName(QStringLiteral("Star%1").arg(i + 1));
        star->SetPreserveAspect(true);
        star->SetTintMode(FillImage::TintMode::Replace);
        RectTransform::Place(*star, AnchoredRect::Fixed({0.5f, 0.f}, {kStarSize, kStarSize},
                                                        {first + kStarStep * static_cast<float>(i), 284.f}));
        // Needs spriteOff, which is why the icons are loaded before the loop.
        ShowStar(*star, false);
        auto* button = new StarButton(kStarTerms[i], star);
        button->setObjectName(QStringLiteral("StarButton%1").arg(i + 1));
        button->setCursor(Qt::PointingHandCursor);
        RectTransform::Place(*button, AnchoredRect::Stretch());
        // The index is captured by value, so each button keeps its own position after the loop
        // ends.
        QObject::connect(button, &QAbstractButton::clicked, [this, i] { OnStarClick(i); });
        stars[static_cast<size_t>(i)] = star;
    }

    RoundButton& rate = PopupFrame::WideButton(card, QString(), 200.f, 360.f, true);
    rate.SetCaptionTerm("Rate_Rate");
    rate.setObjectName(QStringLiteral("Rate"));
    // Replaces the placement WideButton gave, to put both buttons in one row: centres at 190 and
    // -190 are 380 apart, which leaves 20 units between buttons 360 wide.
    RectTransform::Of(rate).SetAnchoredPosition({190.f, 64.f});
    buttonRate = &rate;
    RoundButton& later = PopupFrame::WideButton(card, QString(), 64.f, 360.f, false);
    later.SetCaptionTerm("Rate_NotNow");
    later.setObjectName(QStringLiteral("NotNow"));
    RectTransform::Of(later).SetAnchoredPosition({-190.f, 64.f});
    buttonNotNow = &later;
    QObject::connect(buttonRate, &QAbstractButton::clicked, [this] { OnButtonRateClick(); });
    QObject::connect(buttonNotNow, &QAbstractButton::clicked, [this] { Hide(); });
    BaseFadeMenu::Awake();
}

void RatePopup::Init(const UIParams& initParams) {
    BaseFadeMenu::Init(initParams);
    // Set on opening, so closing without rating counts too; SavedPopup reads it before it offers
    // this popup.
    GameData::I().SetIsRatePopupShowed(true);
}

// Lowers the ad flag as soon as closing starts; OnDisable repeats it for closings that do not pass
// through here.
void RatePopup::Hide() {
    if (auto sdk = AdsSDK::ins())
        sdk->isRateisShowing = false;
    BaseFadeMenu::Hide();
}

void RatePopup::OnDisable() {
    BaseFadeMenu::OnDisable();
    if (auto sdk = AdsSDK::ins())
        sdk->isRateisShowing = false;
}

void RatePopup::HandleAndroidBack() {
    if (!SwitchMenu::IsSwitching())
        Hide();
}

// Position 2 lights stars 0, 1 and 2 and dims 3 and 4, so a lower star tapped later shrinks the
// rating.
void RatePopup::OnStarClick(int position) {
    for (int i = 0; i < StarCount; ++i) {
        if (auto& star = stars[static_cast<size_t>(i)])
            ShowStar(*star, i <= position);
    }
}

void RatePopup::ShowStar(FillImage& star, bool on) {
    star.SetSprite(on ? spriteOn : spriteOff);
    star.SetColor(on ? kStarOn : kStarOff);
}

void RatePopup::OnButtonRateClick() {
    // Kept in a local so that the log and the toast name the very address that was tried.
    const std::string url = StorePageUrl();
    if (SavingServices::StorePage().Open(url))
        return;
    Log::Warning("Rate: cannot open the store page " + url);
    Toast::ShowTerm("Rate_PageFailed", QString::fromStdString(url));
}

} // namespace tintora
