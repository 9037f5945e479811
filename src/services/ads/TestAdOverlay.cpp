/*
 * Puts a full-screen test ad on screen and reports its click and its close through the two
 * callbacks given to Present. Present fills in the component while its object is inactive;
 * activating it makes the base class call Build, and OnEnable then takes the input. Update runs
 * the countdown, and RefreshCountdown turns it into either a number or a close button. The close
 * button and the back key both end in Close, which refuses until the countdown is over.
 */
#include "services/ads/TestAdOverlay.h"

#include "engine/core/AppContext.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/GameObject.h"
#include "engine/core/TimeState.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "framework/UIManager.h"
#include "services/ads/TestAdStyle.h"
#include "services/ads/UnitFont.h"

#include "engine/ui/TextLabel.h"
#include <QPushButton>

#include <cmath>

namespace tintora {

namespace {
QString FormatTitle(AdFormat format) {
    switch (format) {
    case AdFormat::Rewarded:
        return QString::fromStdString(Localization::Translate("Ads_Rewarded"));
    case AdFormat::AppOpen:
        return QString::fromStdString(Localization::Translate("Ads_AppOpen"));
    default:
        return QString::fromStdString(Localization::Translate("Ads_Interstitial"));
    }
}
} // namespace

Ref<TestAdOverlay> TestAdOverlay::Present(const AdPresentation& ad, std::function<void()> onClicked,
                                          std::function<void()> onClosed) {
    auto go = GameObject::Create("[TestAd]");
    go->dontDestroyOnLoad = true;
    // The object must be inactive before the component is added. Activation triggers Build, which
    // reads `ad` for its texts and `closeCountdown` for the first number, so both have to be set
    // by then.
    go->SetActive(false);
    auto overlay = go->AddComponent<TestAdOverlay>();
    overlay->ad = ad;
    overlay->onClicked = std::move(onClicked);
    overlay->onClosed = std::move(onClosed);
    overlay->closeCountdown = static_cast<float>(ad.closeDelaySeconds);
    go->SetActive(true);
    return overlay;
}

void TestAdOverlay::Build(QWidget& root) {
    auto* background = new FillImage(&root); // owned by the overlay's widget
    background->SetColor({0.118f, 0.118f, 0.165f, 1.f});
    RectTransform::Place(*background, AnchoredRect::Stretch());

    auto* mark = TestAdStyle::AddTestMark(root, 90.f);
    // Anchors count from the bottom left, so {0, 1} is the top left corner; the offset moves the
    // mark 48 units right and 64 down.
    RectTransform::Place(*mark, AnchoredRect::Fixed({0.f, 1.f}, {400.f, 90.f}, {48.f, -64.f}));

    // The ad itself: a card that counts as the advertiser's link.
    adButton = new QPushButton(&root);
    adButton->setObjectName(QStringLiteral("TestAdCard"));
    adButton->setCursor(Qt::PointingHandCursor);
    adButton->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border: none; border-radius: 24px; }")
            .arg(TestAdStyle::Css(TestAdStyle::Card)));
    RectTransform::Place(*adButton, AnchoredRect::Fixed({0.5f, 0.5f}, {900.f, 1100.f}, {0.f, -40.f}));
    QObject::connect(adButton, &QPushButton::clicked, [this] { Click(); });

    auto* title = TestAdStyle::AddTermLabel(*adButton, "Ads_TestAd", 120.f, TestAdStyle::Accent, true);
    // The labels lie on top of the card, so each lets the mouse through; a tap on the text then
    // still presses the card.
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    RectTransform::Place(*title, AnchoredRect::Fixed({0.5f, 1.f}, {820.f, 200.f}, {0.f, -160.f}));
    const QString subtitle = QString::fromStdString(Localization::Translate("Ads_FromNetworkLines"))
                                 .arg(FormatTitle(ad.format), QString::fromStdString(ad.networkName));
    auto* kind = TestAdStyle::AddLabel(*adButton, subtitle, 56.f, TestAdStyle::Ink, false);
    kind->setAttribute(Qt::WA_TransparentForMouseEvents);
    RectTransform::Place(*kind, AnchoredRect::Fixed({0.5f, 0.5f}, {820.f, 260.f}, {0.f, 40.f}));
    auto* unit = TestAdStyle::AddLabel(*adButton, QString::fromStdString(ad.adUnitId), 36.f,
                                       {0.45f, 0.45f, 0.5f, 1.f}, false);
    unit->setAttribute(Qt::WA_TransparentForMouseEvents);
    RectTransform::Place(*unit, AnchoredRect::Fixed({0.5f, 0.5f}, {820.f, 80.f}, {0.f, -140.f}));
    auto* note = TestAdStyle::AddTermLabel(*adButton, "Ads_NoRealAd", 40.f, {0.45f, 0.45f, 0.5f, 1.f}, false);
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    RectTransform::Place(*note, AnchoredRect::Fixed({0.5f, 0.f}, {820.f, 140.f}, {0.f, 80.f}));

    // Top right: the seconds left, then the close button in the same place.
    auto* countdownBack = new FillImage(&root); // owned by the overlay's widget
    countdownBack->SetColor({1.f, 1.f, 1.f, 40.f / 255.f});
    countdownBack->SetCornerRadius(24.f);
    RectTransform::Place(*countdownBack, AnchoredRect::Fixed({1.f, 1.f}, {140.f, 140.f}, {-40.f, -40.f}));
    countdownText = TestAdStyle::AddLabel(*countdownBack, {}, 56.f, TestAdStyle::Card, true);
    countdownText->setObjectName(QStringLiteral("TestAdCountdown"));
    RectTransform::Place(*countdownText, AnchoredRect::Stretch());
    // Shares the anchor, size and offset of the countdown plate, so the button appears exactly
    // where the number was. RefreshCountdown shows only one of the two at a time.
    closeButton = new QPushButton(QStringLiteral("✕"), &root);
    closeButton->setObjectName(QStringLiteral("TestAdClose"));
    closeButton->setCursor(Qt::PointingHandCursor);
    closeButton->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: %2; border: none; "
                       "border-radius: 12px; }")
            .arg(TestAdStyle::Css(TestAdStyle::Ink), TestAdStyle::Css(TestAdStyle::Card)));
    UnitFont::Apply(*closeButton, 64.f, true);
    RectTransform::Place(*closeButton, AnchoredRect::Fixed({1.f, 1.f}, {140.f, 140.f}, {-40.f, -40.f}));
    QObject::connect(closeButton, &QPushButton::clicked, [this] { Close(); });
    // Sets the first state here because Update returns early once nothing is left to count: with a
    // close delay of 0 this call alone shows the close button.
    RefreshCountdown();
}

