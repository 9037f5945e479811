/*
 * Paints the ad countdown badge and lets AdsTimeManager's events drive it. Awake builds the
 * widgets first, since the handlers it then subscribes work on them, and starts with the badge
 * hidden. Show and close events toggle the container, which hides everything inside it, while
 * ticks update only the number and the ring. The badge keeps no time of its own.
 */
#include "services/ads/AdsCountdown.h"

#include "engine/ui/FillImage.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/AdsPopup.h"
#include "services/ads/AdsTimeManager.h"
#include "services/ads/TestAdStyle.h"

#include "engine/ui/TextLabel.h"
#include <QPushButton>

#include <cmath>

namespace tintora {

AnchoredRect AdsCountdown::DefaultPlacement() {
    return AnchoredRect::Fixed({1.f, 1.f}, {200.f, 200.f}, {-40.f, -300.f});
}

void AdsCountdown::Awake() {
    Build();
    container->hide();
    showToken = AdsTimeManager::OnShowCountdown().Subscribe([this] { OnShow(); });
    closeToken = AdsTimeManager::OnCloseCountdown().Subscribe([this] { OnClose(); });
    tickToken = AdsTimeManager::CountdownTick().Subscribe([this](float p, float r) { OnTick(p, r); });
}

void AdsCountdown::OnDestroy() {
    // The handlers capture this, so they must be removed before the object goes or the next event
    // would call into it.
    AdsTimeManager::OnShowCountdown().Unsubscribe(showToken);
    AdsTimeManager::OnCloseCountdown().Unsubscribe(closeToken);
    AdsTimeManager::CountdownTick().Unsubscribe(tickToken);
}

void AdsCountdown::Build() {
    QWidget& root = Widget();
    RectTransform::Place(root, DefaultPlacement());

    // The container is itself the button, so the whole badge takes the tap. Its children let mouse
    // events through; otherwise they would swallow the clicks.
    container = new QPushButton(&root); // owned by the badge's widget
    container->setObjectName(QStringLiteral("AdsCountdown"));
    container->setCursor(Qt::PointingHandCursor);
    container->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    RectTransform::Place(*container, AnchoredRect::Stretch());
    QObject::connect(container, &QPushButton::clicked, [] { AdsPopup::Open(); });

    auto* disc = new FillImage(container);
    disc->SetColor(TestAdStyle::Card);
    // Half of the 200 side, which turns the square into a circle; the two images below use the
    // same rule.
    disc->SetCornerRadius(100.f);
    disc->setAttribute(Qt::WA_TransparentForMouseEvents);
    RectTransform::Place(*disc, AnchoredRect::Stretch());

    imgFillAmount = new FillImage(container);
    imgFillAmount->SetColor(TestAdStyle::Accent);
    imgFillAmount->SetCornerRadius(88.f);
    imgFillAmount->SetFillMethod(FillImage::FillMethod::Radial360);
    imgFillAmount->SetFillOrigin(2);
    imgFillAmount->SetFillAmount(0.f);
    imgFillAmount->setAttribute(Qt::WA_TransparentForMouseEvents);
    RectTransform::Place(*imgFillAmount, AnchoredRect::Fixed({0.5f, 0.5f}, {176.f, 176.f}));

    // Covers the middle of the 176 wide fill with a 140 wide disc, leaving a ring 18 thick. Later
    // siblings are painted on top, so the creation order matters.
    auto* hole = new FillImage(container);
    hole->SetColor(TestAdStyle::Card);
    hole->SetCornerRadius(70.f);
    hole->setAttribute(Qt::WA_TransparentForMouseEvents);
    RectTransform::Place(*hole, AnchoredRect::Fixed({0.5f, 0.5f}, {140.f, 140.f}));

    text = TestAdStyle::AddLabel(*container, {}, 64.f, TestAdStyle::Ink, true);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    RectTransform::Place(*text, AnchoredRect::Fixed({0.5f, 0.5f}, {140.f, 100.f}, {0.f, 8.f}));
    auto* ad = TestAdStyle::AddTermLabel(*container, "Ads_Badge", 26.f, TestAdStyle::Accent, true);
    ad->setAttribute(Qt::WA_TransparentForMouseEvents);
    RectTransform::Place(*ad, AnchoredRect::Fixed({0.5f, 0.5f}, {140.f, 40.f}, {0.f, -44.f}));
}

void AdsCountdown::OnShow() {
    // The QPointer turns null once Qt has deleted the widget, so a late event does nothing.
    if (container)
        container->show();
}

void AdsCountdown::OnClose() {
    if (container)
        container->hide();
}

void AdsCountdown::OnTick(float progress, float remaining) {
    // Rounded up, so 2.1 seconds left reads 3 and 0 appears only when no time remains.
    if (text)
        text->SetText(QString::number(static_cast<int>(std::ceil(remaining))));
    if (imgFillAmount)
        imgFillAmount->SetFillAmount(1.f - progress);
}

} // namespace tintora