void TestAdOverlay::OnEnable() {
    TopLayerPanel::OnEnable();
    // The base class builds no widget during shutdown, and a panel that isn't there must not take
    // the input. The back key gets the same Close as the button, so it is ignored while the
    // countdown runs.
    if (HasWidget())
        UIManager::TakeInput(*this, [this] { Close(); });
}

void TestAdOverlay::OnDisable() {
    UIManager::ReleaseInput(*this);
    TopLayerPanel::OnDisable();
}

void TestAdOverlay::Update() {
    if (closeCountdown <= 0.f)
        return;
    // Clamped so the last step lands on exactly 0: with 0.01 left and a frame of 0.016 the result
    // is 0, and the refresh below swaps in the close button in that same frame.
    closeCountdown = std::max(0.f, closeCountdown - Time::UnscaledDeltaTime());
    RefreshCountdown();
    // Frames are requested only while seconds remain, so a finished countdown no longer keeps the
    // app drawing.
    if (closeCountdown > 0.f)
        AppContext::Current().Demand().KeepRunning("ad close countdown");
}

void TestAdOverlay::RefreshCountdown() {
    // Both pointers are null until Build has made the widgets, and become null again when Qt
    // deletes them.
    if (!closeButton || !countdownText)
        return;
    const bool canClose = CanClose();
    closeButton->setVisible(canClose);
    // Hides the label's parent, the plate, so that the background goes along with the number.
    countdownText->parentWidget()->setVisible(!canClose);
    // Rounded up, so 4.2 seconds left reads 5 and 0.3 reads 1; the number reaches 0 only when the
    // plate is hidden.
    countdownText->SetText(QString::number(static_cast<int>(std::ceil(closeCountdown))));
}

// A click only reports; the ad stays up until it is closed, and each further click reports again.
void TestAdOverlay::Click() {
    if (onClicked)
        onClicked();
}

void TestAdOverlay::Close() {
    if (!CanClose() || !IsAlive())
        return;
    // Holds the component alive through the rest of the method, since destroying its object may
    // release the last other reference.
    const auto keep = shared_from_this();
    // The callback is taken out first and run last, so it runs at most once and finds this ad
    // already destroyed; it can present another ad straight away.
    auto closed = std::move(onClosed);
    onClosed = nullptr;
    gameObject().Destroy();
    if (closed)
        closed();
}

} // namespace tintora
